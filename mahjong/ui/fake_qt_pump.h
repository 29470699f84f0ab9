// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event pump for window tests, screenshots and benchmarks: it handles the pending Qt events
// and, instead of sleeping, moves a fake clock on by the time asked for, so timed pauses pass at
// once. Before every wait it calls `beforeWait`, where a test or a scripted player acts as the
// human would (a click, a key) with the windows as they are then.

#include <QCoreApplication>
#include <functional>

#include "platform.h"

namespace zenvale {

class FakeClockQtPump final : public EventPump {
public:
    explicit FakeClockQtPump(FakeClock& clock) : clock_(clock) {}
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

}  // namespace zenvale
