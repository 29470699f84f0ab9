// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services Tessaro takes from its host: the time of day, the random generator, the event pump
// and the two modal dialogs. The program passes Qt-backed ones (app/qt_platform.h); tests pass
// the fakes declared here, so that every pause returns at once and every deal is reproducible.

#include <cstdint>
#include <random>
#include <string>

namespace tessaro {

constexpr double kSecondsPerDay = 86400.0;

// Seconds since midnight as a real number, with a resolution well below one second.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
};

// Seconds from `start` to `now` on a clock that wraps at midnight. A `start` slightly ahead of
// `now` (a rounded start time) gives a small negative value, not almost a whole day.
double secondsBetween(double start, double now);

// A clock that moves only when told to. It wraps at midnight like the real one.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double start = 36000.0) : now_(start) {}
    double secondsSinceMidnight() override { return now_; }
    void advance(double seconds);

private:
    double now_;
};

// Handles pending window events. `waitForEvents` blocks until at least one event has arrived or
// `maxSeconds` have passed; it never spins, so a window waiting for the player uses no CPU.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pumpEvents() = 0;
    virtual void waitForEvents(double maxSeconds) = 0;
};

// An event pump without windows: a wait moves the fake clock on by the time asked for.
class FakePump final : public EventPump {
public:
    explicit FakePump(FakeClock& clock) : clock_(clock) {}
    void pumpEvents() override {}
    void waitForEvents(double maxSeconds) override { clock_.advance(maxSeconds); }

private:
    FakeClock& clock_;
};

// The timed pause of the countdown: takes the clock rounded to a whole second and pumps events
// until the clock has passed that value plus `seconds`, also across midnight. Returns early,
// with false, as soon as `*stop` is true (the program is ending).
bool waitWholeSeconds(Clock& clock, EventPump& pump, int seconds, const bool* stop = nullptr);

// Uniform values in [0, 1); callers scale them as Int(value * n) + k.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // Int(next() * n): a whole number 0..n-1.
    int below(int n);
};

// The program's generator: a 32-bit Mersenne Twister with our own conversion to [0, 1), so the
// same game number gives the same deal on every build and every machine.
class MtRandom final : public Random {
public:
    MtRandom() : gen_(5489u) {}
    // Once per run: two runs started at different moments draw different sequences.
    void seedFromClock(double secondsSinceMidnight);
    // Before each deal: every later value depends on `number` alone.
    void seedFromNumber(int number);
    double next() override;

private:
    std::mt19937 gen_;
};

// The modal dialogs. `confirm` asks OK or Cancel; `inform` tells something with OK alone;
// `askText` returns the text typed, or the empty text when cancelled. Messages and prompts may
// hold line breaks ("\r" or "\n").
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual bool confirm(const std::string& message, const std::string& title) = 0;
    virtual void inform(const std::string& message, const std::string& title) = 0;
    virtual std::string askText(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) = 0;
};

}  // namespace tessaro
