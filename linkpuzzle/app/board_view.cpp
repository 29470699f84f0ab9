// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "geometry.h"

namespace tessaro {

namespace {
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kDarkGreen(0x00, 0x40, 0x00);
const QColor kRed(0xff, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xff);
constexpr qreal kLineWidth = 3.0;

QFont gothic(int pixelSize, bool bold, bool italic = false) {
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
}  // namespace

BoardView::BoardView(const Screen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
    setObjectName(QStringLiteral("boardView"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// A rectangle in logical pixels that surely holds everything drawn inside `r`, also after the
// tile pictures are snapped to whole device pixels.
QRect around(const QRectF& r) { return r.toAlignedRect().adjusted(-1, -1, 1, 1); }

// The time bar: the red back bar, and the blue bar of `blueWidth` twips over it, which grows past
// the red one when the clock holds more than ten minutes.
QRect timeBarArea(double blueWidth) {
    QRectF r = geo::kTimeBar;
    r.setWidth(std::max(r.width(), geo::px(blueWidth)));
    return around(r);
}

QRect frameArea(const Frame& frame) {
    return frame.visible ? around(geo::frameRect(columnOf(frame.cell), rowOf(frame.cell))) : QRect();
}

QRect lineArea(const LinkLine& line) {
    if (!line.visible) return {};
    const QRectF span = QRectF(geo::cellCentre(line.from.x, line.from.y), geo::cellCentre(line.to.x, line.to.y)).normalized();
    return around(span.adjusted(-kLineWidth, -kLineWidth, kLineWidth, kLineWidth));
}

}  // namespace

QRegion BoardView::changedRegion() const {
    const Screen& now = screen_;
    const Screen& was = shown_;
    if (!shownOnce_ || now.back != was.back) return rect();
    QRegion r;
    if (now.countDownVisible != was.countDownVisible || (now.countDownVisible && now.countDown != was.countDown))
        r += around(geo::kOver);
    if (now.blueBarWidth != was.blueBarWidth) r += timeBarArea(was.blueBarWidth) | timeBarArea(now.blueBarWidth);
    for (int i = 0; i < kCells; ++i)
        if (now.picture[i] != was.picture[i]) r += around(geo::cellRect(columnOf(i), rowOf(i)));
    if (now.hover != was.hover) r += frameArea(was.hover) | frameArea(now.hover);
    if (now.selection != was.selection) r += frameArea(was.selection) | frameArea(now.selection);
    if (now.lines != was.lines)
        for (int i = 0; i < 3; ++i) r += lineArea(was.lines[i]) | lineArea(now.lines[i]);
    return r;
}

void BoardView::refresh(bool now) {
    const QRegion changed = changedRegion();
    shown_ = screen_;
    shownOnce_ = true;
    if (changed.isEmpty()) return;
    if (now) repaint(changed);
    else update(changed);
}

void BoardView::setDarkBackground(bool dark) {
    dark_ = dark;
    update();
}

int BoardView::cellAt(QPointF pos) const {
    if (screen_.overVisible && geo::kOver.contains(pos)) return -1;
    const double X = pos.x() * geo::kTwipsPerPixel, Y = pos.y() * geo::kTwipsPerPixel;
    const int x = static_cast<int>(std::floor((X + 300.0) / geo::kCellWidth));
    const int y = static_cast<int>(std::floor(Y / geo::kRowPitch));
    if (x < 0 || x >= kColumns || y < 0 || y >= kRows) return -1;
    return fnGetIndexCode(x, y);
}

void BoardView::paintEvent(QPaintEvent* e) {
    // Qt clips the painter to the region asked for; what lies wholly outside it is skipped.
    const QRect dirty = e->rect();
    QPainter p(this);
    p.fillRect(dirty, dark_ ? kDarkGreen : kGreen);

    if (dirty.intersects(geo::kBack.toAlignedRect())) {
        p.setPen(kDarkGreen);
        const QString phrase = QString::fromStdString(screen_.back);
        QFont font = gothic(geo::pointsToPixels(48), true, true);
        // A phrase wider than its place (a translation) takes a smaller face and is read whole.
        const qreal wide = QFontMetricsF(font).horizontalAdvance(phrase);
        if (wide > geo::kBack.width())
            font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * geo::kBack.width() / wide)));
        p.setFont(font);
        p.drawText(geo::kBack, Qt::AlignCenter, phrase);
    }

    if (dirty.intersects(timeBarArea(screen_.blueBarWidth))) {
        p.fillRect(geo::kTimeBar, kRed);
        QRectF blue = geo::kTimeBar;
        blue.setWidth(geo::px(screen_.blueBarWidth));
        p.fillRect(blue, kBlue);
    }

    paintCells(p, dirty);
    paintFrames(p);
    paintLines(p);

    if (screen_.countDownVisible) {
        p.setPen(Qt::white);
        p.setFont(gothic(geo::pointsToPixels(72), false));
        p.drawText(geo::kOver, Qt::AlignCenter, QString::fromStdString(screen_.countDown));
    }
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

void BoardView::paintCells(QPainter& p, const QRect& dirty) {
    const qreal dpr = devicePixelRatioF();
    // Row by row from the top, so each row covers the edge of the row above.
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const int picture = screen_.picture[fnGetIndexCode(x, y)];
            if (picture == kPictureBlank) continue;
            // Snap the picture to whole device pixels and blit it at its own size.
            const QRectF r = geo::cellRect(x, y);
            if (!dirty.intersects(around(r))) continue;
            const int left = static_cast<int>(std::lround(r.left() * dpr));
            const int top = static_cast<int>(std::lround(r.top() * dpr));
            const int right = static_cast<int>(std::lround(r.right() * dpr));
            const int bottom = static_cast<int>(std::lround(r.bottom() * dpr));
            const QPixmap& pix = pictures_.pixmap(picture, QSize(right - left, bottom - top), dpr);
            p.drawPixmap(QPointF(left / dpr, top / dpr), pix);
        }
    }
}

// The hover frame's fill: upward diagonal lines every 8 pixels, laid from the frame's own corner
// so that the hatch looks the same on every tile, at every scale and in every repaint (a pattern
// brush would be laid from wherever the painted area happens to start).
void BoardView::paintHatch(QPainter& p, const QRectF& r) {
    constexpr qreal kPitch = 8.0;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(Qt::black, 1.0));
    for (qreal d = kPitch; d < r.width() + r.height(); d += kPitch)
        p.drawLine(QPointF(r.left() + d - r.height(), r.bottom()), QPointF(r.left() + d, r.top()));
    p.restore();
}

void BoardView::paintFrames(QPainter& p) {
    if (screen_.hover.visible) {
        const QRectF r = geo::frameRect(columnOf(screen_.hover.cell), rowOf(screen_.hover.cell));
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        paintHatch(p, r);
    }
    if (screen_.selection.visible) {
        // Drawn in invert mode: the selected tile shows in inverted colours.
        const QRectF r = geo::frameRect(columnOf(screen_.selection.cell), rowOf(screen_.selection.cell));
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        p.fillRect(r, Qt::white);
        p.restore();
    }
}

void BoardView::paintLines(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kRed, kLineWidth, Qt::SolidLine, Qt::FlatCap));
    for (const LinkLine& line : screen_.lines) {
        if (!line.visible) continue;
        p.drawLine(geo::cellCentre(line.from.x, line.from.y), geo::cellCentre(line.to.x, line.to.y));
    }
    p.restore();
}

void BoardView::mousePressEvent(QMouseEvent* e) {
    pressedCell_ = e->button() == Qt::LeftButton ? cellAt(e->position()) : -1;
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double click on one picture is that picture's double-click, not a second click; the
    // second click of a quick pair on two different cells is an ordinary click.
    const int cell = e->button() == Qt::LeftButton ? cellAt(e->position()) : -1;
    pressedCell_ = cell == lastClickedCell_ ? -1 : cell;
}

void BoardView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int cell = cellAt(e->position());
    const bool click = cell >= 0 && cell == pressedCell_;
    pressedCell_ = -1;
    if (!click) return;
    lastClickedCell_ = cell;
    emit cellClicked(cell);
}

void BoardView::mouseMoveEvent(QMouseEvent* e) {
    const int cell = cellAt(e->position());
    if (cell >= 0)
        emit cellHovered(cell);
    else
        emit boardLeft();
}

void BoardView::leaveEvent(QEvent* e) {
    emit boardLeft();
    QWidget::leaveEvent(e);
}

}  // namespace tessaro
