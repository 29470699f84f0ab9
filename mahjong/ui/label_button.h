// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bordered label that acts as a button: white bold text on the felt, clicked by the left
// mouse button. The windows' "戻る" is one.

#include <QLabel>

namespace zenvale {

class LabelButton : public QLabel {
    Q_OBJECT
public:
    LabelButton(const QString& text, QWidget* parent);

    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace zenvale
