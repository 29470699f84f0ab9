// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <vector>

namespace tessaro::display {

namespace {
const char* const kScaleVariable = "QT_SCALE_FACTOR";
const QString kScaleKey = QStringLiteral("Display/Scale");
// What a window manager puts round the window: title bar and borders (screen pixels, not scaled).
constexpr QSize kFrame{12, 36};

QSize g_available;

// The free area of the primary screen, from a short-lived application object (the real one can
// only be made once the scale is set). Qt's own options in argv are left for the real one.
QSize availableScreenSize(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QGuiApplication probe(count, arguments.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}
}  // namespace

int fittingScale(QSize window, QSize available) {
    int best = kScales.front();
    for (int percent : kScales) {
        // window × percent / 100 ≤ available × 80 / 100, in whole numbers.
        const bool fits = qint64(window.width()) * percent * 100 <= qint64(available.width()) * 80 * 100 &&
                          qint64(window.height()) * percent * 100 <= qint64(available.height()) * 80 * 100;
        if (fits) best = percent;
    }
    return best;
}

bool scaleFitsScreen(QSize window, int percent, QSize available) {
    return qint64(window.width()) * percent <= qint64(available.width() - kFrame.width()) * 100 &&
           qint64(window.height()) * percent <= qint64(available.height() - kFrame.height()) * 100;
}

int scaleForScreen(QSize window, int stored, QSize available) {
    if (available.isEmpty()) return stored;
    int best = kScales.front();
    for (int percent : kScales)
        if (percent <= stored && scaleFitsScreen(window, percent, available)) best = percent;
    return best;
}

QSize startAvailableScreen() { return g_available; }

std::unique_ptr<QSettings> openSettings(const QString& path) {
    if (path.isEmpty()) return std::make_unique<QSettings>(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"));
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

int storedScale(QSettings& settings) {
    bool ok = false;
    const int percent = settings.value(kScaleKey).toInt(&ok);
    return ok && std::find(kScales.begin(), kScales.end(), percent) != kScales.end() ? percent : 0;
}

void storeScale(QSettings& settings, int percent) {
    settings.setValue(kScaleKey, percent);
    settings.sync();
}

QByteArray scaleFactorText(int percent) {
    return QByteArray::number(percent / 100.0);
}

void applyBeforeStart(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty(kScaleVariable)) return;
    const auto settings = openSettings();
    g_available = availableScreenSize(argc, argv);
    int percent = storedScale(*settings);
    if (percent == 0) {
        percent = fittingScale(kWindowSize, g_available);
        if (!g_available.isEmpty()) storeScale(*settings, percent);  // else try again next time
    } else {
        percent = scaleForScreen(kWindowSize, percent, g_available);  // kept as chosen
    }
    if (percent != 100) qputenv(kScaleVariable, scaleFactorText(percent));
}

}  // namespace tessaro::display
