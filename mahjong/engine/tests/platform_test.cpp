// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform.h"

namespace zenvale {
namespace {

// Draws n values in order so that two generators can be compared as whole sequences; vector
// equality compares the doubles exactly.
std::vector<double> firstValues(MtRandom& r, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(r.next());
    return v;
}

TEST(RandomTest, SameSeedGivesSameSequenceAndValuesStayInUnitInterval) {
    MtRandom a(1234), b(1234);
    const auto va = firstValues(a, 1000);
    EXPECT_EQ(va, firstValues(b, 1000));
    for (double x : va) {
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

// The reference seeding below rounds the clock to whole milliseconds, so these two moments give
// seeds 43200125 and 43200126, one millisecond apart.
TEST(RandomTest, ClockSeedsOfDifferentMomentsDiffer) {
    MtRandom a, b;
    a.seedFromClock(43200.125);
    b.seedFromClock(43200.126);
    EXPECT_NE(firstValues(a, 8), firstValues(b, 8));
}

TEST(RandomTest, SequenceIsPinnedAcrossBuilds) {
    // The conversion is ours, so these digits hold on every compiler and library.
    MtRandom r(5489u);
    EXPECT_NEAR(r.next(), 0.8147236863931789, 1e-15);
}

// The same conversion over std::mt19937: the generator's own block-wise Mersenne Twister must
// give exactly its words, over several blocks of 624 and after either kind of seeding.
std::vector<double> referenceValues(std::mt19937& g, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {
        // The first word keeps its top 27 bits and the second its top 26; joined, they make a
        // 53-bit integer, and multiplying by 2^-53 maps it into [0, 1). The largest value is (2^53
        // - 1) / 2^53, which is why the interval test above can demand strictly less than 1.
        const std::uint64_t a = g() >> 5;
        const std::uint64_t b = g() >> 6;
        v.push_back(static_cast<double>((a << 26) | b) * (1.0 / 9007199254740992.0));
    }
    return v;
}

TEST(RandomTest, WordsAreThoseOfStdMt19937) {
    // 1000 values take 2000 words, more than three blocks of 624, so block refills are crossed
    // several times.
    for (std::uint32_t seed : {0u, 1u, 5489u, 4294967295u}) {
        SCOPED_TRACE(seed);
        MtRandom r(seed);
        std::mt19937 g(seed);
        EXPECT_EQ(firstValues(r, 1000), referenceValues(g, 1000));
        // Reseeding happens partway through a block; for seed 4294967295 the unsigned sum wraps to
        // 6.
        r.seed(seed + 7);
        g.seed(seed + 7);
        EXPECT_EQ(firstValues(r, 700), referenceValues(g, 700));
    }
    for (double clock : {0.0, 43200.125, 86399.999}) {
        SCOPED_TRACE(clock);
        MtRandom r(99);
        r.next();  // a half-used block must not leak into the new sequence
        r.seedFromClock(clock);
        // The seed sequence is built from the clock in milliseconds (86399.999 gives 86399999) and
        // a fixed second word.
        std::seed_seq seq{static_cast<std::uint32_t>(std::llround(clock * 1000.0)), 0x5a656e76u};
        std::mt19937 g(seq);
        EXPECT_EQ(firstValues(r, 700), referenceValues(g, 700));
    }
}

TEST(RandomTest, ScriptedValuesThenFallback) {
    // The scripted values are returned first, then the fallback for every later call; used()
    // counts only the scripted values consumed, so it stays at 2 after three draws.
    ScriptedRandom r({0.5, 0.25}, 0.75);
    EXPECT_EQ(r.next(), 0.5);
    EXPECT_EQ(r.next(), 0.25);
    EXPECT_EQ(r.next(), 0.75);
    EXPECT_EQ(r.used(), 2u);
}

TEST(WaitTest, ElapsedWrapsAtMidnight) {
    // The first call crosses midnight: 0.5 seconds to the end of the day plus 0.5 after it gives
    // 1.0.
    EXPECT_DOUBLE_EQ(elapsedSeconds(86399.5, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(elapsedSeconds(10.0, 12.5), 2.5);
}

TEST(WaitTest, WaitStartedJustBeforeMidnightEndsAfterTheGivenSeconds) {
    // The pump is given the same fake clock, and the test expects the clock to have moved past
    // midnight: 86399 plus 2 seconds ends at 1.0.
    FakeClock clock(86399.0);
    FakePump pump(clock);
    waitSeconds(clock, pump, 2.0);
    EXPECT_NEAR(clock.secondsSinceMidnight(), 1.0, 1e-9);
}

TEST(WaitTest, WaitEndsEarlyWhenStopped) {
    FakeClock clock(100.0);
    FakePump pump(clock);
    // The stop flag is already set, so the wait returns before the clock advances at all.
    bool stop = true;
    waitSeconds(clock, pump, 5.0, &stop);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 100.0);
}

}  // namespace
}  // namespace zenvale
