// SPDX-License-Identifier: GPL-3.0-or-later
#include "shadow_label.h"

#include <QPainter>

namespace zenvale {

ShadowLabel::ShadowLabel(QWidget* parent) : QWidget(parent) {
    // Clicks reach the widgets below the label.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the glyphs are painted; the parent shows through everywhere else.
    setAttribute(Qt::WA_TranslucentBackground);
}

void ShadowLabel::setText(const QString& text) {
    // An unchanged text causes no repaint.
    if (text == text_) return;
    text_ = text;
    update();
}

void ShadowLabel::setTextColor(const QColor& c) {
    textColor_ = c;
    update();
}

void ShadowLabel::setShadowColor(const QColor& c) {
    shadowColor_ = c;
    update();
}

void ShadowLabel::setShadowOffset(QPoint offset) {
    shadowOffset_ = offset;
    update();
}

void ShadowLabel::setAlignment(Qt::Alignment a) {
    alignment_ = a;
    update();
}

void ShadowLabel::setWordWrap(bool on) {
    wordWrap_ = on;
    update();
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    // Nothing is painted, not even the shadow.
    if (text_.isEmpty()) return;
    QPainter p(this);
    p.setFont(font());
    // Word wrap is added to whatever alignment was set.
    const int flags = static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    // The text keeps its place; the shadow lies offset behind it. Both fit inside the label.
    const QRect area = rect().adjusted(std::max(0, -shadowOffset_.x()), std::max(0, -shadowOffset_.y()),
                                       -std::max(0, shadowOffset_.x()), -std::max(0, shadowOffset_.y()));
    // With offset (1,1) on a 100×20 label, the area is (0,0) to 99×19 and the shadow's area is
    // shifted to (1,1). With (-2,0), the text moves 2 to the right so the shadow stays inside.
    p.setPen(shadowColor_);
    p.drawText(area.translated(shadowOffset_), flags, text_);
    // The text is drawn second so it covers the shadow where they overlap.
    p.setPen(textColor_);
    p.drawText(area, flags, text_);
}

}  // namespace zenvale
