// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_button.h"

#include <QMouseEvent>

#include "look.h"

namespace zenvale {

LabelButton::LabelButton(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFont(look::font(11.25, true));
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, look::kText);
    setPalette(pal);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

}  // namespace zenvale
