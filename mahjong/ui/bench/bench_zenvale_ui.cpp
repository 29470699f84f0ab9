// SPDX-License-Identifier: GPL-3.0-or-later
// bench_zenvale_ui: Zenvale's windows at work. Prints figures; it never fails on time.
//
//   - one computer go-around: from the human's discard (Enter) to the next discard prompt, with
//     every redraw, in the real windows offscreen at 1x and 2x (fake clock: timed pauses pass at
//     once); median, quartiles and the number of go-arounds measured over whole half-games;
//   - peak memory (VmHWM) of a process that plays those half-games;
//   - under Xvfb (when xvfb-run is at hand): process start to the title window painted, and the
//     CPU used while the table waits for a discard and while the standings wait for their OK.
//
// The figures of each part come from a child process of this program, so each starts clean and
// the scale factor is set before Qt starts.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "fake_qt_pump.h"
#include "frmDisp.h"
#include "frmInfo.h"
#include "frmMain.h"
#include "frmScore.h"
#include "game_controller.h"
#include "input.h"
#include "look.h"
#include "qt_platform.h"
#include "settings_store.h"
#include "table.h"

using namespace zenvale;

namespace {

std::string run(const std::string& command) {
    std::string out;
    if (FILE* f = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, f)) out += buf;
        pclose(f);
    }
    return out;
}

std::string self() {
    char resolved[4096];
    const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    return n > 0 ? std::string(resolved, static_cast<std::size_t>(n)) : std::string("bench_zenvale_ui");
}

// A value of /proc/self/status in MB ("VmHWM", "VmRSS").
double statusMegabytes(const char* key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key) + 1) / 1024.0;
    return 0;
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Seconds since this process started (from /proc: the kernel's start time of the process).
double secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = s.rfind(')');
    if (close == std::string::npos) return -1;
    std::vector<std::string> fields;
    std::size_t p = close + 2;
    while (p < s.size()) {
        const auto q = s.find(' ', p);
        fields.push_back(s.substr(p, q - p));
        if (q == std::string::npos) break;
        p = q + 1;
    }
    if (fields.size() < 20) return -1;
    const double startTicks = std::atof(fields[19].c_str());  // field 22 of the line
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    return uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void sendKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// ---- Child: go-arounds offscreen ----
int childGoArounds(int games) {
    FakeClock clock(10 * 3600.0);
    FakeClockQtPump pump(clock);
    MtRandom random(4242u);
    frmMain title;
    GameController game(title, {clock, pump, random});
    title.programStart(QApplication::applicationDirPath());
    game.programStart();
    Table& t = game.table();
    int waits = 0;
    // The player answers no to every question, presses every OK, takes every combination.
    pump.beforeWait = [&] {
        ++waits;
        if (game.infoWindow().cmdOk()->isVisible())
            game.infoWindow().cmdOk()->click();
        else if (isCombinationChoice(t.screen.table.question))
            answerChoice(t, 0);
        else if (t.screen.controls.yesNo)
            game.keyDown(Qt::Key_N);
    };
    // Paints of the table window's controls, to show that every go-around is drawn.
    struct PaintCount : QObject {
        long paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } painted;
    QApplication::instance()->installEventFilter(&painted);
    std::vector<double> ms;
    long paintsMeasured = 0;
    for (int g = 0; g < games; ++g) {
        title.cmdInitialize()->click();
        for (int guard = 0; guard < 4000 && !title.isVisible(); ++guard) {
            if (t.screen.table.question == Question::discard && t.screen.controls.handTiles) {
                waits = 0;
                const long paintsBefore = painted.paints;
                QElapsedTimer timer;
                timer.start();
                sendKey(&game.tableWindow(), Qt::Key_Return);
                QApplication::processEvents();  // the last redraws
                const double elapsed = timer.nsecsElapsed() / 1e6;
                // A go-around that reached the next prompt without a question or the end of the hand.
                if (waits == 0 && t.screen.table.question == Question::discard && !t.st.bKyokuEnd) {
                    ms.push_back(elapsed);
                    paintsMeasured += painted.paints - paintsBefore;
                }
            } else if (t.screen.controls.ok) {
                game.keyDown(Qt::Key_Return);
            } else if (game.scoreWindow().isVisible()) {
                sendKey(&game.scoreWindow(), Qt::Key_Return);
            } else if (game.infoWindow().cmdOk()->isVisible()) {
                game.infoWindow().cmdOk()->click();
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) {
        std::printf("no go-around measured\n");
        return 1;
    }
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    std::printf("one computer go-around (discard to next prompt, every redraw), %zu go-arounds in %d half-games: "
                "median %.2f ms, quartiles %.2f / %.2f ms, max %.2f ms\n",
                ms.size(), games, at(0.5), at(0.25), at(0.75), ms.back());
    std::printf("widgets painted per go-around: %.0f on average\n", static_cast<double>(paintsMeasured) / ms.size());
    std::printf("peak memory (VmHWM) of the process after the half-games: %.1f MB\n", statusMegabytes("VmHWM:"));
    return 0;
}

// ---- Child under Xvfb: start time and idle CPU with the real clock and pump ----
int childXvfb(double idleSeconds) {
    QtClock clock;
    QtEventPump pump;
    MtRandom random;
    char dir[] = "/tmp/bench_zenvale_ui.XXXXXX";
    if (!mkdtemp(dir)) return 1;
    const QString ini = QString::fromLocal8Bit(dir) + QStringLiteral("/Zenvale.conf");
    records::SettingsStore settings(ini);
    settings.setPlayerName(QStringLiteral("Bench"));
    frmMain title;
    GameController game(title, {clock, pump, random});
    title.attach(game.table().st, settings, [&game] { game.programStart(); });

    // The first paint of the title window ends the start.
    struct FirstPaint : QObject {
        double seconds = -1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && seconds < 0) seconds = secondsSinceProcessStart();
            return false;
        }
    } firstPaint;
    title.installEventFilter(&firstPaint);
    title.programStart(QApplication::applicationDirPath());
    while (firstPaint.seconds < 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("start to the title window painted (process start to first paint): %.3f s\n", firstPaint.seconds);
    std::fflush(stdout);

    Table& t = game.table();
    double infoCpu = -1, discardCpu = -1;
    // While the game waits for the standings OK (a wait inside the engine), then for a discard.
    QTimer::singleShot(200, [&] {
        const double c0 = cpuSeconds();
        QTimer::singleShot(static_cast<int>(idleSeconds * 1000), [&, c0] {
            infoCpu = (cpuSeconds() - c0) / idleSeconds * 100.0;
            // The answer: the standings OK; the computer seats play up to the human's prompt.
            QTimer::singleShot(0, [&] { game.infoWindow().cmdOk()->click(); });
        });
    });
    QTimer::singleShot(0, [&] { title.cmdInitialize()->click(); });
    // Up to the human's discard prompt (the engine returns to this loop).
    QElapsedTimer guard;
    guard.start();
    while (!(t.screen.table.question == Question::discard && t.screen.controls.handTiles) && guard.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    const double c0 = cpuSeconds();
    QTimer::singleShot(static_cast<int>(idleSeconds * 1000), [&, c0] {
        discardCpu = (cpuSeconds() - c0) / idleSeconds * 100.0;
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    std::printf("CPU while the standings wait for their OK (%.0f s): %.2f %% of a core\n", idleSeconds, infoCpu);
    std::printf("CPU while the table waits for a discard (%.0f s): %.2f %% of a core\n", idleSeconds, discardCpu);
    std::printf("peak memory (VmHWM) with a hand on the table: %.1f MB\n", statusMegabytes("VmHWM:"));
    std::fflush(stdout);
    run(std::string("rm -rf '") + dir + "'");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--child-goarounds" || mode == "--child-xvfb") {
        QApplication app(argc, argv);
        QApplication::setFont(look::font(9));
        if (mode == "--child-goarounds") return childGoArounds(argc > 2 ? std::atoi(argv[2]) : 3);
        return childXvfb(argc > 2 ? std::atof(argv[2]) : 10.0);
    }
    const std::string me = self();
    for (const char* scale : {"1", "2"}) {
        std::printf("== offscreen at %sx\n", scale);
        std::fflush(stdout);
        const std::string out = run(std::string("QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=") + scale + " '" + me +
                                    "' --child-goarounds 3 2>/dev/null");
        std::printf("%s", out.empty() ? "no figures\n" : out.c_str());
    }
    if (system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        std::printf("Xvfb figures skipped: needs xvfb-run\n");
        return 0;
    }
    std::printf("== under Xvfb (1920x1200) at 1x\n");
    std::fflush(stdout);
    const std::string out = run("QT_SCALE_FACTOR=1 xvfb-run -a -s '-screen 0 1920x1200x24' '" + me + "' --child-xvfb 10 2>/dev/null");
    std::printf("%s", out.empty() ? "no figures\n" : out.c_str());
    return 0;
}
