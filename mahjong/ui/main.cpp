// Zenvale: four-player riichi mahjong, one human against three computer players.

#include <QApplication>

#include "command_line.h"
#include "frmMain.h"
#include "game_controller.h"
#include "look.h"
#include "qt_platform.h"

int main(int argc, char** argv) {
    zenvale::command_line::answerHelpAndVersion(argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zenvale"));
    QApplication::setApplicationName(QStringLiteral("Zenvale"));
    QApplication::setFont(zenvale::look::font(9));
    zenvale::command_line::check(app);

    zenvale::QtClock clock;
    zenvale::QtEventPump pump;
    zenvale::MtRandom random;
    zenvale::frmMain title;
    zenvale::GameController game(title, {clock, pump, random});
    title.programStart(QApplication::applicationDirPath());
    game.programStart();
    return QApplication::exec();
}
