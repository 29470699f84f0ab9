// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringList>

// The sheet of every picture of both games on the green felt, each labelled in white: the mahjong
// faces at full and at discard size, the back, a sideways face, the puzzle faces alone and laid as
// on the board, the title picture, the three opponents' faces and the two program icons.
// Pictures are drawn from the resources at `devicePixelRatio`, so the 2x sheet shows what a
// high-DPI screen shows. Resource paths that do not load are added to `missing`.
QImage renderGallery(qreal devicePixelRatio, QStringList &missing);
