// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_button.h"

#include "look.h"

namespace zenvale {

namespace {
// "リーチ (&R)" as rich text with the access letter underlined.
QString withUnderlinedAccessLetter(const QString& caption) {
    // Only the first "&" marks a letter. With none, or with "&" as the last character, the whole
    // caption is escaped and the "&" shows as it stands.
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= caption.size()) return caption.toHtmlEscaped();
    // Each part is escaped on its own. "リーチ (&R)" becomes "リーチ (<u>R</u>)".
    return caption.left(amp).toHtmlEscaped() + QStringLiteral("<u>") + caption.mid(amp + 1, 1).toHtmlEscaped() +
           QStringLiteral("</u>") + caption.mid(amp + 2).toHtmlEscaped();
}
}  // namespace

LabelButton::LabelButton(const QString& caption, QWidget* parent, Look look)
    : QLabel(parent), caption_(caption), look_(look) {
    setTextFormat(Qt::RichText);
    setText(withUnderlinedAccessLetter(caption));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    QPalette pal = palette();
    if (look == Look::framed) {
        setFont(look::font(11.25, true));
        setFrameShape(QFrame::Box);
        setLineWidth(1);
        pal.setColor(QPalette::WindowText, look::kText);
    } else {
        setFont(look::font(9));
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(2);
        setAutoFillBackground(true);
        pal.setColor(QPalette::Window, look::kButtonFace);
        pal.setColor(QPalette::WindowText, look::kButtonText);
    }
    setPalette(pal);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    // The raised look sinks only when the tracker accepts the press as the start of a click.
    if (clicks_.press(event) && look_ == Look::raised) setFrameShadow(QFrame::Sunken);
    event->accept();
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clicks_.release(event, rect());
    // The frame rises again on every release. clicked() is said only when the tracker reports a
    // release that completes a click within the label's rectangle.
    if (look_ == Look::raised) setFrameShadow(QFrame::Raised);
    event->accept();
    if (click) emit clicked();
}

}  // namespace zenvale
