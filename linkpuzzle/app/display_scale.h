// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size Tessaro's window is shown at: 100, 150, 200, 250 or 300 percent, kept in the player's
// settings (~/.config/Tessaro/Tessaro.conf, [Display] Scale). At the first start the largest
// scale at which the window fits in 80 % of the screen's free area is chosen and kept; a choice
// from the menu takes effect at the next start. A kept scale that does not fit the screen of a
// later start is lowered for that run only (the choice stays kept for a larger screen). A
// QT_SCALE_FACTOR set in the environment wins.

#include <QSettings>
#include <QSize>
#include <QString>
#include <array>
#include <memory>

namespace tessaro::display {

inline constexpr std::array<int, 5> kScales = {100, 150, 200, 250, 300};

// The window at 100 %, menu bar included, in logical pixels.
inline constexpr QSize kWindowSize{542, 408};

// The largest of kScales at which `window` fits in 80 % of `available` in both directions; 100
// when none does (or the screen is unknown).
int fittingScale(QSize window, QSize available);

// Whether `window` at `percent`, with the window manager's frame round it, fits on a screen whose
// free area is `available` (screen pixels).
bool scaleFitsScreen(QSize window, int percent, QSize available);

// The scale to start with: the kept choice `stored` when it fits, else the largest of kScales
// below it that fits (100 when none does). An unknown screen (empty size) keeps the choice.
int scaleForScreen(QSize window, int stored, QSize available);

// The free area of the screen measured at start (screen pixels); empty when the environment set
// the scale.
QSize startAvailableScreen();

// The player's settings, or those in the file `path` when it is not empty.
std::unique_ptr<QSettings> openSettings(const QString& path = {});

// The scale kept in `settings`, or 0 when none is kept or the value is not one of kScales.
int storedScale(QSettings& settings);
void storeScale(QSettings& settings, int percent);

// QT_SCALE_FACTOR's text for a scale: "1", "1.5", "2", ...
QByteArray scaleFactorText(int percent);

// Before the QApplication exists: unless QT_SCALE_FACTOR is set already, looks at the screen and
// sets it to the kept scale, lowered when that does not fit; at the first start it chooses the
// fitting scale and keeps it.
void applyBeforeStart(int argc, char** argv);

}  // namespace tessaro::display
