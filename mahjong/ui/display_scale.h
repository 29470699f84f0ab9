// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display scale of all of Zenvale's windows. The table window (701 x 389) and the hand
// window below it (387 x 115) are small on today's screens, so the program scales every window
// as one through Qt's scale factor: the player's choice from the settings menu (kept as
// System/Scale), or at first the largest of 100..300 % at which both windows fit in 80 % of the
// screen's available width and height. QT_SCALE_FACTOR set in the environment wins.

#include <QSize>
#include <QString>

namespace zenvale {

// The largest offered scale (percent) at which the table and hand windows fit in 80 % of
// `available` (logical pixels); 100 when even that does not fit.
int fittingScalePercent(QSize available);

// Run before the QApplication is made: sets QT_SCALE_FACTOR for this run unless the environment
// already has it. With no stored choice it measures the primary screen first.
void applyDisplayScale(int argc, char** argv);

// What applyDisplayScale decided: the scale in effect (percent; 0 when the environment set it)
// and whether the environment's QT_SCALE_FACTOR was used.
int startScalePercent();
bool scaleFromEnvironment();

// The text the settings menu shows when it asks for the scale.
QString scaleQuestion();

}  // namespace zenvale
