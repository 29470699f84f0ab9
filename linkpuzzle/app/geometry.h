// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry of Tessaro's window in twips (15 twips = 1 logical pixel) and the conversions to
// pixels. Qt's high-DPI scaling takes it from logical pixels to the screen.

#include <QRect>
#include <QRectF>

namespace tessaro::geo {

constexpr double kTwipsPerPixel = 15.0;

constexpr double px(double twips) { return twips / kTwipsPerPixel; }

inline QRectF rectF(double left, double top, double width, double height) {
    return {px(left), px(top), px(width), px(height)};
}

inline QRect rect(int left, int top, int width, int height) {
    return rectF(left, top, width, height).toAlignedRect();
}

// The window's client area below the menu bar.
constexpr int kWindowWidth = 8130;
constexpr int kWindowHeight = 5835;

// Cell pictures: cell (x, y) at left 400 x - 300, top 450 y, 400 wide and 600 high, so that each
// row covers the lower 150 (the tile's edge) of the row above.
constexpr int kCellWidth = 400;
constexpr int kCellHeight = 600;
constexpr int kRowPitch = 450;
constexpr int cellLeft(int x) { return kCellWidth * x - 300; }
constexpr int cellTop(int y) { return kRowPitch * y; }
inline QRectF cellRect(int x, int y) { return rectF(cellLeft(x), cellTop(y), kCellWidth, kCellHeight); }
// Hover and selection frames cover the visible face: 400 wide, 450 high.
inline QRectF frameRect(int x, int y) { return rectF(cellLeft(x), cellTop(y), kCellWidth, kRowPitch); }
// The centre of a cell picture, where link lines end.
inline QPointF cellCentre(int x, int y) {
    const QRectF r = cellRect(x, y);
    return {r.left() + r.width() / 2, r.top() + r.height() / 2};
}

inline const QRectF kBack = rectF(360, 2040, 7455, 1095);        // lblBack
inline const QRectF kOver = rectF(0, 510, 8895, 4095);           // lblOver
inline const QRectF kTimeBar = rectF(630, 5355, 6945, 120);      // shpTimerBack, shpTimerMain
inline const QRect kRestPai = rect(105, 105, 1590, 330);
inline const QRect kTime = rect(1560, 105, 1170, 330);
inline const QRect kPick = rect(2880, 105, 1125, 330);
inline const QRect kOK = rect(4920, 105, 2010, 330);
inline const QRect kMix = rect(6840, 105, 1125, 330);
// The score line. At 1935 twips the score label was narrower than its longest text
// ("得点:" with five digits and " 最大nn連鎖", about 1980 twips in the window's face) and ran into
// the chain label; it is 225 twips wider, and the chain label moves right by as much, so that
// neither overlaps the other.
inline const QRect kScore = rect(360, 4800, 2160, 255);
inline const QRect kRensa = rect(2520, 4800, 1335, 255);

// Font sizes in points at 96 dots per inch, as pixel sizes.
constexpr int pointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

}  // namespace tessaro::geo
