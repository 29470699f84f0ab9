// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_scale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "settings_store.h"

namespace zenvale {

namespace {

constexpr QSize kTableWindow{701, 389};
constexpr QSize kHandWindow{387, 115};
// What the menu bars add to the two windows at 100 %, and what a window manager puts round each
// window (title bar and borders; screen pixels, not scaled).
constexpr int kMenuBars = 2 * 22;
constexpr QSize kFrame{12, 36};
const char* const kScaleVariable = "QT_SCALE_FACTOR";

int g_startPercent = 100;
bool g_fromEnvironment = false;
QSize g_available;

// The available size of the primary screen, measured by a short-lived application that is
// gone before the program's own one is made.
QSize measureAvailableScreen(int argc, char** argv) {
    qputenv(kScaleVariable, "1");
    int probeArgc = argc;
    QSize size;
    {
        QGuiApplication probe(probeArgc, argv);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) size = screen->availableGeometry().size();
    }
    qunsetenv(kScaleVariable);
    return size;
}

}  // namespace

int fittingScalePercent(QSize available) {
    const int width = std::max(kTableWindow.width(), kHandWindow.width());
    const int height = kTableWindow.height() + kHandWindow.height();
    int best = records::kScalePercents.front();
    // size x percent / 100 <= 80 % of the available size, in whole numbers.
    for (const int percent : records::kScalePercents)
        if (width * percent <= 80 * available.width() && height * percent <= 80 * available.height()) best = percent;
    return best;
}

bool scaleFitsScreen(int percent, QSize available) {
    const int width = std::max(kTableWindow.width(), kHandWindow.width());
    const int height = kTableWindow.height() + kHandWindow.height() + kMenuBars;
    return width * percent <= 100 * (available.width() - kFrame.width()) &&
           height * percent <= 100 * (available.height() - 2 * kFrame.height());
}

int scaleForScreen(int stored, QSize available) {
    if (available.isEmpty()) return stored ? stored : records::kScalePercents.front();
    if (stored == 0) return fittingScalePercent(available);
    int best = records::kScalePercents.front();
    for (const int percent : records::kScalePercents)
        if (percent <= stored && scaleFitsScreen(percent, available)) best = percent;
    return best;
}

void applyDisplayScale(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kScaleVariable)) {
        g_fromEnvironment = true;
        g_startPercent = 0;
        return;
    }
    g_available = measureAvailableScreen(argc, argv);
    const int percent = scaleForScreen(records::SettingsStore().scalePercent(), g_available);
    g_startPercent = percent;
    qputenv(kScaleVariable, QByteArray::number(percent / 100.0));
}

int startScalePercent() { return g_startPercent; }
bool scaleFromEnvironment() { return g_fromEnvironment; }
QSize startAvailableScreen() { return g_available; }

QString scaleQuestion() {
    QString text = QCoreApplication::translate(
        "zenvale::DisplayScale", "表示倍率を選んで下さい。\n次に起動したときから、この大きさで表示します。");
    if (g_fromEnvironment)
        text += QCoreApplication::translate(
            "zenvale::DisplayScale",
            "\n(環境変数 QT_SCALE_FACTOR が指定されているときは、そちらが優先されます。)");
    // Written with \n for the translators; the question's lines end in \r.
    return text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

}  // namespace zenvale
