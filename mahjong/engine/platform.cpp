// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <cmath>

namespace zenvale {

double elapsedSeconds(double start, double now) {
    double d = now - start;
    // Crossing midnight: start 86390, now 5 -> -86385 + 86400 = 15 seconds.
    if (d < 0) d += kSecondsPerDay;
    return d;
}

void waitSeconds(Clock& clock, EventPump& pump, double seconds, const bool* stop) {
    const double start = clock.secondsSinceMidnight();
    for (;;) {
        // Events are pumped before stop and the time are tested, so even a wait of 0 seconds runs
        // pending events once.
        pump.pumpEvents();
        if (stop && *stop) return;
        const double passed = elapsedSeconds(start, clock.secondsSinceMidnight());
        if (passed >= seconds) return;
        // The wait is capped at the time still left, so the loop ends on time even with no events.
        pump.waitForEvents(seconds - passed);
    }
}

void MtRandom::seed(std::uint32_t s) {
    state_[0] = s;
    // The usual Mersenne Twister seeding; pos_ = kN makes the first word() refill.
    for (int i = 1; i < kN; ++i) state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    pos_ = kN;
}

void MtRandom::seedFromClock(double secondsSinceMidnight) {
    // Millisecond resolution mixed through seed_seq so neighbouring times give unrelated streams;
    // the state is filled from the sequence as std::mt19937::seed(seq) fills it.
    const auto ms = static_cast<std::uint32_t>(std::llround(secondsSinceMidnight * 1000.0));
    std::seed_seq seq{ms, 0x5a656e76u};
    seq.generate(state_.begin(), state_.end());
    // A state with only the top bit of word 0 ignored and all else zero would twist into zeros
    // forever, so the top bit is set.
    bool zero = (state_[0] & 0x80000000u) == 0;
    for (int i = 1; i < kN && zero; ++i) zero = state_[i] == 0;
    if (zero) state_[0] = 0x80000000u;
    pos_ = kN;
}

void MtRandom::refill() {
    constexpr int kM = 397;
    constexpr std::uint32_t kUpper = 0x80000000u, kLower = 0x7fffffffu, kMatrix = 0x9908b0dfu;
    auto twist = [&](int i, int next, int far) {
        const std::uint32_t y = (state_[i] & kUpper) | (state_[next] & kLower);
        state_[i] = state_[far] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    };
    // Three loops keep the next and far indices in range without a modulo at each step; the
    // tempering then fills out_.
    for (int i = 0; i < kN - kM; ++i) twist(i, i + 1, i + kM);
    for (int i = kN - kM; i < kN - 1; ++i) twist(i, i + 1, i + kM - kN);
    twist(kN - 1, 0, kM - 1);
    for (int i = 0; i < kN; ++i) {
        std::uint32_t y = state_[i];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        out_[i] = y;
    }
    pos_ = 0;
}

double MtRandom::next() {
    // 53 random bits: the largest value is 1 - 2^-53, never 1.
    const std::uint64_t a = word() >> 5;  // 27 bits
    const std::uint64_t b = word() >> 6;  // 26 bits
    // 27 + 26 bits form a 53-bit integer, which is scaled by 2^-53 into [0, 1).
    return static_cast<double>((a << 26) | b) * (1.0 / 9007199254740992.0);
}

void FakeClock::advance(double seconds) {
    // fmod keeps the time within one day, and a negative step wraps back from the day's end.
    now_ = std::fmod(now_ + seconds, kSecondsPerDay);
    if (now_ < 0) now_ += kSecondsPerDay;
}

void FakePump::waitForEvents(double maxSeconds) {
    ++pumps_;
    // The fake clock jumps by the full wait, so waitSeconds on FakeClock ends after one wait;
    // pumps_ counts the waits.
    clock_.advance(maxSeconds);
}

}  // namespace zenvale
