// SPDX-License-Identifier: GPL-3.0-or-later
// bench_haifu: the record window 牌譜 at work. Prints figures; it never fails on time.
//
//   - one step: the window steps one event and repaints itself at once, over every step of
//     seeded half-games, offscreen at 1x and at 2x (median, 90th percentile, largest);
//   - one record read and walked into its steps (openRecord), median over the games;
//   - the list of 1000 kept records opened (the folder read and the list filled), first and
//     second time.
//
// Each scale runs in a child process of this program, so the scale is set before Qt starts.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "../tests/haifu_samples.h"
#include "frmHaifu.h"
#include "look.h"

using namespace zenvale;

namespace {

struct Spread {
    double median = 0, p90 = 0, max = 0;
    std::size_t n = 0;
};

Spread spreadOf(std::vector<double> ms) {
    Spread s;
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    s.n = ms.size();
    s.median = ms[ms.size() / 2];
    s.p90 = ms[ms.size() * 9 / 10];
    s.max = ms.back();
    return s;
}

std::vector<QString> keepSamples(const QDir& dir, int games) {
    std::vector<QString> paths;
    for (int g = 0; g < games; ++g)
        paths.push_back(
            testing::keep(testing::playRecordedGame(static_cast<std::uint32_t>(100 + g), g % 2 == 1), dir,
                          QStringLiteral("20261201-%1").arg(g, 6, 10, QLatin1Char('0'))));
    return paths;
}

int stepFigures(const char* scale) {
    QTemporaryDir dir;
    const std::vector<QString> paths = keepSamples(QDir(dir.path()), 4);
    frmHaifu w;
    w.reportProblem = [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); };
    w.openFrom(nullptr, dir.path());
    std::vector<double> loads;
    // Twice over the same games: the first pass also renders every tile picture into the shared
    // picture cache (as the first hands of a session do), the second draws from it.
    for (int pass = 1; pass <= 2; ++pass) {
        std::vector<double> steps;
        for (const QString& path : paths) {
            QElapsedTimer load;
            load.start();
            const haifu::OpenedGame game = haifu::openRecord(path);
            loads.push_back(static_cast<double>(load.nsecsElapsed()) / 1e6);
            if (!w.openFile(path)) return 1;
            QApplication::processEvents();
            while (!w.atGameEnd()) {
                QElapsedTimer t;
                t.start();
                w.stepForward();
                w.repaint();
                steps.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            }
        }
        const Spread s = spreadOf(steps);
        std::printf("one step redrawn at %sx, %s: median %.2f ms, 90%% %.2f ms, largest %.2f ms over %zu steps\n",
                    scale, pass == 1 ? "picture cache cold" : "picture cache warm", s.median, s.p90, s.max, s.n);
    }
    const Spread l = spreadOf(loads);
    if (scale[0] == '1')
        std::printf("one half-game record read and walked: median %.2f ms, largest %.2f ms over %zu reads\n", l.median,
                    l.max, l.n);
    return 0;
}

int listFigures() {
    QTemporaryDir dir;
    const std::vector<QString> samples = keepSamples(QDir(dir.path()), 4);
    std::vector<QByteArray> bytes;
    for (const QString& p : samples) {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        bytes.push_back(f.readAll());
        QFile::remove(p);
    }
    for (int i = 0; i < 1000; ++i)
        testing::writeFile(QDir(dir.path())
                               .filePath(QStringLiteral("2026%1-%2.json")
                                             .arg(1000 + i / 100, 4, 10, QLatin1Char('0'))
                                             .arg(i % 100 * 100, 6, 10, QLatin1Char('0'))),
                           bytes[static_cast<std::size_t>(i) % bytes.size()]);
    frmHaifu w;
    QElapsedTimer first;
    first.start();
    w.openFrom(nullptr, dir.path());
    QApplication::processEvents();
    const double firstMs = first.nsecsElapsed() / 1e6;
    QElapsedTimer second;
    second.start();
    w.refreshList();
    QApplication::processEvents();
    const double secondMs = second.nsecsElapsed() / 1e6;
    std::printf(
        "list of %d kept records opened: %.0f ms the first time, %.0f ms the second (%zu KB a record)\n",
        w.lstRecords()->topLevelItemCount(), firstMs, secondMs,
        static_cast<std::size_t>(bytes[0].size() / 1024));
    return 0;
}

int runChild(const QString& part, const char* scale) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {part, QString::fromLatin1(scale)});
    return child.waitForFinished(600000) && child.exitCode() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3) {
        QApplication app(argc, argv);
        QApplication::setFont(look::font(9));
        const QString part = QString::fromLocal8Bit(argv[1]);
        return part == QLatin1String("step") ? stepFigures(argv[2]) : listFigures();
    }
    QCoreApplication app(argc, argv);
    int failed = runChild(QStringLiteral("step"), "1");
    failed |= runChild(QStringLiteral("step"), "2");
    failed |= runChild(QStringLiteral("list"), "1");
    return failed;
}
