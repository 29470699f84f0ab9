#pragma once
// A framed text label that acts as a button: a left click on it says clicked. The windows use it
// for their "OK" labels. A release of the left button over the label counts; a hidden label takes
// no clicks.

#include <QLabel>

namespace zenvale {

class LabelButton : public QLabel {
    Q_OBJECT
public:
    explicit LabelButton(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zenvale
