// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_pictures.h"

#include <QPainter>

#include "screen.h"

namespace tessaro {

namespace {
// Slots 0 to 35 are numbered picture files, and slot 36 is the back.
constexpr int kBackSlot = 36;

QString resourceOf(int slot) {
    if (slot == kBackSlot) return QStringLiteral(":/art/puzzle/back.svg");
    // Slot numbers are padded to two digits, so slot 7 gives ":/art/puzzle/07.svg".
    return QStringLiteral(":/art/puzzle/%1.svg").arg(slot, 2, 10, QChar('0'));
}
}  // namespace

TilePictures::TilePictures() = default;

QSvgRenderer* TilePictures::renderer(int picture) {
    const int slot = picture == kPictureBack ? kBackSlot : picture;
    if (slot < 0 || slot > kBackSlot) return nullptr;
    auto& r = renderers_[slot];
    // Each renderer is made on first use and kept for later calls.
    if (!r) r = std::make_unique<QSvgRenderer>(resourceOf(slot));
    return r.get();
}

const QPixmap& TilePictures::pixmap(int picture, QSize deviceSize, qreal devicePixelRatio) {
    // The key packs the picture's low 16 bits and the width's and height's low 24 bits each; the
    // device pixel ratio is not part of it.
    const quint64 key = (quint64(picture & 0xffff) << 48) | (quint64(deviceSize.width() & 0xffffff) << 24) |
                        quint64(deviceSize.height() & 0xffffff);
    auto it = cache_.find(key);
    if (it != cache_.end()) return *it;
    QPixmap pix(deviceSize);
    // The transparent fill leaves an empty picture when the SVG is missing or invalid, and that
    // empty picture is cached too.
    pix.fill(Qt::transparent);
    if (QSvgRenderer* r = renderer(picture); r && r->isValid()) {
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        r->render(&p, QRectF(QPointF(0, 0), deviceSize));
    }
    pix.setDevicePixelRatio(devicePixelRatio);
    return *cache_.insert(key, pix);
}

}  // namespace tessaro
