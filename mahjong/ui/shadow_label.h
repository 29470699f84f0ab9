// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text label with a shadow: the text is drawn twice, first in the shadow colour a little
// offset, then in the text colour in front. It only shows; mouse events pass through it to what
// lies below.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace zenvale {

class ShadowLabel : public QWidget {
    Q_OBJECT
public:
    explicit ShadowLabel(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& c);
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& c);
    // Offset of the shadow from the text, in logical pixels (right and down are positive).
    QPoint shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(QPoint offset);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment a);
    // Long texts break at blanks when set.
    void setWordWrap(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor textColor_{255, 255, 255};
    QColor shadowColor_{0, 0, 0};
    QPoint shadowOffset_{1, 1};
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
};

}  // namespace zenvale
