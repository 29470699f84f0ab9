// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_widgets.h"

#include <QPainter>

#include "look.h"
#include "table_geometry.h"
#include "twips.h"

namespace zenvale {

// The stick ignores the mouse, so clicks pass through to the widgets under it.
ReachStick::ReachStick(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ReachStick::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it is not clipped at the
    // widget's edges.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A radius of half the height gives fully round ends.
    const qreal radius = r.height() / 2;
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(r, radius, radius);
    // The dot is 60% of the stick's height, but never less than 2 px. For example, a 10 px widget
    // gives an inset height of 9 and a dot of 5.4 px.
    const qreal dot = std::max<qreal>(2.0, r.height() * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(r.center(), dot / 2, dot / 2);
}

namespace {
// Compass geometry in logical pixels, inside a 125 x 125 widget.
constexpr int kCompassSize = 125;
// The frame is 77 × 77 at offset 24, which centres it in the 125 px widget (24 + 77 + 24 = 125).
constexpr QRect kFrame{24, 24, 77, 77};
constexpr int kBar = 5;
constexpr int kLetter = 22;
}  // namespace

WindCompass::WindCompass(QWidget* parent) : QWidget(parent) {
    resize(kCompassSize, kCompassSize);
    // mid = 62 − 11 = 51 centres a 22 px letter on a side. Seat 1 sits at (51, 103) below, seat 2
    // at (103, 51) on the right, seat 3 above and seat 4 on the left; entry 0 is unused.
    const int mid = kCompassSize / 2 - kLetter / 2;
    const std::array<QPoint, 5> at{QPoint(), QPoint(mid, kCompassSize - kLetter), QPoint(kCompassSize - kLetter, mid),
                                   QPoint(mid, 0), QPoint(0, mid)};
    for (int s = 1; s <= 4; ++s) {
        auto* l = new ShadowLabel(this);
        l->setGeometry(QRect(at[static_cast<std::size_t>(s)], QSize(kLetter, kLetter)));
        l->setFont(look::font(12, true));
        l->setAlignment(Qt::AlignCenter);
        l->setTextColor(look::kText);
        l->setShadowColor(Qt::black);
        l->setShadowOffset(QPoint(1, 1));
        letters_[static_cast<std::size_t>(s)] = l;
    }
    paiRest_ = new QLabel(this);
    // The label sits inside the bars with a 6 px inset on each side, giving the rectangle (30, 30)
    // of 65 × 65.
    paiRest_->setGeometry(kFrame.adjusted(kBar + 1, kBar + 1, -kBar - 1, -kBar - 1));
    paiRest_->setAlignment(Qt::AlignCenter);
    paiRest_->setFont(look::font(9));
    QPalette pal = paiRest_->palette();
    pal.setColor(QPalette::WindowText, look::kText);
    paiRest_->setPalette(pal);
}

void WindCompass::setTurn(int s) {
    turn_ = s;
    // A seat of 0, or any value outside 1 to 4, leaves every letter in the normal text colour.
    for (int k = 1; k <= 4; ++k) letters_[static_cast<std::size_t>(k)]->setTextColor(k == s ? look::kTurn : look::kText);
}

void WindCompass::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Four bars kBar wide are drawn along the frame's edges. QRect::bottom() is top + height − 1,
    // so the bottom bar at bottom() − kBar + 1 ends on the frame's last row. The shadow is drawn
    // first, offset by (2, 2), and the bars are painted over it.
    const auto bars = [&](QPoint offset, const QColor& colour) {
        const QRect f = kFrame.translated(offset);
        p.fillRect(QRect(f.left(), f.top(), f.width(), kBar), colour);
        p.fillRect(QRect(f.left(), f.bottom() - kBar + 1, f.width(), kBar), colour);
        p.fillRect(QRect(f.left(), f.top(), kBar, f.height()), colour);
        p.fillRect(QRect(f.right() - kBar + 1, f.top(), kBar, f.height()), colour);
    };
    bars(QPoint(2, 2), look::kCompassShadow);
    bars(QPoint(0, 0), look::kCompass);
}

TableFelt::TableFelt(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look::kFelt);
    pal.setColor(QPalette::WindowText, look::kText);
    setPalette(pal);
}

void TableFelt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The panel width is converted from twips to pixels. Each band line then runs from the panel's
    // edge to the right edge of the felt.
    const int panel = twips::px(table::kPanelWidth);
    p.fillRect(QRect(0, 0, panel, height()), look::kPanel);
    p.setPen(look::kLine);
    p.drawLine(panel, 0, panel, height());
    for (int y : table::kBandLines) p.drawLine(panel, twips::px(y), width(), twips::px(y));
}

}  // namespace zenvale
