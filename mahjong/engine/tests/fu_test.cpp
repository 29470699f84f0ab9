// SPDX-License-Identifier: GPL-3.0-or-later
// Fu: group marks, wait readings, the extras, rounding and the formula the window shows.

#include <gtest/gtest.h>

#include "fu.h"
#include "score_fixture.h"
#include "score_run.h"

namespace zenvale::test {
namespace {

// Pass 1 and then the fu count, whether or not the hand has a yaku.
std::unique_ptr<GameState> counted(const Win& w) {
    auto st = w.state();
    fnCalcMain1(*st);
    // The self-draw flag is what separates the two pinfu cases below: the same hand counts 30 when
    // won by ron(3) and 20 when drawn.
    fnFuCount(st->score, st->bTumoAgari);
    return st;
}

// One parameter row holds the win to count, the three readings expected from its sheet after
// counting, and a name that labels the generated test.
struct FuCase {
    const char* name;
    Win win;
    int wait;         // lblAgariType after pass 1
    const char* mark;  // lblPinfu
    int rounded;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const FuCase& c, std::ostream* os) { *os << c.name; }

class FuTest : public ::testing::TestWithParam<FuCase> {};

TEST_P(FuTest, WaitAndRoundedFu) {
    const FuCase& c = GetParam();
    auto st = counted(c.win);
    EXPECT_EQ(st->score.lblAgariType, c.wait);
    EXPECT_EQ(st->score.lblPinfu, c.mark);
    EXPECT_EQ(st->score.iTotalKiriage, c.rounded);
}

// Worked example for EdgeThree: 20 base, 8 for the concealed 9S triplet, 2 for the edge wait and
// 10 for the closed ron give 40, already a multiple of ten. The lambda turns each case name into
// the test's name, so names must stay unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    ScoreFu, FuTest,
    ::testing::Values(
        FuCase{"ClosedPinfuRon", Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").ron(3), 0, "OK", 30},
        FuCase{"PinfuSelfDrawHasNoExtra", Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S"), 0, "OK", 20},
        FuCase{"OpenPinfuRonNoMinimum",
               Win("5P 6P 7P 5S 6S 7S 8M 8M 3S 4S", "2S").ron(3).with(meld("2M 3M 4M", {"4(2M)"})), 0, "OK", 20},
        FuCase{"OpenPonClosedWaitSelfDraw",
               Win("1P 2P 3P 4S 6S 7M 8M 9M 9P 9P", "5S").with(meld("5M 5M 5M", {"3"})), 2, "NG", 30},
        FuCase{"ConcealedTerminalTripletSingleWaitRon", Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 9S 9S 9S 5M", "5M").ron(3),
               2, "NG", 40},
        FuCase{"EdgeThree", Win("1M 2M 4P 5P 6P 2S 3S 4S 9S 9S 9S 5M 5M", "3M").ron(3), 2, "NG", 40},
        FuCase{"EdgeSeven", Win("8M 9M 4P 5P 6P 2S 3S 4S 9S 9S 9S 5M 5M", "7M").ron(3), 2, "NG", 40},
        FuCase{"ClosedWait", Win("1M 3M 4P 5P 6P 2S 3S 4S 9S 9S 9S 5M 5M", "2M").ron(3), 2, "NG", 40},
        FuCase{"TwoSided", Win("2M 3M 4P 5P 6P 2S 3S 4S 9S 9S 9S 5M 5M", "4M").ron(3), 0, "OK", 40},
        // 4M is the pair and the end of 2M3M4M: with pinfu the wait counts 0, without it 2.
        FuCase{"PairOrTwoSidedWithPinfu", Win("2M 3M 4M 4M 5P 6P 7P 1S 2S 3S 6S 7S 8S", "4M").ron(3), 0, "OK", 30},
        FuCase{"PairOrTwoSidedWithoutPinfu", Win("2M 3M 4M 4M 5P 6P 7P 1S 2S 3S 6S 6S 6S", "4M").ron(3), 2, "OK",
               40},
        FuCase{"CalledChiNeverMakesAClosedWait",
               Win("3M 4M 5P 6P 7P 1S 2S 3S 9P 9P", "2M").ron(3).with(meld("1M 2M 3M", {"4(1M)"})), 0, "OK", 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FuMarksTest, SetFuByKindConcealmentAndKan) {
    struct Row {
        const char* tiles;
        const char* anMin;
        int fu;
    };
    for (const Row& r : {Row{"中 中 中 中", "暗", 16}, Row{"東 東 東 東", "暗", 8}, Row{"2P 2P 2P 2P", "明", 4},
                         Row{"1S 1S 1S 1S", "明", 8}, Row{"南 南 南", "明", 2}, Row{"9S 9S 9S", "暗", 8},
                         Row{"1M 1M 1M", "明", 4}, Row{"白 白 白", "明", 4}, Row{"5M 5M 5M", "暗", 4},
                         Row{"2M 3M 4M", "暗", 0}}) {
        ScoreSheet s;
        s.lstKumi[1] = listOf<4>(r.tiles);
        s.lblAnMin[1] = r.anMin;
        fnTypeChk(s);
        EXPECT_EQ(s.lblKumi[1], r.fu) << r.tiles << " " << r.anMin;
        // Runs are the only rows that score zero, so a zero fu is expected to go with 順子 and any
        // other value with 刻子.
        EXPECT_EQ(s.lblType[1], r.fu == 0 ? "順子" : "刻子");
    }
}

TEST(FuMarksTest, PairFu) {
    struct Row {
        const char* pair;
        const char* ba;
        const char* ji;
        int fu;
    };
    // A 東 pair that is both round and seat wind counts 4. Either wind alone or a dragon gives 2,
    // and any other wind or a number gives 0.
    for (const Row& r : {Row{"東", "東", "東", 4}, Row{"東", "東", "南", 2}, Row{"南", "東", "南", 2},
                         Row{"西", "東", "南", 0}, Row{"中", "東", "南", 2}, Row{"5M", "東", "東", 0}}) {
        ScoreSheet s;
        s.lstAtama = listOf<4>(std::string(r.pair) + " " + r.pair);
        s.sBaKaze = tileOf(r.ba);
        s.sJiKaze = tileOf(r.ji);
        fnAtama(s);
        EXPECT_EQ(s.lblAtama, r.fu) << r.pair;
    }
}

TEST(FuMarksTest, RonCompletedWindTripletCountsTwo) {
    auto st = counted(Win("5M 5M 南 南 1S 2S 3S 4S 5S 6S 7P 8P 9P", "南").ron(3));
    // The 南 triplet completed by the ron tile is marked 明 and counts 2, not the concealed value it
    // would get on a self-draw.
    EXPECT_EQ(st->score.lblKumi[4], 2);
    EXPECT_EQ(st->score.lblAnMin[4], "明");
}

TEST(FuMarksTest, RoundingUpToTens) {
    // Any remainder rounds up to the next ten, so 21 becomes 30 and 92 becomes 100, while exact
    // tens stay as they are.
    for (auto [fu, r] : {std::pair{20, 20}, {30, 30}, {32, 40}, {26, 30}, {21, 30}, {40, 40}, {92, 100}})
        EXPECT_EQ(fnFuKiriage(fu), r) << fu;
}

TEST(FuFormulaTest, SelfDrawnPinfuEndsAtTheThirdOperand) {
    auto st = Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").scored();
    const ScoreSheet& s = st->score;
    EXPECT_EQ(s.lblOtherName, "計");
    EXPECT_EQ(s.lblOtherText(), "20");
    EXPECT_EQ(s.lblLastName, "");
    EXPECT_EQ(s.lblLastText(), "");
    // With no extra fu the formula stops at the third operand: the second sign already reads = and
    // the third is blank.
    EXPECT_EQ(s.lblPlus2[2], "=");
    EXPECT_EQ(s.lblPlus2[3], "");
    EXPECT_EQ(s.lblKihonKiriage(), "基本点(切り上げ) = 20点");
    // The row count is checked before any row text is read, because the five rows read below run
    // from 副底 to 基本点.
    ASSERT_EQ(s.lstScoreCount() >= 5, true);
    EXPECT_EQ(s.lstScoreText(0), "副底    20");
    EXPECT_EQ(s.lstScoreText(1), "組み    0");
    EXPECT_EQ(s.lstScoreText(2), "方法    0");
    EXPECT_EQ(s.lstScoreText(3), "合計    20");
    EXPECT_EQ(s.lstScoreText(4), "基本点  20");
}

TEST(FuFormulaTest, ClosedRonShowsTheExtra) {
    auto st = Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 9S 9S 9S 5M", "5M").ron(3).riichi().scored();
    const ScoreSheet& s = st->score;
    // 40 is 20 base, 8 for the concealed 9S triplet, 2 for the single wait on 5M and 10 for the
    // closed ron, with no rounding needed.
    EXPECT_EQ(s.lblKumiTotal, 8);
    EXPECT_EQ(s.lblOtherName, "加符");
    EXPECT_EQ(s.lblOther, 10);
    EXPECT_EQ(s.lblPlus2[2], "+");
    EXPECT_EQ(s.lblPlus2[3], "=");
    EXPECT_EQ(s.lblLastName, "計");
    EXPECT_EQ(s.lblLast, 40);
    EXPECT_EQ(s.lstScoreText(3), "加符   10");
    EXPECT_EQ(s.lblKihonKiriage(), "基本点(切り上げ) = 40点");
}

TEST(FuFormulaTest, SevenPairsIsFiftyFu) {
    auto st = Win("1M 1M 3P 3P 5S 5S 7S 7S 白 白 東 東 北", "北").ron(3).riichi().scored();
    // Seven pairs is a fixed 50 with nothing to round, so the label drops 切り上げ. At 3 han, 50 × 2^5
    // = 1600, and four times that gives the 6400 checked below.
    EXPECT_EQ(st->score.iTotalKiriage, 50);
    EXPECT_EQ(st->score.lblHansuu, 3);
    EXPECT_EQ(st->score.lblKihonKiriage(), "基本点 = 50点");
    EXPECT_EQ(st->score.lblHitoriBarai, 6400);
}

}  // namespace
}  // namespace zenvale::test
