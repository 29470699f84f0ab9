// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "agari.h"
#include "notation.h"
#include "reference_scan.h"
#include "sort.h"

namespace zenvale {
namespace {

using test::slotsOf;

// The codes sorted into the work hand; the missing slots (3 per meld) stay empty at the end.
HandSlots work(const std::string& codes) {
    HandSlots w = slotsOf(codes);
    sortSlots(w);
    return w;
}

struct AgariCase {
    const char* hand;
    bool standard, kokusi, chiitoi;
};

TEST(Agari, TheThreeTestsOnTheCasesOfTheRules) {
    const AgariCase cases[] = {
        {"1M 2M 3M 4M 5M 6M 7M 8M 9M 東 東 東 北 北", true, false, false},
        // pair 1M tried first (twice) and failing; 5M is the pair that works
        {"1M 1M 1M 2M 3M 4M 5M 5M 6M 7M 8M 9M 9M 9M", true, false, false},
        {"1M 2M 2M 2M 2M 2P 3P 3P 4P 東 東 東 北 北", false, false, false},
        {"6M 7M 7M 7M 7M 8P 3S 3S 4S 4S 4S 中 中 中", false, false, false},
        // one pon: 11 codes and three empty slots
        {"2P 3P 4P 6S 7S 8S 南 南 南 9M 9M", true, false, false},
        {"1M 1M 3P 3P 5S 5S 7S 7S 白 白 東 東 北 北", false, false, true},
        {"1M 1M 1M 1M 3P 3P 5S 5S 7S 7S 白 白 東 東", false, false, false},
        {"2M 2M 3M 3M 4M 4M 6P 6P 7P 7P 8P 8P 北 北", true, false, true},
        {"1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北 北", false, true, false},
        {"1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北 1M", false, true, false},
        {"1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北 5M", false, false, false},
        {"1M 1M 1P 9P 1S 9S 白 發 中 東 南 西 北 北", false, false, false},  // two doubled, 9M missing
        // four melds: a lone pair
        {"5S 5S", true, false, false},
        {"5S 6S", false, false, false},
        // runs do not wrap or cross suits; honours make no runs
        {"8M 9M 1P 2M 3M 4M 5M 6M 7M 1M 1M 5S 5S 5S", false, false, false},
        {"東 南 西 1M 1M 2P 3P 4P 5S 6S 7S 7M 8M 9M", false, false, false},
        // a kind held four times: triplet plus run
        {"2M 2M 2M 2M 3M 4M 6P 7P 8P 白 白 白 中 中", true, false, false},
    };
    for (const AgariCase& c : cases) {
        const HandSlots w = work(c.hand);
        EXPECT_EQ(fnAgariChk(w), c.standard) << c.hand;
        EXPECT_EQ(fnAgariKokusiChk(w), c.kokusi) << c.hand;
        EXPECT_EQ(fnAgariTiiToituChk(w), c.chiitoi) << c.hand;
        EXPECT_EQ(test::referenceAgariChk(w), c.standard) << c.hand;
    }
}

TEST(Agari, SevenPairsAndOrphansNeverWithAMeld) {
    // The same seven pairs less three tiles: a meld leaves empty slots.
    EXPECT_FALSE(fnAgariTiiToituChk(work("1M 1M 3P 3P 5S 5S 7S 7S 白 白 東")));
    EXPECT_FALSE(fnAgariKokusiChk(work("1M 9M 1P 9P 1S 9S 白 發 中 東 南")));
}

// Random work hands, many of them complete or nearly so, judged by the fast test on counts and
// by the literal scan of the list. They must agree on every hand.
TEST(Agari, FastTestAgreesWithTheLiteralScan) {
    std::mt19937 gen(12345);
    auto rnd = [&gen](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    int wins = 0;
    for (int round = 0; round < 60000; ++round) {
        const int melds = rnd(5);
        std::vector<TileCode> v;
        // a pair, then sets, as a winning hand would be built
        const TileCode pair = TileCode::fromPos(1 + rnd(34));
        v.push_back(pair);
        v.push_back(pair);
        for (int k = 0; k < 4 - melds; ++k) {
            if (rnd(2) == 0) {
                const TileCode x = TileCode::fromPos(1 + rnd(34));
                v.insert(v.end(), {x, x, x});
            } else {
                const int suit = 1 + rnd(3), n = 1 + rnd(7);
                v.insert(v.end(), {TileCode::suited(suit, n), TileCode::suited(suit, n + 1), TileCode::suited(suit, n + 2)});
            }
        }
        // spoil some of them: change one or two tiles (near the old one half of the time)
        for (int m = rnd(3); m > 0; --m) {
            const int i = rnd(static_cast<int>(v.size()));
            if (rnd(2) == 0 && v[i].isSuited())
                v[i] = TileCode::suited(v[i].suit(), std::clamp(v[i].number() + (rnd(2) ? 1 : -1), 1, 9));
            else
                v[i] = TileCode::fromPos(1 + rnd(34));
        }
        HandSlots w{};
        for (size_t i = 0; i < v.size(); ++i) w[i + 1] = v[i];
        sortSlots(w);
        const bool fast = fnAgariChk(w);
        ASSERT_EQ(fast, test::referenceAgariChk(w)) << test::slotsText(w);
        wins += fast ? 1 : 0;
    }
    // The sample holds both answers in quantity, so the agreement means something.
    EXPECT_GT(wins, 10000);
    EXPECT_LT(wins, 50000);
}

}  // namespace
}  // namespace zenvale
