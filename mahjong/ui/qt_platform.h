// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zenvale's platform layer on Qt: the wall clock, an event pump that blocks instead of spinning,
// and the two modal dialogs the game asks its questions with.

#include <QString>
#include <QTimer>
#include <memory>

#include "platform.h"

class QInputDialog;
class QWidget;

namespace zenvale {

// Seconds since local midnight, millisecond resolution.
class QtClock final : public Clock {
public:
    double secondsSinceMidnight() override;
};

// Pumps the Qt event queue. waitForEvents sleeps in the event loop until something happens
// (a click, a key, a timer) or the time runs out; a waiting game uses no CPU.
class QtEventPump final : public EventPump {
public:
    QtEventPump();
    void pumpEvents() override;
    void waitForEvents(double maxSeconds) override;

private:
    QTimer wakeUp_;
};

// A modal OK/Cancel box with a question mark and Cancel as the default button.
// Returns true when OK was pressed.
bool confirm(QWidget* parent, const QString& message, const QString& title);

// A modal one-line input dialog. The prompt may hold line breaks ("\r", "\n" or "\r\n").
// Returns the text typed, or the empty text when the dialog was cancelled or closed.
QString askText(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText);

// askText for the player's name: the line takes at most 5 full-width or 10 half-width
// characters (name_width.h); a longer default is shown cut to that length.
QString askName(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText);

// The dialog askText shows, built but not shown (for pictures of it).
std::unique_ptr<QInputDialog> makeTextDialog(QWidget* parent, const QString& prompt, const QString& title,
                                             const QString& defaultText);
// The dialog askName shows, built but not shown.
std::unique_ptr<QInputDialog> makeNameDialog(QWidget* parent, const QString& prompt, const QString& title,
                                             const QString& defaultText);

}  // namespace zenvale
