// SPDX-License-Identifier: GPL-3.0-or-later
// Zenvale: four-player riichi mahjong, one human against three computer players.

#include <QApplication>

#include "command_line.h"
#include "display_scale.h"
#include "frmMain.h"
#include "game_controller.h"
#include "look.h"
#include "qt_platform.h"
#include "settings_store.h"
#include "translations.h"

int main(int argc, char** argv) {
    zenvale::command_line::answerHelpAndVersion(argc, argv);
    zenvale::applyDisplayScale(argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zenvale"));
    QApplication::setApplicationName(QStringLiteral("Zenvale"));
    QApplication::setFont(zenvale::look::font(9));
    // Every window carries the program's icon, also the message boxes made without an owner.
    QApplication::setWindowIcon(zenvale::look::programIcon());
    zenvale::command_line::check(app);
    zenvale::records::SettingsStore settings;
    zenvale::installTranslations(zenvale::command_line::startLanguage(app, settings));

    zenvale::QtClock clock;
    zenvale::QtEventPump pump;
    zenvale::MtRandom random;
    zenvale::frmMain title;
    zenvale::GameController game(title, {clock, pump, random});
    game.strongOpponents = [&settings] { return settings.strongOpponents(); };
    // Program start: the record, then the tile table (fnLoadIni), then the player's name.
    title.attach(game.table().st, settings, [&game] { game.programStart(); });
    title.programStart(QApplication::applicationDirPath());
    return QApplication::exec();
}
