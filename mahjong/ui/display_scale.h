// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display scale of all of Zenvale's windows. The table window (701 x 389) and the hand
// window below it (387 x 115) are small on today's screens, so the program scales every window
// as one through Qt's scale factor: the player's choice from the settings menu (kept as
// System/Scale), or at first the largest of 100..300 % at which both windows fit in 80 % of the
// screen's available width and height. A kept choice that does not fit the screen of this start
// is lowered for this run only (the choice stays kept for a larger screen). QT_SCALE_FACTOR set
// in the environment wins.

#include <QSize>
#include <QString>

namespace zenvale {

// The largest offered scale (percent) at which the table and hand windows fit in 80 % of
// `available` (logical pixels); 100 when even that does not fit.
int fittingScalePercent(QSize available);

// Whether the table window and the hand window below it, menu bars and the window manager's
// frames included, fit on a screen whose free area is `available` (screen pixels) at `percent`.
bool scaleFitsScreen(int percent, QSize available);

// The scale to start with: the kept choice `stored` when it fits `available`, else the largest
// offered scale below it that fits (100 when none does); with no kept choice (0) the fitting
// scale above. An unknown screen (empty size) keeps the choice as it is.
int scaleForScreen(int stored, QSize available);

// Run before the QApplication is made: sets QT_SCALE_FACTOR for this run unless the environment
// already has it. With no stored choice it measures the primary screen first.
void applyDisplayScale(int argc, char** argv);

// What applyDisplayScale decided: the scale in effect (percent; 0 when the environment set it)
// and whether the environment's QT_SCALE_FACTOR was used.
int startScalePercent();
bool scaleFromEnvironment();
// The free area of the screen measured at start (screen pixels); empty when the environment set
// the scale or no screen could be measured.
QSize startAvailableScreen();

// The text the settings menu shows when it asks for the scale.
QString scaleQuestion();

}  // namespace zenvale
