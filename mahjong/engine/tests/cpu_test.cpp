// SPDX-License-Identifier: GPL-3.0-or-later
// The computer seats' discard choice: the ladder of isolated tile, random leftover, pair and
// levels over the sorted hand.

#include <gtest/gtest.h>

#include "play_table.h"

namespace zenvale {
namespace {

using test::PlayTable;
using test::tileOf;

struct DiscardCase {
    const char* name;
    const char* hand;       // slots 1..14 ("-" empty), before sorting
    bool tenpai;
    std::vector<double> random;
    double fallback;
    const char* thrown;
};

inline void PrintTo(const DiscardCase& c, std::ostream* os) { *os << c.name; }

// Twenty probes at position 0 of the leftover search, then `pick` for the choice among leftovers.
std::vector<double> twentyProbesThen(double pick) {
    std::vector<double> v(20, 0.0);
    v.push_back(pick);
    return v;
}

class SuteSelectTest : public ::testing::TestWithParam<DiscardCase> {};

TEST_P(SuteSelectTest, ThrowsTheTileTheLadderPicks) {
    const DiscardCase& c = GetParam();
    PlayTable p({}, c.random, c.fallback);
    p.st.sTehai[2] = test::slotsOf(c.hand);
    p.st.lstHaiPai[2].clear();
    for (int i = 1; i <= 14; ++i) p.st.lstHaiPai[2].push_back(p.st.sTehai[2][i]);
    p.st.bTenpai[2] = c.tenpai;
    fnSuteSelect(p.t, 2);
    ASSERT_EQ(p.st.lstSuteHai[2].size(), 1);
    EXPECT_EQ(p.st.lstSuteHai[2][0], tileOf(c.thrown));
}

INSTANTIATE_TEST_SUITE_P(
    Hands, SuteSelectTest,
    ::testing::Values(
        // Tenpai: the drawn tile in slot 14 goes, even a pair-making tile.
        DiscardCase{"tenpai_throws_drawn_tile", "1M 2M 3M 4P 5P 6P 7S 8S 9S 東 東 南 南 南", true, {}, 0.0, "南"},
        // The worked example: 東 scanned first but paired, 中 is the last isolated kind.
        DiscardCase{"worked_example", "1M 2M 3M 5M 7M 7M 2P 3P 4P 9P 中 東 東 東", false, {}, 0.0, "中"},
        DiscardCase{"honour_before_number", "1M 2M 3M 5P 6P 7P 2S 3S 4S 東 東 東 9S 白", false, {}, 0.0, "白"},
        DiscardCase{"north_after_9M", "1M 2M 3M 5P 6P 7P 2S 3S 4S 東 東 東 9M 北", false, {}, 0.0, "北"},
        DiscardCase{"pin_after_man", "2M 3M 4M 9M 1P 5S 6S 7S 2S 3S 4S 8S 8S 8S", false, {}, 0.0, "1P"},
        // 3M and 5M are both isolated (two apart is no neighbour): the higher goes.
        DiscardCase{"kanchan_is_isolated", "3M 5M 2P 3P 4P 5S 6S 7S 2S 3S 4S 8S 8S 8S", false, {}, 0.0, "5M"},
        // No isolated tile: the probes leave 4S and 7S, and the value after the 20 probes picks one.
        DiscardCase{"random_leftover_first", "1M 2M 3M 1P 2P 3P 7P 8P 9P 4S 4S 5S 6S 7S", false,
                    twentyProbesThen(0.4), 0.0, "4S"},
        DiscardCase{"random_leftover_second", "1M 2M 3M 1P 2P 3P 7P 8P 9P 4S 4S 5S 6S 7S", false,
                    twentyProbesThen(0.6), 0.0, "7S"},
        // The probes clear every group; 4S 4S is then taken as a pair and the leftover list is
        // empty, so the last pair goes, although 4S also has a neighbour.
        DiscardCase{"pair_with_neighbour", "1M 2M 3M 4P 5P 6P 7P 8P 9P 4S 4S 5S 6S 7S", false,
                    {0, 0, 0, 0.5, 0.999}, 0.999, "4S"},
        DiscardCase{"last_pair_broken", "1M 1M 2M 2M 3M 3M 5P 5P 6P 6P 7P 7P 東 東", false, {}, 0.0, "東"},
        // After a pon: 11 tiles, the empty slots take no part.
        DiscardCase{"after_a_pon", "1M 2M 3M 5P 6P 7P 1S 2S 3S 4S 8S - - -", false, {}, 0.0, "8S"},
        // The probes take the four runs and leave 1M 1M, which the pairs step clears: no leftover,
        // no kind held exactly twice, so the last kind of level 3 (1M: two extra copies, 2M beside).
        DiscardCase{"level_three_rung", "1M 1M 1M 2M 3M 4P 5P 6P 1S 2S 3S 7S 8S 9S", false,
                    {0.0, 0.19, 0.3, 0.5}, 0.0, "1M"},
        // The same with 2M three times between 1M and 3M (level 4): the last kind of level 2.
        DiscardCase{"level_two_rung", "1M 2M 2M 2M 3M 5P 6P 7P 1S 2S 3S 7S 8S 9S", false,
                    {0.0, 0.19, 0.3, 0.5}, 0.0, "8S"},
        // Three melds: five tiles, nothing at level 2 or 3, the last kind of level 1.
        DiscardCase{"level_one_rung", "1M 2M 2M 2M 3M - - - - - - - - -", false, {}, 0.0, "3M"},
        // Every kind at level 4: no rung holds and the first tile of the hand goes. The first probe
        // takes one run, the others land on 2M; the triplets and the last pair then leave nothing.
        DiscardCase{"first_tile_when_no_rung_holds", "1M 1M 1M 1M 2M 2M 2M 3M 3M 3M 3M - - -", false, {0.0}, 0.5,
                    "1M"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SuteSelect, LevelsOfTheWorkedExample) {
    PlayTable p;
    p.st.sTehai[2] = test::slotsOf("1M 2M 3M 5M 7M 7M 2P 3P 4P 9P 中 東 東 東");
    fnSuteSelectIndex(p.t, 2);
    EXPECT_EQ(p.st.lstChkLevel.text(), "12101121002");
    EXPECT_EQ(p.st.lstToituChk.text(), "00001000002");
    EXPECT_EQ(p.st.lstToituChk[4], "1");
    EXPECT_EQ(test::textOf(p.st.lstWork1), "1M 2M 3M 5M 7M 2P 3P 4P 9P 中 東");
}

TEST(SuteSelect, TenpaiSeatDoesNotSortItsHand) {
    PlayTable p;
    p.st.bTenpai[2] = true;
    p.st.sTehai[2] = test::slotsOf("9M 1M - 東 東 東 4P 5P 6P 7S 8S 9S 北 2P");
    EXPECT_EQ(fnSuteSelectIndex(p.t, 2), 14);
    EXPECT_EQ(p.st.sTehai[2][1], tileOf("9M")) << "left as it was";
}

}  // namespace
}  // namespace zenvale
