// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace zenvale {

// The translucent background lets the parent show through where the picture is transparent or
// nothing is drawn.
TileImage::TileImage(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void TileImage::setPicture(const TilePicture& picture) {
    // An equal picture skips the repaint.
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void TileImage::paintEvent(QPaintEvent*) {
    if (!picture_.shown()) return;
    // The pixmap is asked for at the current size and ratio, so after a resize the cache renders a
    // sharp new one instead of scaling the old.
    const QPixmap& pix = TilePictures::instance().pixmap(picture_, size(), devicePixelRatioF());
    if (pix.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), pix);
}

// The press is recorded so that the release can decide whether it made a click inside rect().
void TileImage::mousePressEvent(QMouseEvent* event) {
    clicks_.press(event);
    event->accept();
    emit mouseDown(event->button());
}

void TileImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clicks_.release(event, rect());
    event->accept();
    if (click) emit clicked();
}

void TileImage::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    event->accept();
}

}  // namespace zenvale
