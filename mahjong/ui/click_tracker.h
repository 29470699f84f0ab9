// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a click from a mere press: a click is a left press and a left release on the same
// widget, the release still inside it. A press dragged off the widget and let go elsewhere is
// no click.

#include <QMouseEvent>
#include <QRect>

namespace zenvale {

class ClickTracker {
public:
    // A button went down on the widget; returns whether it may start a click.
    bool press(const QMouseEvent* event) {
        pressed_ = event->button() == Qt::LeftButton;
        return pressed_;
    }
    // A button came up; returns whether it ends a click on the widget whose rectangle is `area`.
    bool release(const QMouseEvent* event, const QRect& area) {
        const bool click = pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

}  // namespace zenvale
