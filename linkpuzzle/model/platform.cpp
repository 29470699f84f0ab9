// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <cmath>

namespace tessaro {

double secondsBetween(double start, double now) {
    double d = now - start;
    if (d < -kSecondsPerDay / 2) d += kSecondsPerDay;  // the clock passed midnight
    if (d > kSecondsPerDay / 2) d -= kSecondsPerDay;   // a start rounded up to midnight
    return d;
}

void FakeClock::advance(double seconds) {
    now_ = std::fmod(now_ + seconds, kSecondsPerDay);
    if (now_ < 0) now_ += kSecondsPerDay;
}

bool waitWholeSeconds(Clock& clock, EventPump& pump, int seconds, const bool* stop) {
    const double start = std::round(clock.secondsSinceMidnight());
    for (;;) {
        pump.pumpEvents();
        if (stop && *stop) return false;
        const double passed = secondsBetween(start, clock.secondsSinceMidnight());
        if (passed > seconds) return true;
        // Wake a hair after the moment the wait ends; an early event only loops once more.
        pump.waitForEvents(seconds - passed + 0.001);
    }
}

int Random::below(int n) {
    return static_cast<int>(next() * n);
}

void MtRandom::seedFromClock(double secondsSinceMidnight) {
    const auto ms = static_cast<std::uint32_t>(std::llround(secondsSinceMidnight * 1000.0));
    std::seed_seq seq{ms, 0x54657373u};
    gen_.seed(seq);
}

void MtRandom::seedFromNumber(int number) {
    // Reset to a fixed state first, then mix in the number: the state depends on it alone.
    gen_.seed(5489u);
    std::seed_seq seq{static_cast<std::uint32_t>(number), 0x61726f00u};
    gen_.seed(seq);
}

double MtRandom::next() {
    // One 32-bit draw scaled by 2^-32: exact in a double, the largest value is 1 - 2^-32.
    return static_cast<double>(gen_()) * (1.0 / 4294967296.0);
}

}  // namespace tessaro
