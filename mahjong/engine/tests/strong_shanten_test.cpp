// SPDX-License-Identifier: GPL-3.0-or-later
// Shanten and outs of the stronger players: known hands, and random hands against a plain search
// over the whole hand that shares nothing with the suit-by-suit table.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "notation.h"
#include "strong/shanten.h"

namespace zenvale {
namespace {

using strong::Counts;

Counts countsOf(const std::string& text) {
    Counts c{};
    for (TileCode t : test::tilesOf(text)) ++c[t.index()];
    return c;
}

// Four sets and a pair, searched over all 34 kinds at once.
struct PlainSearch {
    Counts c{};
    int melds = 0;
    int best = 8;
    void run(int i, int m, int t, int p) {
        while (i < kKinds && c[i] == 0) ++i;
        if (i == kKinds) {
            const int sets = m + melds;
            if (sets <= 4) best = std::min(best, 8 - 2 * sets - std::min(t, 4 - sets) - p);
            return;
        }
        const bool suited = i < 27;
        const int n = i % 9;
        if (c[i] >= 3) {
            c[i] -= 3;
            run(i, m + 1, t, p);
            c[i] += 3;
        }
        if (suited && n <= 6 && c[i + 1] && c[i + 2]) {
            --c[i], --c[i + 1], --c[i + 2];
            run(i, m + 1, t, p);
            ++c[i], ++c[i + 1], ++c[i + 2];
        }
        if (c[i] >= 2) {
            c[i] -= 2;
            if (p == 0) run(i, m, t, 1);
            run(i, m, t + 1, p);
            c[i] += 2;
        }
        if (suited && n <= 7 && c[i + 1]) {
            --c[i], --c[i + 1];
            run(i, m, t + 1, p);
            ++c[i], ++c[i + 1];
        }
        if (suited && n <= 6 && c[i + 2]) {
            --c[i], --c[i + 2];
            run(i, m, t + 1, p);
            ++c[i], ++c[i + 2];
        }
        --c[i];
        run(i, m, t, p);
        ++c[i];
    }
};

int plainShanten(const Counts& hand, int melds) {
    PlainSearch s;
    s.c = hand;
    s.melds = melds;
    s.run(0, 0, 0, 0);
    int best = s.best;
    if (melds == 0) best = std::min({best, strong::pairsShanten(hand), strong::orphansShanten(hand)});
    return best;
}

struct ShantenCase {
    const char* name;
    const char* hand;
    int melds;
    int shanten;
};

inline void PrintTo(const ShantenCase& c, std::ostream* os) { *os << c.name; }

class KnownShanten : public ::testing::TestWithParam<ShantenCase> {};

TEST_P(KnownShanten, MatchesTheHand) {
    const ShantenCase& c = GetParam();
    EXPECT_EQ(strong::shanten(countsOf(c.hand), c.melds), c.shanten);
    EXPECT_EQ(strong::Shape(countsOf(c.hand), c.melds).shanten(), c.shanten);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, KnownShanten,
    ::testing::Values(ShantenCase{"complete", "1M 2M 3M 4P 5P 6P 7S 8S 9S 東 東 東 南 南", 0, -1},
                      ShantenCase{"two_pairs_wait", "1M 2M 3M 4P 5P 6P 7S 8S 9S 東 東 南 南", 0, 0},
                      ShantenCase{"seven_pairs_waiting", "1M 1M 3M 3M 5P 5P 7P 7P 2S 2S 東 東 白", 0, 0},
                      ShantenCase{"thirteen_orphans_waiting", "1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北", 0, 0},
                      ShantenCase{"thirteen_orphans_with_pair", "1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 西 北", 0, -1},
                      ShantenCase{"three_away", "1M 2M 3M 4P 5P 7S 8S 東 東 南 西 北 白", 0, 3},
                      ShantenCase{"open_hand_waiting", "2M 3M 5P 5P", 3, 0},
                      ShantenCase{"open_hand_one_away", "2M 3M 5P 7S", 3, 1},
                      ShantenCase{"four_of_a_kind_is_one_pair", "1M 1M 1M 1M 3P 3P 5S 5S 7S 7S 白 白 發", 0, 2}));

// Random hands of 13 or 14 tiles less three per meld: the table agrees with the plain search,
// for the hand itself and for every hand one tile longer or shorter.
TEST(ShantenTable, AgreesWithThePlainSearchOnRandomHands) {
    std::mt19937 gen(20261213);
    std::vector<int> wall;
    for (int k = 0; k < kKinds; ++k)
        for (int n = 0; n < 4; ++n) wall.push_back(k);
    for (int round = 0; round < 600; ++round) {
        std::shuffle(wall.begin(), wall.end(), gen);
        const int melds = static_cast<int>(gen() % 4);
        const int size = 13 - 3 * melds + static_cast<int>(gen() % 2);
        // Now and then a hand of one suit, where the table does the most.
        const bool oneSuit = round % 3 == 0;
        Counts hand{};
        int taken = 0;
        for (int k : wall) {
            if (taken == size) break;
            if (oneSuit && k >= 9) continue;
            ++hand[k];
            ++taken;
        }
        ASSERT_EQ(strong::shanten(hand, melds), plainShanten(hand, melds)) << round;
        const strong::Shape shape(hand, melds);
        for (int k = 0; k < kKinds; ++k) {
            Counts more = hand;
            if (more[k] < 4) {
                ++more[k];
                ASSERT_EQ(shape.shantenWith(k, +1), plainShanten(more, melds)) << round << " +" << k;
            }
            Counts less = hand;
            if (less[k] > 0) {
                --less[k];
                ASSERT_EQ(shape.shantenWith(k, -1), plainShanten(less, melds)) << round << " -" << k;
            }
        }
    }
}

TEST(Outs, CountUnseenCopiesOfEveryImprovingTile) {
    // Three sets and the pair of 白 beside 4P 5P: the hand waits on 3P and 6P.
    const Counts hand = countsOf("1M 2M 3M 4P 5P 7S 8S 9S 2S 3S 4S 白 白");
    Counts visible = hand;
    visible[TileCode::parse("3P").index()] += 2;  // two 3P already out
    const strong::Shape shape(hand, 0);
    ASSERT_EQ(shape.shanten(), 0);
    const auto better = shape.improvingTiles();
    for (int k = 0; k < kKinds; ++k) {
        const std::string code(TileCode::fromPos(k + 1).text());
        EXPECT_EQ(better[k], code == "3P" || code == "6P") << code;
    }
    EXPECT_EQ(shape.ukeire(visible), 2 + 4);
}

}  // namespace
}  // namespace zenvale
