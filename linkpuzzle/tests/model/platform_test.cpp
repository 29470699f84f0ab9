// SPDX-License-Identifier: GPL-3.0-or-later
// The generator, the clock arithmetic and the timed pause.
#include <gtest/gtest.h>

#include <vector>

#include "platform.h"

namespace tessaro {
namespace {

std::vector<double> draws(MtRandom& random, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(random.next());
    return v;
}

TEST(Random, SeedFromNumberGivesTheSameSequenceWhateverCameBefore) {
    MtRandom a, b;
    a.seedFromClock(1234.5);
    b.seedFromClock(70000.25);
    for (int i = 0; i < 17; ++i) b.next();
    a.seedFromNumber(4711);
    b.seedFromNumber(4711);
    EXPECT_EQ(draws(a, 50), draws(b, 50));
    b.seedFromNumber(4712);
    a.seedFromNumber(4711);
    EXPECT_NE(draws(a, 50), draws(b, 50));
}

TEST(Random, ClockSeedsDifferBetweenMomentsEvenAMillisecondApart) {
    MtRandom a, b, c;
    a.seedFromClock(36000.000);
    b.seedFromClock(36000.001);
    c.seedFromClock(36000.000);
    const auto first = draws(a, 20);
    EXPECT_NE(first, draws(b, 20));
    EXPECT_EQ(first, draws(c, 20));
}

TEST(Random, ValuesStayInTheHalfOpenUnitIntervalAndSpreadEvenly) {
    MtRandom r;
    r.seedFromNumber(1);
    int buckets[10] = {};
    for (int i = 0; i < 100000; ++i) {
        const double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        ++buckets[r.below(10)];
    }
    for (int n : buckets) EXPECT_NEAR(n, 10000, 500);
}

TEST(Clock, SecondsBetweenCountsAcrossMidnight) {
    EXPECT_DOUBLE_EQ(secondsBetween(86399.5, 0.25), 0.75);
    EXPECT_DOUBLE_EQ(secondsBetween(100.0, 101.5), 1.5);
    EXPECT_DOUBLE_EQ(secondsBetween(86400.0, 0.5), 0.5);      // a start rounded up to midnight
    EXPECT_NEAR(secondsBetween(101.0, 100.6), -0.4, 1e-9);     // a start rounded up
}

// The one-second wait starts from the clock rounded to a whole second and ends when the clock has
// passed that value plus n: between n - 0.5 and n + 0.5 seconds, also across midnight.
TEST(Clock, TimedPauseEndsAfterTheWholeSecondsAlsoOverMidnight) {
    struct Case {
        double start;
        int seconds;
    };
    for (Case c : {Case{36000.2, 1}, Case{36000.7, 1}, Case{86399.2, 1}, Case{86399.7, 1},
                   Case{86398.9, 3}, Case{86399.99, 2}}) {
        FakeClock clock(c.start);
        FakePump pump(clock);
        ASSERT_TRUE(waitWholeSeconds(clock, pump, c.seconds));
        const double waited = secondsBetween(c.start, clock.secondsSinceMidnight());
        EXPECT_GE(waited, c.seconds - 0.5) << c.start;
        EXPECT_LE(waited, c.seconds + 0.5 + 0.01) << c.start;
        EXPECT_LT(clock.secondsSinceMidnight(), 86400.0);
    }
}

// A pump that never lets time pass unless told: the stop flag must end the wait.
class StoppingPump final : public EventPump {
public:
    StoppingPump(FakeClock& clock, bool& stop) : clock_(clock), stop_(stop) {}
    void pumpEvents() override {
        if (++pumps_ == 3) stop_ = true;
    }
    void waitForEvents(double) override { clock_.advance(0.1); }
    int pumps_ = 0;

private:
    FakeClock& clock_;
    bool& stop_;
};

TEST(Clock, TimedPauseStopsWhenTheProgramEnds) {
    FakeClock clock(500.0);
    bool stop = false;
    StoppingPump pump(clock, stop);
    EXPECT_FALSE(waitWholeSeconds(clock, pump, 1, &stop));
    EXPECT_EQ(pump.pumps_, 3);
    EXPECT_LT(secondsBetween(500.0, clock.secondsSinceMidnight()), 1.0);
}

}  // namespace
}  // namespace tessaro
