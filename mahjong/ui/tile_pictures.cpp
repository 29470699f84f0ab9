// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace zenvale {

namespace {
// The back takes the slot after the 34 faces, index 34, which is the last entry of renderers_.
constexpr int kBackSlot = TilePictures::kKinds;

QString resourceOf(int slot) {
    if (slot == kBackSlot) return QStringLiteral(":/art/mahjong/back.svg");
    // Face slots are zero-padded to two digits: slot 5 gives :/art/mahjong/05.svg.
    return QStringLiteral(":/art/mahjong/%1.svg").arg(slot, 2, 10, QLatin1Char('0'));
}

QSize deviceSizeOf(QSize logical, qreal ratio) {
    // Each side is rounded to the nearest device pixel and kept at least 1: a 20 by 27 logical
    // tile at ratio 1.5 is 30 by 41, as 40.5 rounds away from zero.
    return {std::max(1, static_cast<int>(std::lround(logical.width() * ratio))),
            std::max(1, static_cast<int>(std::lround(logical.height() * ratio)))};
}

// The SVG of a picture: its tile's face, or the back; -1 for none.
int slotOf(const TilePicture& picture) {
    // Blank, and an upright or sideways face whose code is no tile, give -1.
    switch (picture.face) {
        case Face::blank: return -1;
        case Face::back: return kBackSlot;
        case Face::upright:
        case Face::sideways: return picture.code.isTile() ? picture.code.index() : -1;
    }
    return -1;
}

quint64 keyOf(int slot, bool sideways, QSize device) {
    // Sideways sits at bit 60 and the slot at bit 48, with width and height masked to 24 bits
    // each, so each slot, turn and device size gets its own key.
    return (quint64(sideways) << 60) | (quint64(slot) << 48) | (quint64(device.width() & 0xffffff) << 24) |
           quint64(device.height() & 0xffffff);
}
}  // namespace

TilePictures& TilePictures::instance() {
    static TilePictures cache;
    return cache;
}

TilePictures::TilePictures() = default;
TilePictures::~TilePictures() = default;

QSvgRenderer* TilePictures::renderer(int slot) {
    // The renderer is made on first use and kept even when invalid, so a broken SVG is parsed once
    // and then answers null every time.
    if (slot < 0 || slot > kBackSlot) return nullptr;
    auto& r = renderers_[static_cast<std::size_t>(slot)];
    if (!r) r = std::make_unique<QSvgRenderer>(resourceOf(slot));
    return r->isValid() ? r.get() : nullptr;
}

const QPixmap& TilePictures::pixmap(const TilePicture& picture, QSize logicalSize, qreal devicePixelRatio) {
    const int slot = slotOf(picture);
    // Blank pictures and empty sizes get the shared null pixmap without touching the cache.
    if (slot < 0 || logicalSize.isEmpty()) return null_;
    const bool sideways = picture.face == Face::sideways;
    // A zero or negative ratio counts as 1.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize device = deviceSizeOf(logicalSize, ratio);
    const quint64 key = keyOf(slot, sideways, device);
    if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;

    QPixmap pix(device);
    // Filled transparent first, so a missing renderer still caches an empty pixmap of the right
    // size and the render is not tried again.
    pix.fill(Qt::transparent);
    if (QSvgRenderer* r = renderer(slot)) {
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (sideways) {
            // Turned a quarter to the left: the face's top points left, its left side down.
            p.translate(0, device.height());
            p.rotate(-90);
            // After the shift down by the height and the -90 turn, x points up and y right, so the
            // face is drawn height by width: in a 40 by 30 pixmap the face is 30 wide and 40 tall.
            r->render(&p, QRectF(0, 0, device.height(), device.width()));
        } else {
            r->render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
        }
    }
    // The ratio is set after drawing, so the drawing used device pixels and painters of the pixmap
    // see its logical size.
    pix.setDevicePixelRatio(ratio);
    ++renders_;
    return *cache_.insert(key, pix);
}

}  // namespace zenvale
