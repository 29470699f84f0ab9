// Tessaro, the tile-link solitaire.
//
//   tessaro                      play
//   tessaro --quit-after-show    print the time from process start to the first painted window
//                                and the peak resident memory, then exit
//   tessaro --measure-idle=N     start a game, let it run N seconds untouched, print the CPU
//                                time used meanwhile, then exit

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "board_view.h"
#include "main_window.h"
#include "qt_platform.h"

namespace {

double monotonicSeconds(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Seconds since this process was started (field 22 of /proc/self/stat, in clock ticks since boot).
double secondsSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    const double start = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return monotonicSeconds(CLOCK_BOOTTIME) - start;
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

long peakRssKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    bool quitAfterShow = false;
    int idleSeconds = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quit-after-show") == 0) quitAfterShow = true;
        else if (std::strncmp(argv[i], "--measure-idle=", 15) == 0) idleSeconds = std::atoi(argv[i] + 15);
    }

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tessaro"));
    app.setWindowIcon(QIcon(QStringLiteral(":/art/tessaro-icon.svg")));

    tessaro::QtClock clock;
    tessaro::QtPump pump;
    tessaro::QtDialogs dialogs;
    tessaro::MtRandom random;
    tessaro::MainWindow window({clock, pump, dialogs, random});
    dialogs.setParent(&window);

    if (quitAfterShow) {
        QObject::connect(window.boardView(), &tessaro::BoardView::firstPainted, &app, [] {
            std::printf("start to window shown: %.3f s\npeak RSS: %.1f MB\n", secondsSinceProcessStart(),
                        peakRssKiB() / 1024.0);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    if (idleSeconds > 0) {
        QTimer::singleShot(0, &window, [&] {
            const double countWall0 = monotonicSeconds(CLOCK_MONOTONIC), countCpu0 = cpuSeconds();
            window.game().menuStart();  // returns after the countdown, with the clock running
            window.sync();
            std::printf("countdown: %.1f s wall, %.3f s CPU\n", monotonicSeconds(CLOCK_MONOTONIC) - countWall0,
                        cpuSeconds() - countCpu0);
            const double wall0 = monotonicSeconds(CLOCK_MONOTONIC), cpu0 = cpuSeconds();
            QTimer::singleShot(idleSeconds * 1000, &window, [&, wall0, cpu0] {
                const double wall = monotonicSeconds(CLOCK_MONOTONIC) - wall0, cpu = cpuSeconds() - cpu0;
                std::printf("idle play: %.1f s wall, %.3f s CPU, %.2f %% of a core, clock %s\n", wall, cpu,
                            100.0 * cpu / wall, window.game().screen().time.c_str());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    }
    window.show();
    return app.exec();
}
