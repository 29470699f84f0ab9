// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event pump for screenshots and window tests: it handles the pending Qt events and, instead
// of sleeping, moves a fake clock on by the time asked for, so a countdown passes at once.

#include <QCoreApplication>
#include <functional>

#include "platform.h"

namespace tessaro {

class FakeClockQtPump final : public EventPump {
public:
    explicit FakeClockQtPump(FakeClock& clock) : clock_(clock) {}
    // Called before every wait, with the game's screen already shown.
    std::function<void()> beforeWait;

    void pumpEvents() override { QCoreApplication::processEvents(); }
    void waitForEvents(double maxSeconds) override {
        if (beforeWait) beforeWait();
        QCoreApplication::processEvents();
        clock_.advance(maxSeconds);
    }

private:
    FakeClock& clock_;
};

}  // namespace tessaro
