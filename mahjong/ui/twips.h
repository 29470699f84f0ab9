// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window geometry is written in twips, 15 to a logical pixel. This is the one conversion; Qt's
// high-DPI scaling takes logical pixels on to the screen.

#include <QPoint>
#include <QRect>

namespace zenvale::twips {

constexpr int kPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel (halves away from zero).
constexpr int px(int twips) {
    return twips >= 0 ? (2 * twips + kPerPixel) / (2 * kPerPixel) : -((-2 * twips + kPerPixel) / (2 * kPerPixel));
}

// A rectangle given by its left, top, width and height in twips. The edges are rounded, not the
// width, so rectangles that touch in twips touch in pixels too.
inline QRect rect(int left, int top, int width, int height) {
    const int l = px(left), t = px(top);
    return {l, t, px(left + width) - l, px(top + height) - t};
}

inline QPoint point(int left, int top) { return {px(left), px(top)}; }

}  // namespace zenvale::twips
