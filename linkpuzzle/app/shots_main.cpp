// shots_tessaro <folder>: renders Tessaro's window to PNG files — before the first game, during
// the countdown, in play (a taken pair's link lines, a selection frame and the hover frame),
// late in a game, and with the version window open.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "board_view.h"
#include "fake_qt_pump.h"
#include "main_window.h"
#include "moves.h"
#include "qt_platform.h"
#include "version_window.h"

namespace {

bool save(QWidget* w, const QDir& dir, const char* name) {
    QCoreApplication::processEvents();
    const QString path = dir.filePath(QString::fromLatin1(name));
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shots_tessaro <folder>\n");
        return 2;
    }
    QApplication app(argc, argv);
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) return 1;

    tessaro::FakeClock clock(12 * 3600.0);
    tessaro::FakeClockQtPump pump(clock);
    tessaro::QtDialogs dialogs;
    tessaro::MtRandom random;
    tessaro::MainWindow window({clock, pump, dialogs, random, false});
    window.show();
    bool ok = save(&window, dir, "tessaro_load.png");

    bool countdownSaved = false;
    pump.beforeWait = [&] {
        if (countdownSaved) return;
        countdownSaved = true;
        ok &= save(&window, dir, "tessaro_countdown.png");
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
    ok &= save(&window, dir, "tessaro_play.png");

    game.clickCell(b);  // take the selected pair too: its lines, no selection frame
    window.sync();
    ok &= save(&window, dir, "tessaro_play2.png");

    // Late in the game: the phrase behind the tiles shows through where they are gone.
    for (int n = 0; n < 50; ++n) {
        const auto [c, d] = firstLinkablePair(game.board());
        if (c < 0) break;
        game.clickCell(c);
        game.clickCell(d);
        for (int t = 0; t < 5; ++t) window.tickClock();
    }
    window.sync();
    ok &= save(&window, dir, "tessaro_late.png");

    window.boardView()->setDarkBackground(true);
    tessaro::VersionWindow version(&window);
    version.show();
    ok &= save(&version, dir, "tessaro_version.png");
    ok &= save(&window, dir, "tessaro_version_main.png");
    version.close();
    return ok ? 0 : 1;
}
