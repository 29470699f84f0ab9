// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt-backed platform services of Tessaro: the time of day, an event pump that blocks in the event
// loop instead of spinning, and the two modal dialogs.

#include <QString>
#include <string>

#include "platform.h"

class QWidget;

namespace tessaro {

class QtClock final : public Clock {
public:
    double secondsSinceMidnight() override;
};

// pumpEvents handles what is pending; waitForEvents sleeps in the event loop until an event
// arrives or the time is up, so a countdown costs no CPU.
class QtPump final : public EventPump {
public:
    void pumpEvents() override;
    void waitForEvents(double maxSeconds) override;
};

class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // OK and Cancel with a question mark, Cancel the default button.
    bool confirm(const std::string& message, const std::string& title) override;
    // A warning with OK.
    void inform(const std::string& message, const std::string& title) override;
    // A one-line input dialog; the empty text when cancelled.
    std::string askText(const std::string& prompt, const std::string& title,
                        const std::string& defaultText) override;

private:
    QWidget* parent_;
};

// "\r\n" and "\r" line breaks as Qt shows them.
QString qtLineBreaks(const std::string& text);

}  // namespace tessaro
