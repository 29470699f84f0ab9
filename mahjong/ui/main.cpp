// Zenvale: four-player riichi mahjong, one human against three computer players.

#include <QApplication>

#include "command_line.h"
#include "display_scale.h"
#include "frmMain.h"
#include "look.h"
#include "settings_store.h"
#include "state.h"

int main(int argc, char** argv) {
    zenvale::command_line::answerHelpAndVersion(argc, argv);
    zenvale::applyDisplayScale(argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zenvale"));
    QApplication::setApplicationName(QStringLiteral("Zenvale"));
    QApplication::setFont(zenvale::look::font(9));
    zenvale::command_line::check(app);

    zenvale::records::SettingsStore settings;
    zenvale::GameState state;
    zenvale::frmMain title;
    title.attach(state, settings);
    title.programStart(QApplication::applicationDirPath());
    return QApplication::exec();
}
