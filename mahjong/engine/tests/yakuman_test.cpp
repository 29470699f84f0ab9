// SPDX-License-Identifier: GPL-3.0-or-later
// Yakuman: which limit hands are found, in test order, and that they shut out ordinary yaku.

#include <gtest/gtest.h>

#include "score_fixture.h"
#include "yakuman.h"

namespace zenvale::test {
namespace {

// One row of the parameterised suite: `name` becomes the gtest test name through the lambda at the
// end of the instantiation, `win` builds the hand, and `grid` is the exact text the score grid
// must show.
struct YakumanCase {
    const char* name;
    Win win;
    const char* grid;
};

// Makes gtest print only the case name for a failing parameter, instead of a raw dump of the
// struct.
void PrintTo(const YakumanCase& c, std::ostream* os) { *os << c.name; }

class YakumanTest : public ::testing::TestWithParam<YakumanCase> {};

// Every case expects the same outcome: the result out-parameter set to 100, bDekaYakuman set and
// bKihonShown clear. Only the grid text differs from case to case.
TEST_P(YakumanTest, GridShowsEachYakuman) {
    const YakumanCase& c = GetParam();
    int result = -1;
    auto st = c.win.scored(&result);
    EXPECT_EQ(gridText(st->score), c.grid);
    EXPECT_EQ(result, 100);
    EXPECT_TRUE(st->score.bDekaYakuman);
    EXPECT_FALSE(st->score.bKihonShown);
}

// The name lambda turns each case's `name` into its test name, so every name must be unique and a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(
    ScoreYakuman, YakumanTest,
    ::testing::Values(
        YakumanCase{"NineGatesWithACall",
                    Win("2M 3M 4M 5M 6M 7M 8M 9M 9M 9M", "8M").ron(2).with(meld("1M 1M 1M", {"3"})),
                    "九連宝燈 役満"},
        YakumanCase{"LittleFourWinds", Win("東 東 東 南 南 南 西 西 西 北 1M 2M 3M", "北"), "小四喜 役満"},
        // Ron on the pair keeps every triplet concealed: big four winds and four concealed triplets.
        YakumanCase{"BigFourWindsNotLittle", Win("東 東 東 南 南 南 西 西 西 北 北 北 5M", "5M").ron(3),
                    "大四喜 役満 / 四暗刻 役満"},
        YakumanCase{"FourConcealedTripletsBySelfDraw", Win("5M 5M 7P 7P 1S 1S 1S 9P 9P 9P 白 白 白", "5M"),
                    "四暗刻 役満"},
        YakumanCase{"FourKans",
                    Win("9M", "9M")
                        .ron(3)
                        .with(meld("2P 2P 2P 2P", {"2"}))
                        .with(meld("3M 3M 3M 3M", {"3"}))
                        .with(meld("7S 7S 7S 7S", {"2"}))
                        .with(meld("5S 5S 5S 5S", {"1"}))
                        .dora("1M 2M 4M 1P 3P"),
                    "四槓子 役満"},
        YakumanCase{"BigThreeDragons", Win("白 白 白 發 發 發 中 中 中 1M 2M 3M 9S", "9S").ron(3).dora("1S"),
                    "大三元 役満"},
        YakumanCase{"HeavenlyHand", Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 2M 3M 4M 5S", "5S").dealer(1).firstTurn(),
                    "天和 役満"},
        YakumanCase{"EarthlyHand", Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 2M 3M 4M 5S", "5S").firstTurn(), "地和 役満"},
        YakumanCase{"HumanHand", Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 2M 3M 4M 5S", "5S").ron(4).firstTurn(),
                    "人和 役満"},
        YakumanCase{"AllGreen", Win("2S 3S 4S 2S 3S 4S 6S 6S 6S 發 發 發 8S", "8S").ron(3).dora("1S"),
                    "緑一色 役満"},
        YakumanCase{"AllTerminals",
                    Win("1M 1M 1M 9M 9M 9M 9S 9S 9S 1S", "1S").ron(3).with(meld("1P 1P 1P", {"2"})),
                    "清老頭 役満"},
        YakumanCase{"SevenPairsOfHonours", Win("東 東 南 南 西 西 北 北 白 白 發 發 中", "中").ron(3).dora("1S"),
                    "字一色 役満"},
        YakumanCase{"AllHonoursAndBigFourWinds",
                    Win("東 東 東 南 南 南 西 西 西 白", "白").ron(3).with(meld("北 北 北", {"2"})),
                    "大四喜 役満 / 字一色 役満"},
        YakumanCase{"ThirteenOrphansOnly", Win("1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北", "北").ron(3),
                    "国士無双 役満"}),
    [](const auto& info) { return std::string(info.param.name); });

// These are the tiles of FourConcealedTripletsBySelfDraw, won by ron on 5M instead. The ron
// completes the 5M triplet from a discard, so only three triplets stay concealed. The grid then
// shows 2 + 2 + 1 = 5 and the result is 5, with 四暗刻 traced NG.
TEST(YakumanRulesTest, TwoPairWaitRonIsNotFourConcealedTriplets) {
    int result = -1;
    auto st = Win("5M 5M 7P 7P 1S 1S 1S 9P 9P 9P 白 白 白", "5M").ron(3).scored(&result);
    EXPECT_EQ(gridText(st->score), "対々和 2 / 三暗刻 2 / 翻牌 1");
    EXPECT_EQ(result, 5);
    EXPECT_TRUE(traced(st->score, "四暗刻 NG"));
}

// For a seven-pairs hand, the set-based yakuman tests (九連宝燈, 大三元) leave no trace at all. 天和 is
// still traced NG and 字一色 is awarded.
TEST(YakumanRulesTest, SevenPairsSkipsSetYakumanTests) {
    auto st = Win("東 東 南 南 西 西 北 北 白 白 發 發 中", "中").ron(3).dora("1S").scored();
    EXPECT_FALSE(traced(st->score, "九連宝燈 NG"));
    EXPECT_FALSE(traced(st->score, "大三元 NG"));
    EXPECT_TRUE(traced(st->score, "天和 NG"));
    EXPECT_TRUE(traced(st->score, "字一色 役満"));
}

// fnTenTiRenHouChk fails while a meld sits in lstNaki[1][3] and passes again once that list is
// cleared, even though lstNakiType keeps its entry. A discard in seat 1's lstSuteHai also makes it
// fail.
TEST(YakumanRulesTest, FirstTurnNeedsNoMeldAnywhere) {
    // A non-dealer's first draw after somebody's kan: no earthly hand.
    auto st = Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 2M 3M 4M 5S", "5S").firstTurn().state();
    st->lstNaki[1][3] = listOf<4>("東 東 東 東");
    st->lstNakiType[1][3].push_back("3");
    EXPECT_FALSE(fnTenTiRenHouChk(*st));
    st->lstNaki[1][3].clear();
    EXPECT_TRUE(fnTenTiRenHouChk(*st));
    st->lstSuteHai[1].push_back(tileOf("北"));
    EXPECT_FALSE(fnTenTiRenHouChk(*st));
}

// iYakuCount is zeroed first so the checks below count only this scoring run. Entry 60 rises to 1
// and entry 3 stays 0.
TEST(YakumanRulesTest, HumanYakumanCountsAndDoraAreIgnored) {
    // Dora tiles in a yakuman hand are neither counted nor shown; the human's yakuman is recorded.
    auto st = Win("1M 1M 1M 9M 9M 9M 9S 9S 9S 1S", "1S").ron(3).with(meld("1P 1P 1P", {"2"})).dora("9P").state();
    st->iYakuCount = {};
    scoreWinHeadless(*st);
    EXPECT_EQ(gridText(st->score), "清老頭 役満");
    EXPECT_EQ(st->score.iDoraCount, 0);
    EXPECT_EQ(st->iYakuCount[60], 1);
    EXPECT_EQ(st->iYakuCount[3], 0);
    EXPECT_EQ(st->score.lblYakuMan(), "役満1");
}

// Green means 發 and 2S 3S 4S 6S 8S. The other sou numbers, the other suits and the other dragons
// are not green.
TEST(YakumanRulesTest, GreenTiles) {
    for (const char* t : {"發", "2S", "3S", "4S", "6S", "8S"}) EXPECT_TRUE(fnIsGreenPai(tileOf(t))) << t;
    for (const char* t : {"1S", "5S", "7S", "9S", "2M", "中", "白"}) EXPECT_FALSE(fnIsGreenPai(tileOf(t))) << t;
}

}  // namespace
}  // namespace zenvale::test
