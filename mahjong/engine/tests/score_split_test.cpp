// SPDX-License-Identifier: GPL-3.0-or-later
// The split of a winning hand as the score sheet reads it: the first reading the greedy search
// finds, melds appended, special hands, and the set a ron completed.

#include <gtest/gtest.h>

#include "score_fixture.h"
#include "score_split.h"

namespace zenvale::test {
namespace {

// One row of the parameterised split test: the expected pair, the four sets in sheet order joined
// by " | ", and one 暗 or 明 mark per set in the same order.
struct SplitCase {
    const char* name;
    Win win;
    const char* pair;
    const char* sets;
    const char* anMin;
};

// GoogleTest calls this to print a failing parameter, so failure messages show the case name.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

// The special-hand flags are checked first. A mistaken seven-pairs or thirteen-orphans reading
// would bypass the set split that the last three checks compare.
TEST_P(SplitTest, FirstReadingFoundIsScored) {
    const SplitCase& c = GetParam();
    auto st = c.win.scored();
    const ScoreSheet& s = st->score;
    EXPECT_FALSE(s.bTiiToi);
    EXPECT_FALSE(s.bKokusi);
    // When the hand could read as triplets or as runs, the expected text fixes which reading wins.
    // In the first case, 1M 2M 3M three times could also make three runs, but the triplets are
    // expected.
    EXPECT_EQ(textOf(s.lstAtama), c.pair);
    EXPECT_EQ(setsText(s), c.sets);
    EXPECT_EQ(anMinText(s), c.anMin);
}

// Test names come from each case's name field. In FirstPairFailsLaterPairWins, taking 1M as the
// pair leaves 1M 2M 3M 4M 5P 5P, which cannot split into sets, so 5P is tried next and succeeds.
INSTANTIATE_TEST_SUITE_P(
    ScoreSplit, SplitTest,
    ::testing::Values(
        SplitCase{"ThreeTripletsNotThreeRuns", Win("1M 1M 1M 2M 2M 2M 3M 3M 3M 4P 5P 6P 7S", "7S"), "7S 7S",
                  "1M 1M 1M | 2M 2M 2M | 3M 3M 3M | 4P 5P 6P", "暗暗暗暗"},
        SplitCase{"SevenPairsShapeReadAsSets", Win("2M 2M 3M 3M 4M 4M 5P 5P 6P 6P 7P 7P 8S", "8S"), "8S 8S",
                  "2M 3M 4M | 2M 3M 4M | 5P 6P 7P | 5P 6P 7P", "暗暗暗暗"},
        SplitCase{"FirstPairFailsLaterPairWins", Win("1M 1M 1M 2M 3M 4M 5P 5P 6S 7S 8S 9S 9S", "9S"), "5P 5P",
                  "1M 1M 1M | 2M 3M 4M | 6S 7S 8S | 9S 9S 9S", "暗暗暗暗"},
        // Ron on 4M: the tile lies in the sequence, so the triplet of 4M stays concealed.
        SplitCase{"RonTileInSequenceMarksSequence", Win("2M 3M 4M 4M 4M 7P 7P 1S 2S 3S 東 東 東", "4M").ron(3),
                  "7P 7P", "2M 3M 4M | 4M 4M 4M | 1S 2S 3S | 東 東 東", "明暗暗暗"},
        SplitCase{"RonOnShanponMarksTriplet", Win("5M 5M 7P 7P 1S 2S 3S 4S 5S 6S 東 東 東", "5M").ron(3), "7P 7P",
                  "5M 5M 5M | 1S 2S 3S | 4S 5S 6S | 東 東 東", "明暗暗暗"},
        SplitCase{"RonOnPairMarksNothing", Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 東 東 東 北", "北").ron(3), "北 北",
                  "1M 2M 3M | 4P 5P 6P | 7S 8S 9S | 東 東 東", "暗暗暗暗"},
        SplitCase{"SelfDrawMarksNothing", Win("5M 5M 7P 7P 1S 2S 3S 4S 5S 6S 東 東 東", "5M"), "7P 7P",
                  "5M 5M 5M | 1S 2S 3S | 4S 5S 6S | 東 東 東", "暗暗暗暗"},
        SplitCase{"ConcealedKanStaysConcealed",
                  Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 北", "北").with(meld("白 白 白 白", {"1"})), "北 北",
                  "1M 2M 3M | 4P 5P 6P | 7S 8S 9S | 白 白 白 白", "暗暗暗暗"},
        SplitCase{"ChiAndAddedKanAreOpen",
                  Win("4P 5P 6P 7S 8S 9S 北", "北")
                      .with(meld("3M 4M 5M", {"4(5M)"}))
                      .with(meld("白 白 白 白", {"2", "1"})),
                  "北 北", "4P 5P 6P | 7S 8S 9S | 3M 4M 5M | 白 白 白 白", "暗暗明明"},
        SplitCase{"ThreeMeldsFollowTheConcealedSet",
                  Win("7S 8S 9S 北", "北")
                      .with(meld("東 東 東", {"3"}))
                      .with(meld("1M 2M 3M", {"4(1M)"}))
                      .with(meld("南 南 南 南", {"1"})),
                  "北 北", "7S 8S 9S | 東 東 東 | 1M 2M 3M | 南 南 南 南", "暗明明暗"}),
    [](const auto& info) { return std::string(info.param.name); });

// Entry 4 of the label arrays is the set after the three concealed ones, which here is the meld.
// In the kan case the sets are 1M 2M 3M, 4P 5P 6P, 7S 8S 9S and then the 白 kan.
TEST(SplitTest, MeldMarksAndClosedHandOfTheSheet) {
    // A concealed kan is "暗"/"否" but makes the hand count as open; a chi is "明"/"鳴き".
    auto kan = Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 北", "北").with(meld("白 白 白 白", {"1"})).scored();
    EXPECT_EQ(kan->score.lblNaki[4], "否");
    EXPECT_FALSE(kan->score.bMenzen);
    EXPECT_EQ(kan->score.lblMenzen, "鳴き");

    auto chi = Win("4P 5P 6P 7S 8S 9S 北 北 北 1S", "1S").with(meld("3M 4M 5M", {"4(5M)"})).scored();
    EXPECT_EQ(chi->score.lblNaki[4], "鳴き");
    EXPECT_EQ(chi->score.lblAnMin[4], "明");

    auto closed = Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 東 東 東 北", "北").scored();
    EXPECT_TRUE(closed->score.bMenzen);
    EXPECT_EQ(closed->score.lblMenzen, "門前");
}

// Both special hands are shown as a single row instead of split sets, and the seven-pairs sheet
// also hides its fu row.
TEST(SplitTest, SpecialHands) {
    auto kokushi = Win("1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北", "東").scored();
    EXPECT_TRUE(kokushi->score.bKokusi);
    EXPECT_FALSE(kokushi->score.bTiiToi);
    EXPECT_EQ(kokushi->score.paiDisplay, ScoreSheet::PaiDisplay::Row);

    // The doubled orphan at the front: entries 0 and 1 equal, 2 and 3 differ.
    auto kokushi1M = Win("1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北", "1M").scored();
    EXPECT_TRUE(kokushi1M->score.bKokusi);

    auto pairs = Win("1M 1M 3P 3P 5S 5S 7S 7S 白 白 東 東 北", "北").scored();
    EXPECT_TRUE(pairs->score.bTiiToi);
    EXPECT_FALSE(pairs->score.bKokusi);
    EXPECT_EQ(pairs->score.paiDisplay, ScoreSheet::PaiDisplay::Row);
    EXPECT_FALSE(pairs->score.bFuRowShown);
}

// fnAgariCheckWork removes one set starting from the front tile of lstHaiPaiTemp and stores it in
// lstKumi[1]. It tries a triplet before a sequence. The sheet is reset between inputs because each
// call changes both lists. For 2M 2M 3M 3M 4M 4M no triplet exists, so the run 2M 3M 4M is taken
// and the other run stays behind.
TEST(SplitTest, SetRemoverTakesTripletFirstAndNeverCrossesSuits) {
    ScoreSheet s;
    s.lstHaiPaiTemp = listOf<18>("3M 3M 4M 5P");
    EXPECT_FALSE(fnAgariCheckWork(s));  // 4M has no 5M after it; 5P never serves
    s = ScoreSheet();
    s.lstHaiPaiTemp = listOf<18>("1M 1M 1M 2M 3M");
    ASSERT_TRUE(fnAgariCheckWork(s));
    EXPECT_EQ(textOf(s.lstKumi[1]), "1M 1M 1M");
    EXPECT_EQ(textOf(s.lstHaiPaiTemp), "2M 3M");
    s = ScoreSheet();
    s.lstHaiPaiTemp = listOf<18>("2M 2M 3M 3M 4M 4M");
    ASSERT_TRUE(fnAgariCheckWork(s));
    EXPECT_EQ(textOf(s.lstKumi[1]), "2M 3M 4M");
    EXPECT_EQ(textOf(s.lstHaiPaiTemp), "2M 3M 4M");
    s = ScoreSheet();
    s.lstHaiPaiTemp = listOf<18>("東 南 西");
    EXPECT_FALSE(fnAgariCheckWork(s));  // honours never make a sequence
    s = ScoreSheet();
    s.lstHaiPaiTemp = listOf<18>("8M 9M");
    EXPECT_FALSE(fnAgariCheckWork(s));  // the second tile is the last one
}

// The leading digit of a meld type is read as a seat. An empty type, or one that starts with the
// parenthesised tile, gives 0.
TEST(SplitTest, MeldTypeSeat) {
    EXPECT_EQ(nakiTypeSeat("4(3M)"), 4);
    EXPECT_EQ(nakiTypeSeat("2"), 2);
    EXPECT_EQ(nakiTypeSeat(""), 0);
    EXPECT_EQ(nakiTypeSeat("(3M)"), 0);
}

}  // namespace
}  // namespace zenvale::test
