#include "platform.h"

#include <cmath>

namespace zenvale {

double elapsedSeconds(double start, double now) {
    double d = now - start;
    if (d < 0) d += kSecondsPerDay;
    return d;
}

void waitSeconds(Clock& clock, EventPump& pump, double seconds, const bool* stop) {
    const double start = clock.secondsSinceMidnight();
    for (;;) {
        pump.pumpEvents();
        if (stop && *stop) return;
        const double passed = elapsedSeconds(start, clock.secondsSinceMidnight());
        if (passed >= seconds) return;
        pump.waitForEvents(seconds - passed);
    }
}

void MtRandom::seedFromClock(double secondsSinceMidnight) {
    // Millisecond resolution mixed through seed_seq so neighbouring times give unrelated streams.
    const auto ms = static_cast<std::uint32_t>(std::llround(secondsSinceMidnight * 1000.0));
    std::seed_seq seq{ms, 0x5a656e76u};
    gen_.seed(seq);
}

double MtRandom::next() {
    // 53 random bits: the largest value is 1 - 2^-53, never 1.
    const std::uint64_t a = gen_() >> 5;  // 27 bits
    const std::uint64_t b = gen_() >> 6;  // 26 bits
    return static_cast<double>((a << 26) | b) * (1.0 / 9007199254740992.0);
}

void FakeClock::advance(double seconds) {
    now_ = std::fmod(now_ + seconds, kSecondsPerDay);
    if (now_ < 0) now_ += kSecondsPerDay;
}

void FakePump::waitForEvents(double maxSeconds) {
    ++pumps_;
    clock_.advance(maxSeconds);
}

}  // namespace zenvale
