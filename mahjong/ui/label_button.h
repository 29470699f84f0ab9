// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that acts as a button: a left press and release on it says clicked(). It comes in two
// looks: framed, white bold text in a thin white frame on the felt (the windows' "戻る" and the
// score window's OK), and raised, black text on a grey raised panel that sinks while pressed
// (the bottom bar of the table window). A caption may carry an access letter after "&", shown
// underlined.

#include <QLabel>

#include "click_tracker.h"

namespace zenvale {

class LabelButton : public QLabel {
    Q_OBJECT
public:
    enum class Look { framed, raised };

    LabelButton(const QString& caption, QWidget* parent, Look look = Look::framed);

    QString caption() const { return caption_; }
    Look look() const { return look_; }
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    Look look_;
    ClickTracker clicks_;
};

}  // namespace zenvale
