// SPDX-License-Identifier: GPL-3.0-or-later
// Tessaro, the tile-link solitaire.
//
//   tessaro                      play
//   tessaro --help, --version    the usual answers, without opening a window
//   tessaro --lang ja|en         play in Japanese or English, whatever the locale and the setting
//   tessaro --quit-after-show    print the time from process start to the first painted window
//                                and the peak resident memory, then exit
//   tessaro --measure-idle=N     start a game, let it run N seconds untouched, print the CPU
//                                time used meanwhile, then exit

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "board_view.h"
#include "dialog_look.h"
#include "display_scale.h"
#include "frmMain.h"
#include "language.h"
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

// The program's options, in the usual form.
struct Options {
    QCommandLineOption quitAfterShow{QStringLiteral("quit-after-show"),
                                     QStringLiteral("Print the start-up time and peak memory once the window is "
                                                    "painted, then exit.")};
    QCommandLineOption lang{QStringLiteral("lang"),
                            QStringLiteral("Play in Japanese (ja) or English (en). Without it the setting chosen in the "
                                           "game menu decides, else the desktop's language (Japanese for a Japanese "
                                           "locale or none, English for any other)."),
                            QStringLiteral("ja|en")};
    QCommandLineOption measureIdle{QStringLiteral("measure-idle"),
                                   QStringLiteral("Start a game, leave it untouched for <seconds>, print the CPU time "
                                                  "used meanwhile, then exit."),
                                   QStringLiteral("seconds")};

    void describe(QCommandLineParser& parser) const {
        // Qt's own options are single-dash words (-style, -reverse): never read them as -s -t ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Tessaro: tile-link solitaire. Remove pairs of equal tiles joined by at most three "
                           "straight lines, against a ten-minute clock."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(lang);
        parser.addOption(quitAfterShow);
        parser.addOption(measureIdle);
    }
};

void nameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
}

// Before the QApplication exists: --help and --version answer and end the program without a
// display. Other faults wait for the QApplication, which takes out the window system's options.
void answerHelpAndVersion(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    Options().describe(parser);
    parser.parse(arguments);
    // --help-all lists the window system's options too, so it waits for the QApplication.
    const bool help = parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("help-all"));
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!help && !version) return;
    QCoreApplication app(argc, argv);
    nameProgram();
    if (version) parser.showVersion();
    parser.showHelp();
}

}  // namespace

int main(int argc, char** argv) {
    answerHelpAndVersion(argc, argv);
    tessaro::display::applyBeforeStart(argc, argv);
    QApplication app(argc, argv);
    nameProgram();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zenvale.Tessaro"));
    app.setWindowIcon(tessaro::look::windowIcon());

    const Options options;
    QCommandLineParser parser;
    options.describe(parser);
    parser.process(app);
    const QString lang = parser.value(options.lang);
    if (parser.isSet(options.lang) && !tessaro::language::fromCode(lang.toStdString())) {
        std::fprintf(stderr, "tessaro: --lang takes ja or en, not \"%s\"\n", qPrintable(lang));
        return 1;
    }
    const auto chosen = tessaro::language::choose(
        tessaro::language::desktopLocale(),
        tessaro::language::storedSetting(*tessaro::display::openSettings()).toStdString(), lang.toStdString());
    if (!tessaro::language::install(app, chosen))
        std::fprintf(stderr, "tessaro: the %s texts could not be loaded; the window speaks Japanese\n",
                     tessaro::language::code(chosen));
    const bool quitAfterShow = parser.isSet(options.quitAfterShow);
    int idleSeconds = 0;
    if (parser.isSet(options.measureIdle)) {
        bool ok = false;
        idleSeconds = parser.value(options.measureIdle).toInt(&ok);
        if (!ok || idleSeconds < 1) {
            std::fprintf(stderr, "tessaro: --measure-idle takes a whole number of seconds, 1 or more\n");
            return 1;
        }
    }

    tessaro::QtClock clock;
    tessaro::QtPump pump;
    tessaro::QtDialogs dialogs;
    tessaro::MtRandom random;
    tessaro::frmMain window({clock, pump, dialogs, random});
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
