// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "agari.h"
#include "notation.h"
#include "reference_scan.h"
#include "headless_view.h"
#include "sort.h"
#include "table.h"
#include "tenpai.h"

namespace zenvale {
namespace {

using test::slotsOf;
using test::textOf;

// The winning tiles of a seat holding these tiles as its sorted hand (no call when 13 tiles).
std::string waitsOf(const std::string& codes) {
    HandSlots h = slotsOf(codes);
    sortSlots(h);
    WaitList out;
    tenpaiWaits(h, h[13], out);
    return textOf(out);
}

TEST(Tenpai, WaitListsInTheirOrder) {
    struct Case {
        const char* hand;
        const char* waits;
    };
    const Case cases[] = {
        {"1M 1M 1M 2M 3M 4M 5M 6M 7M 8M 9M 9M 9M", "1M 2M 3M 4M 5M 6M 7M 8M 9M"},
        {"2M 3M 4M 5M 6M 7M 8M 2P 2P 3P 3P 4P 4P", "2M 5M 8M"},
        // "1M" listed although all four copies are held
        {"1M 1M 1M 1M 2M 3M 4M 5P 5P 5P 東 東 東", "1M 4M"},
        // "北" twice: four-sets form, then seven pairs
        {"1M 1M 2M 2M 3M 3M 4P 4P 5P 5P 6P 6P 北", "北 北"},
        // a triplet among the pairs: no seven-pairs entry (and no four-sets wait)
        {"1M 1M 1M 3P 3P 5S 5S 7S 7S 白 白 東 北", ""},
        {"1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北", "1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北"},
        {"1M 1M 1P 9P 1S 9S 白 發 中 東 南 西 北", "9M"},
        {"5M 1M 1P 9P 1S 9S 白 發 中 東 南 西 北", ""},
        // seven pairs with the single in the middle
        {"2M 2M 4M 4M 6M 8P 8P 3S 3S 白 白 北 北", "6M"},
        // honour pair waits and a closed wait
        {"1P 2P 3P 4S 5S 6S 7M 8M 9M 東 東 南 南", "東 南"},
        {"1P 2P 3P 4S 5S 6S 7M 7M 7M 2S 4S 白 白", "3S"},
        // no tile of a suit in the hand: nothing there is tried
        {"1M 4M 7M 1P 4P 7P 1S 4S 7S 東 南 西 北", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(waitsOf(c.hand), c.waits) << c.hand;
}

TEST(Tenpai, AfterAPonOnlyTheFourSetsWaitsAreFound) {
    // 10 tiles after a pon and its discard; lstHaiPai holds 10 entries, so entry 12 is empty.
    HandSlots h = slotsOf("2M 2M 3M 3M 4M 4M 6P 6P 北 北");
    WaitList out;
    tenpaiWaits(h, TileCode(), out);
    EXPECT_EQ(textOf(out), "6P 北");
}

TEST(Tenpai, SeatLabelsAndFlag) {
    FakeClock clock;
    SilentView view(clock);
    ConstantRandom rnd;
    Table t(view, rnd, clock);
    const struct {
        int seat;
        const char* hand;
        bool tenpai;
    } cases[] = {{1, "1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北", true}, {3, "1M 4M 7M 1P 4P 7P 1S 4S 7S 東 南 西 北", false}};
    for (const auto& c : cases) {
        t.st.sTehai[c.seat] = slotsOf(c.hand);
        sortSlots(t.st.sTehai[c.seat]);
        t.st.lstHaiPai[c.seat] = test::listOf<14>(c.hand);
        fnTenpaiChk(t, c.seat);
        EXPECT_EQ(t.st.bTenpai[c.seat], c.tenpai);
    }
    EXPECT_EQ(t.st.lstTenpaiChk[1].size(), 13);
}

// The four-sets waits found on counts equal those found by putting every marked candidate into
// slot 14 and running the literal scan, in table order.
TEST(Tenpai, FourSetsWaitsAgreeWithTheLiteralScan) {
    std::mt19937 gen(777);
    auto rnd = [&gen](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    int tenpaiHands = 0;
    for (int round = 0; round < 20000; ++round) {
        const int melds = rnd(5);
        std::vector<TileCode> v;
        const TileCode pair = TileCode::fromPos(1 + rnd(34));
        v.insert(v.end(), {pair, pair});
        for (int k = 0; k < 4 - melds; ++k) {
            const int suit = 1 + rnd(3), n = 1 + rnd(7);
            if (rnd(3) == 0) {
                const TileCode x = TileCode::fromPos(1 + rnd(34));
                v.insert(v.end(), {x, x, x});
            } else {
                v.insert(v.end(), {TileCode::suited(suit, n), TileCode::suited(suit, n + 1), TileCode::suited(suit, n + 2)});
            }
        }
        v.erase(v.begin() + rnd(static_cast<int>(v.size())));  // 13 - 3k tiles
        if (rnd(3) == 0) v[rnd(static_cast<int>(v.size()))] = TileCode::fromPos(1 + rnd(34));
        HandSlots h{};
        for (size_t i = 0; i < v.size(); ++i) h[i + 1] = v[i];
        sortSlots(h);

        WaitList fast;
        tenpaiChkWork(h, fast);
        std::array<bool, kKinds + 1> need{};
        for (int i = 1; i <= 13; ++i) fnChkNeedWork(need, h[i]);
        WaitList ref;
        for (int p = 1; p <= 34; ++p) {
            if (!need[p]) continue;
            HandSlots w = h;
            w[14] = TileCode::fromPos(p);
            sortSlots(w);
            if (test::referenceAgariChk(w)) ref.push_back(TileCode::fromPos(p));
        }
        ASSERT_EQ(textOf(fast), textOf(ref)) << test::slotsText(h);
        tenpaiHands += fast.empty() ? 0 : 1;
    }
    EXPECT_GT(tenpaiHands, 5000);
}

TEST(Tenpai, CandidateMarking) {
    std::array<bool, kKinds + 1> need{};
    for (const char* c : {"1M", "9P", "5S", "東"}) fnChkNeedWork(need, TileCode::parse(c));
    fnChkNeedWork(need, TileCode());  // an empty slot marks nothing
    std::string marked;
    for (int p = 1; p <= 34; ++p)
        if (need[p]) marked += TileCode::fromPos(p).str() + " ";
    EXPECT_EQ(marked, "1M 2M 8P 9P 4S 5S 6S 東 ");
}

}  // namespace
}  // namespace zenvale
