#include "tile_pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace zenvale {

namespace {
constexpr int kBackSlot = TilePictures::kKinds;

QString resourceOf(int slot) {
    if (slot == kBackSlot) return QStringLiteral(":/art/mahjong/back.svg");
    return QStringLiteral(":/art/mahjong/%1.svg").arg(slot, 2, 10, QLatin1Char('0'));
}

QSize deviceSizeOf(QSize logical, qreal ratio) {
    return {std::max(1, static_cast<int>(std::lround(logical.width() * ratio))),
            std::max(1, static_cast<int>(std::lround(logical.height() * ratio)))};
}

quint64 keyOf(TilePicture picture, QSize device) {
    const quint64 slot = picture.face == TilePicture::Back ? kBackSlot : static_cast<quint64>(picture.index);
    return (quint64(picture.face) << 60) | (slot << 48) | (quint64(device.width() & 0xffffff) << 24) |
           quint64(device.height() & 0xffffff);
}
}  // namespace

TilePictures& TilePictures::instance() {
    static TilePictures cache;
    return cache;
}

TilePictures::TilePictures() = default;
TilePictures::~TilePictures() = default;

QSvgRenderer* TilePictures::renderer(TilePicture picture) {
    const int slot = picture.face == TilePicture::Back ? kBackSlot : picture.index;
    if (slot < 0 || slot > kBackSlot) return nullptr;
    auto& r = renderers_[static_cast<std::size_t>(slot)];
    if (!r) r = std::make_unique<QSvgRenderer>(resourceOf(slot));
    return r->isValid() ? r.get() : nullptr;
}

const QPixmap& TilePictures::pixmap(TilePicture picture, QSize logicalSize, qreal devicePixelRatio) {
    if (picture.face == TilePicture::None || logicalSize.isEmpty()) return null_;
    if (picture.face != TilePicture::Back && (picture.index < 0 || picture.index >= kKinds)) return null_;
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize device = deviceSizeOf(logicalSize, ratio);
    const quint64 key = keyOf(picture, device);
    if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;

    QPixmap pix(device);
    pix.fill(Qt::transparent);
    if (QSvgRenderer* r = renderer(picture)) {
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (picture.face == TilePicture::Sideways) {
            // Turned a quarter to the left: the face's top points left, its left side down.
            p.translate(0, device.height());
            p.rotate(-90);
            r->render(&p, QRectF(0, 0, device.height(), device.width()));
        } else {
            r->render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
        }
    }
    pix.setDevicePixelRatio(ratio);
    ++renders_;
    return *cache_.insert(key, pix);
}

}  // namespace zenvale
