#include <gtest/gtest.h>

#include <vector>

#include "platform.h"

namespace zenvale {
namespace {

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

TEST(RandomTest, ScriptedValuesThenFallback) {
    ScriptedRandom r({0.5, 0.25}, 0.75);
    EXPECT_EQ(r.next(), 0.5);
    EXPECT_EQ(r.next(), 0.25);
    EXPECT_EQ(r.next(), 0.75);
    EXPECT_EQ(r.used(), 2u);
}

TEST(WaitTest, ElapsedWrapsAtMidnight) {
    EXPECT_DOUBLE_EQ(elapsedSeconds(86399.5, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(elapsedSeconds(10.0, 12.5), 2.5);
}

TEST(WaitTest, WaitStartedJustBeforeMidnightEndsAfterTheGivenSeconds) {
    FakeClock clock(86399.0);
    FakePump pump(clock);
    waitSeconds(clock, pump, 2.0);
    EXPECT_NEAR(clock.secondsSinceMidnight(), 1.0, 1e-9);
}

TEST(WaitTest, WaitEndsEarlyWhenStopped) {
    FakeClock clock(100.0);
    FakePump pump(clock);
    bool stop = true;
    waitSeconds(clock, pump, 5.0, &stop);
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), 100.0);
}

}  // namespace
}  // namespace zenvale
