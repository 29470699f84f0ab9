// SPDX-License-Identifier: GPL-3.0-or-later
// shots_tessaro <folder> [en]: renders Tessaro's window to PNG files — before the first game,
// during the countdown, in play (a taken pair's link lines, a selection frame and the hover
// frame), late in a game, a game won in one long chain (the longest score line), the game and
// help menus, the best-scores window (with a row picked out, and empty), the version window, the
// game-number, language and rules windows.
// Every picture is taken at 1x; then the program runs itself once more with QT_SCALE_FACTOR=2
// for the same pictures at 2x, and the Japanese run runs itself again in English ("en"). File
// names start with "tessaro_" (Japanese) or "tessaro_en_" (English) and end in "-1x.png" and
// "-2x.png".

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "board_view.h"
#include "fake_qt_pump.h"
#include "frmBestScores.h"
#include "frmMain.h"
#include "frmVer.h"
#include "language.h"
#include "moves.h"
#include "qt_platform.h"

namespace {

const char* const kScaleVariable = "QT_SCALE_FACTOR";
QString g_prefix;  // "tessaro_" or "tessaro_en_"
QString g_suffix;  // "-1x" or "-2x"

bool save(QWidget* w, const QDir& dir, const char* name) {
    QCoreApplication::processEvents();
    const QString path = dir.filePath(g_prefix + QString::fromLatin1(name) + g_suffix + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The first pair the hint would show, found on a copy of the board.
std::pair<int, int> firstLinkablePair(const tessaro::Board& board) {
    tessaro::Board copy = board;
    copy.bHintSearch = true;
    if (!tessaro::fnPick(copy)) return {-1, -1};
    return {copy.iFirstIndex, tessaro::fnGetIndexCode(copy.linkPath.end.x, copy.linkPath.end.y)};
}

// Runs this program again at `scale` ("1" or "2") with `arguments`.
bool shootAgain(const char* scale, const QStringList& arguments) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kScaleVariable), QString::fromLatin1(scale));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// The modal window that `open` opens, saved and closed.
bool shootModal(const QDir& dir, const char* name, QAction* open) {
    bool ok = false;
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ok = save(w, dir, name);
            w->reject();
        }
    });
    open->trigger();
    return ok;
}

bool shootWindowsOfTheMenus(const QDir& dir, tessaro::frmMain& window) {
    auto action = [&](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); };
    bool ok = shootModal(dir, "number", action("mnuSelect"));
    ok &= shootModal(dir, "language", action("mnuLanguage"));
    ok &= shootModal(dir, "rules", action("mnuRules"));
    return ok;
}

// A game won with every pair in one chain: the longest texts the score line gets in play.
bool shootWonGame(const QDir& dir, tessaro::frmMain& window) {
    tessaro::TessaroGame& game = window.game();
    game.fnGameStart(1);
    for (;;) {
        const auto [a, b] = firstLinkablePair(game.board());
        if (a < 0) break;
        game.clickCell(a);
        game.clickCell(b);
    }
    window.sync();
    return save(&window, dir, "won");
}

bool shootGameMenu(const QDir& dir, tessaro::frmMain& window) {
    auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuGame"));
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    bool ok = save(menu, dir, "menu");
    menu->hide();
    QMenu* scale = window.findChild<QAction*>(QStringLiteral("mnuScale"))->menu();
    scale->popup(window.mapToGlobal(QPoint(0, 0)));
    ok &= save(scale, dir, "menu_scale");
    scale->hide();
    QMenu* help = window.findChild<QMenu*>(QStringLiteral("mnuHelp"));
    help->popup(window.mapToGlobal(QPoint(0, 0)));
    ok &= save(help, dir, "menu_help");
    help->hide();
    return ok;
}

bool shootBestScores(const QDir& dir) {
    tessaro::BestScoreTable table;
    const tessaro::BestScore games[] = {
        {18872, 71, 431, 1, "2024-06-01"}, {9120, 35, 212, 4711, "2024-05-28"}, {7705, 22, 96, 31999, "2024-05-30"},
        {6210, 18, 305, 77, "2024-04-02"}, {5012, 12, 12, 12, "2024-03-15"},  {4800, 9, 600, 2, "2024-02-29"},
        {3990, 6, 58, 15000, "2024-01-07"}, {2750, 4, 3, 8, "2023-12-31"},   {1810, 2, 140, 999, "2023-11-11"},
        {988, 0, 0, 32000, "2023-10-10"},
    };
    for (const auto& g : games) table.enter(g);
    bool ok = true;
    {
        tessaro::frmBestScores w(table, 2, {});
        w.show();
        ok &= save(&w, dir, "best_scores");
    }
    tessaro::frmBestScores empty(tessaro::BestScoreTable(), -1, {});
    empty.show();
    ok &= save(&empty, dir, "best_scores_empty");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shots_tessaro <folder> [en]\n");
        return 2;
    }
    const bool twice = qEnvironmentVariable(kScaleVariable) == QLatin1String("2");
    if (!twice) qputenv(kScaleVariable, "1");
    g_suffix = twice ? QStringLiteral("-2x") : QStringLiteral("-1x");
    const bool english = argc > 2 && QByteArray(argv[2]) == "en";
    g_prefix = english ? QStringLiteral("tessaro_en_") : QStringLiteral("tessaro_");

    QApplication app(argc, argv);
    using tessaro::language::Language;
    if (!tessaro::language::install(app, english ? Language::english : Language::japanese)) return 1;
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) return 1;

    // The player's best scores and settings are left alone.
    QTemporaryDir own;
    tessaro::FakeClock clock(12 * 3600.0);
    tessaro::FakeClockQtPump pump(clock);
    tessaro::QtDialogs dialogs;
    tessaro::MtRandom random;
    tessaro::frmMain window({clock, pump, dialogs, random, false, own.filePath(QStringLiteral("best_scores.txt")),
                                own.filePath(QStringLiteral("Tessaro.conf"))});
    window.show();
    bool ok = save(&window, dir, "load");

    bool countdownSaved = false;
    pump.beforeWait = [&] {
        if (countdownSaved) return;
        countdownSaved = true;
        ok &= save(&window, dir, "countdown");
    };
    tessaro::TessaroGame& game = window.game();
    game.fnGameStart(1234);
    pump.beforeWait = nullptr;
    window.sync();

    // Play three pairs as the hint finds them, a few seconds apart, then select and hover.
    for (int n = 0; n < 3; ++n) {
        const auto [a, b] = firstLinkablePair(game.board());
        if (a < 0) break;
        game.clickCell(a);
        game.clickCell(b);
        window.tickClock();
        window.tickClock();
    }
    const auto [a, b] = firstLinkablePair(game.board());
    game.clickCell(a);
    game.hoverCell(tessaro::fnGetIndexCode(10, 6));
    window.sync();
    ok &= save(&window, dir, "play");

    game.clickCell(b);  // take the selected pair too: its lines, no selection frame
    window.sync();
    ok &= save(&window, dir, "play2");

    // Late in the game: the phrase behind the tiles shows through where they are gone.
    for (int n = 0; n < 50; ++n) {
        const auto [c, d] = firstLinkablePair(game.board());
        if (c < 0) break;
        game.clickCell(c);
        game.clickCell(d);
        for (int t = 0; t < 5; ++t) window.tickClock();
    }
    window.sync();
    ok &= save(&window, dir, "late");

    ok &= shootWonGame(dir, window);
    ok &= shootGameMenu(dir, window);
    ok &= shootBestScores(dir);

    window.boardView()->setDarkBackground(true);
    tessaro::frmVer version(&window);
    version.show();
    ok &= save(&version, dir, "version");
    ok &= save(&window, dir, "version_main");
    version.close();
    ok &= shootWindowsOfTheMenus(dir, window);
    QStringList again{QString::fromLocal8Bit(argv[1])};
    if (english) again << QStringLiteral("en");
    if (!twice) ok &= shootAgain("2", again);
    if (!twice && !english) ok &= shootAgain("1", {QString::fromLocal8Bit(argv[1]), QStringLiteral("en")});
    return ok ? 0 : 1;
}
