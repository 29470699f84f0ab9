// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one cache of Zenvale's tile pictures. Each picture is rendered from its SVG (art/mahjong)
// at the device size it is drawn at, so it stays sharp at any scale; every SVG is parsed once per
// program and every rendered size is kept, so a redraw never touches the SVG again.

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <array>
#include <memory>

#include "screen.h"

class QSvgRenderer;

namespace zenvale {

class TilePictures {
public:
    static constexpr int kKinds = 34;

    // The program's cache (made on first use, lives until the program ends).
    static TilePictures& instance();

    TilePictures();
    ~TilePictures();
    TilePictures(const TilePictures&) = delete;
    TilePictures& operator=(const TilePictures&) = delete;

    // `picture` (the screen model's tile picture) drawn to fill `logicalSize` at
    // `devicePixelRatio`. A sideways face is the upright face turned a quarter to the left,
    // filling the given size. The pixmap has the device pixel ratio set; a blank picture, or a
    // face without a tile, gives a null pixmap.
    const QPixmap& pixmap(const TilePicture& picture, QSize logicalSize, qreal devicePixelRatio);

    // Number of pictures rendered so far (each at most once per picture, size and ratio).
    int renders() const { return renders_; }

private:
    QSvgRenderer* renderer(int slot);

    std::array<std::unique_ptr<QSvgRenderer>, kKinds + 1> renderers_;  // faces, then the back
    QHash<quint64, QPixmap> cache_;
    QPixmap null_;
    int renders_ = 0;
};

}  // namespace zenvale
