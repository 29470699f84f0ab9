// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services the engine takes from its host: a clock, a random generator and an event pump.
// The program passes Qt-backed ones; tests and the simulator pass the fakes below, so that
// every timed pause returns at once and every deal is reproducible.

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace zenvale {

constexpr double kSecondsPerDay = 86400.0;

// Seconds since midnight, with a resolution well below one second.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
};

// Seconds from `start` to `now` on a clock that wraps at midnight.
double elapsedSeconds(double start, double now);

// Processes pending window events. `waitForEvents` blocks until at least one event arrived or
// `maxSeconds` passed; it never spins, so a program waiting for a click uses no CPU.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void pumpEvents() = 0;
    virtual void waitForEvents(double maxSeconds) = 0;
};

// Pumps events until `seconds` have passed on `clock`, also across midnight, or until `stop`
// turns true (the hand was abandoned).
void waitSeconds(Clock& clock, EventPump& pump, double seconds, const bool* stop = nullptr);

// Uniform values in [0, 1). Callers scale them as Int(value * n) + k.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // Seeds from the time of day, once per run of the program. Generators that replay a fixed
    // sequence (the test doubles below) keep it.
    virtual void seedFromClock(double /*secondsSinceMidnight*/) {}
};

// The program's generator: a 32-bit Mersenne Twister with our own conversion to [0, 1), so the
// same seed gives the same sequence on every build. The words are those of std::mt19937 for the
// same seed; they are made 624 at a time and tempered together, which is cheaper than one by one.
class MtRandom final : public Random {
public:
    explicit MtRandom(std::uint32_t seed = 5489u) { this->seed(seed); }
    void seed(std::uint32_t s);
    // Seeds from the time of day; two runs started at different moments get different sequences.
    void seedFromClock(double secondsSinceMidnight) override;
    double next() override;

private:
    static constexpr int kN = 624;
    std::uint32_t word() {
        if (pos_ == kN) refill();
        return out_[pos_++];
    }
    void refill();  // the next 624 states, and their tempered words in out_

    std::array<std::uint32_t, kN> state_{};
    std::array<std::uint32_t, kN> out_{};
    int pos_ = kN;
};

// A generator that always returns the same value (0 by default).
class ConstantRandom final : public Random {
public:
    explicit ConstantRandom(double value = 0.0) : value_(value) {}
    double next() override { return value_; }

private:
    double value_;
};

// Returns the scripted values in order, then `fallback` for ever.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values, double fallback = 0.0)
        : values_(std::move(values)), fallback_(fallback) {}
    double next() override { return pos_ < values_.size() ? values_[pos_++] : fallback_; }
    std::size_t used() const { return pos_; }

private:
    std::vector<double> values_;
    std::size_t pos_ = 0;
    double fallback_;
};

// A clock that only moves when told to, or when a pump waits on it. Wraps at midnight.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double start = 36000.0) : now_(start) {}
    double secondsSinceMidnight() override { return now_; }
    void advance(double seconds);

private:
    double now_;
};

// An event pump without windows: waiting advances the fake clock by the time asked for.
class FakePump final : public EventPump {
public:
    explicit FakePump(FakeClock& clock) : clock_(clock) {}
    void pumpEvents() override { ++pumps_; }
    void waitForEvents(double maxSeconds) override;
    long pumps() const { return pumps_; }

private:
    FakeClock& clock_;
    long pumps_ = 0;
};

}  // namespace zenvale
