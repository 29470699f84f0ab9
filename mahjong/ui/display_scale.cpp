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
const char* const kScaleVariable = "QT_SCALE_FACTOR";

int g_startPercent = 100;
bool g_fromEnvironment = false;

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

void applyDisplayScale(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kScaleVariable)) {
        g_fromEnvironment = true;
        g_startPercent = 0;
        return;
    }
    int percent = records::SettingsStore().scalePercent();
    if (percent == 0) {
        const QSize available = measureAvailableScreen(argc, argv);
        percent = available.isEmpty() ? 100 : fittingScalePercent(available);
    }
    g_startPercent = percent;
    qputenv(kScaleVariable, QByteArray::number(percent / 100.0));
}

int startScalePercent() { return g_startPercent; }
bool scaleFromEnvironment() { return g_fromEnvironment; }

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
