// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile pictures of Tessaro (faces 0..35 and the back), rendered from the SVG art into
// pixmaps of the exact device size they are drawn at, so they stay sharp at any scale.

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QSvgRenderer>
#include <array>
#include <memory>

namespace tessaro {

class TilePictures {
public:
    TilePictures();
    // `picture`: a kind 0..35 or kPictureBack. `deviceSize` in device pixels.
    const QPixmap& pixmap(int picture, QSize deviceSize, qreal devicePixelRatio);

private:
    QSvgRenderer* renderer(int picture);
    std::array<std::unique_ptr<QSvgRenderer>, 37> renderers_;
    QHash<quint64, QPixmap> cache_;
};

}  // namespace tessaro
