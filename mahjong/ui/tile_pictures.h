#pragma once
// The one cache of Zenvale's tile pictures. Each picture is rendered from its SVG (art/mahjong)
// at the device size it is drawn at, so it stays sharp at any scale; every SVG is parsed once per
// program and every rendered size is kept, so a redraw never touches the SVG again.

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <array>
#include <memory>

class QSvgRenderer;

namespace zenvale {

// What a tile image shows: nothing, a face upright or turned on its side, or the tile back.
struct TilePicture {
    enum Face : quint8 { None, Upright, Sideways, Back };
    Face face = None;
    int index = -1;  // TileIndex 0..33 of the face; unused for None and Back

    static TilePicture none() { return {}; }
    static TilePicture upright(int index) { return index >= 0 && index < 34 ? TilePicture{Upright, index} : none(); }
    static TilePicture sideways(int index) { return index >= 0 && index < 34 ? TilePicture{Sideways, index} : none(); }
    static TilePicture back() { return {Back, -1}; }
    bool operator==(const TilePicture&) const = default;
};

class TilePictures {
public:
    static constexpr int kKinds = 34;

    // The program's cache (made on first use, lives until the program ends).
    static TilePictures& instance();

    TilePictures();
    ~TilePictures();
    TilePictures(const TilePictures&) = delete;
    TilePictures& operator=(const TilePictures&) = delete;

    // `picture` drawn to fill `logicalSize` at `devicePixelRatio`. A sideways face is the upright
    // face turned a quarter to the left, filling the given (usually wider than high) size. The
    // pixmap has the device pixel ratio set; None gives a null pixmap.
    const QPixmap& pixmap(TilePicture picture, QSize logicalSize, qreal devicePixelRatio);

    // Number of pictures rendered so far (each at most once per picture, size and ratio).
    int renders() const { return renders_; }

private:
    QSvgRenderer* renderer(TilePicture picture);

    std::array<std::unique_ptr<QSvgRenderer>, kKinds + 1> renderers_;  // faces, then the back
    QHash<quint64, QPixmap> cache_;
    QPixmap null_;
    int renders_ = 0;
};

}  // namespace zenvale
