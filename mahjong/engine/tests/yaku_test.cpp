// SPDX-License-Identifier: GPL-3.0-or-later
// Ordinary yaku: which cells the grid shows for a win, in grid order, and what the first pass
// returns (han less dora; 0 means the win has no yaku).

#include <gtest/gtest.h>

#include "score_fixture.h"
#include "score_run.h"
#include "yaku.h"
#include "yaku_table.h"

namespace zenvale::test {
namespace {

struct YakuCase {
    const char* name;
    Win win;
    const char* grid;
    // The han from the first pass, not counting dora. A win with no yaku gives 0.
    int result;  // first pass
};

// gtest calls this to print a failing parameter, so only the case name is shown.
void PrintTo(const YakuCase& c, std::ostream* os) { *os << c.name; }

class YakuTest : public ::testing::TestWithParam<YakuCase> {};

TEST_P(YakuTest, GridAndResult) {
    const YakuCase& c = GetParam();
    // -1 can be told apart from any count, so it shows when scored() leaves the result unwritten.
    int result = -1;
    auto st = c.win.scored(&result);
    EXPECT_EQ(gridText(st->score), c.grid);
    EXPECT_EQ(result, c.result);
}

// Seat 1 wins; the dealer is seat 2 unless told, so seat 1 sits 北 in the East round.
INSTANTIATE_TEST_SUITE_P(
    ScoreYaku, YakuTest,
    ::testing::Values(
        YakuCase{"DoubleRiichiReplacesRiichi",
                 Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 西 西 西 9M", "9M").ron(3).doubleRiichi().ippatsu(),
                 "ダブルリーチ 2 / 一発 1", 3},
        YakuCase{"OpenPinfuWithAllSimples",
                 Win("5P 6P 7P 5S 6S 7S 8M 8M 3S 4S", "2S").ron(3).with(meld("2M 3M 4M", {"4(2M)"})),
                 "平和 1 / 断ﾔｵ九 1", 2},
        YakuCase{"OneDoubleSequence", Win("1M 2M 3M 1M 2M 3M 4P 5P 6P 7S 8S 9S 5S", "5S").ron(3), "一盃口 1", 1},
        YakuCase{"TwoDoubleSequencesNotOne", Win("2M 3M 4M 2M 3M 4M 5P 6P 7P 5P 6P 7P 8S", "8S").ron(3),
                 "二盃口 3 / 断ﾔｵ九 1", 4},
        // 7-8 waiting on 9 reads as two-sided here: only 1-2 on 3 and 8-9 on 7 are edges.
        YakuCase{"NineOnSevenEightIsTwoSided", Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").ron(3), "平和 1",
                 1},
        YakuCase{"ThreeColourNeedsThreeSuits",
                 Win("1M 2M 3M 1P 2P 3P 5S 5S 5S 9P", "9P").ron(3).with(meld("1M 2M 3M", {"4(1M)"})), "", 0},
        YakuCase{"ThreeColourSequences", Win("1M 2M 3M 1P 2P 3P 1S 2S 3S 5S 5S 5S 9P", "9P").ron(3), "三色同順 2", 2},
        YakuCase{"ThreeColourTriplets", Win("4M 4M 4M 4P 4P 4P 4S 4S 1M 2M 3M 9P 9P", "4S").tsumo(),
                 "三色同刻 2 / 三暗刻 2 / 門前清 1", 5},
        YakuCase{"ThreeConsecutiveTriplets", Win("2M 2M 2M 3M 3M 3M 4M 4M 4M 7P 8P 9P 北", "北").ron(3),
                 "三連刻 2 / 三暗刻 2", 4},
        YakuCase{"CalledPonBreaksConsecutiveTriplets",
                 Win("3M 3M 3M 4M 4M 4M 7P 8P 9P 北", "北").ron(3).with(meld("2M 2M 2M", {"3"})), "", 0},
        YakuCase{"SequenceBetweenTripletsBreaksThem", Win("1M 1M 1M 2M 3M 4M 3M 3M 3M 5P 6P 7P 9S", "9S"),
                 "門前清 1", 1},
        YakuCase{"DoubleEastCountsTwoHan",
                 Win("1M 2M 3M 1P 2P 3P 東 東 東 9P", "9P").dealer(1).ron(3).with(meld("4M 5M 6M", {"4(4M)"})),
                 "翻牌 2", 2},
        YakuCase{"DoraAloneIsNoYaku",
                 Win("1M 2M 3M 1P 2P 3P 5S 5S 5S 9P", "9P").ron(3).with(meld("1M 2M 3M", {"4(1M)"})).dora("8P"),
                 "ドラ 2", 0},
        YakuCase{"SevenPairsOfTerminalsAndHonours", Win("1M 1M 9P 9P 1S 1S 9S 9S 白 白 東 東 北", "北").ron(3),
                 "七対子 2 / 混老頭 2", 4},
        YakuCase{"SevenPairsHalfFlush", Win("1M 1M 3M 3M 5M 5M 7M 7M 9M 9M 東 東 北", "北").ron(3),
                 "七対子 2 / 混一色 3", 5},
        YakuCase{"ConcealedKanCountsAsOpen",
                 Win("1M 3M 4M 5M 6M 7M 8M 9M 9M 9M", "1M").riichi().with(meld("2M 2M 2M 2M", {"1"})),
                 "立直 1 / 清一色 5", 6},
        YakuCase{"PureOutsideHand", Win("1M 2M 3M 7M 8M 9M 1P 2P 3P 9S 9S 9S 1S", "1S").ron(3),
                 "純全帯ヤオ 3", 3},
        YakuCase{"OutsideHandOpen",
                 Win("1M 2M 3M 7P 8P 9P 西 西 西 1S", "1S").ron(3).with(meld("7S 8S 9S", {"4(7S)"})), "全帯ヤオ 1",
                 1},
        YakuCase{"LittleThreeDragons", Win("白 白 白 發 發 發 中 1M 2M 3M 5P 6P 7P", "中").ron(3).dora("1S"),
                 "小三元 2 / 翻牌 2", 4},
        YakuCase{"StraightOpen",
                 Win("4P 5P 6P 7P 8P 9P 東 東 1S 1S", "東").ron(3).with(meld("1P 2P 3P", {"4(1P)"})),
                 "一気通貫 1 / 翻牌 1", 2},
        YakuCase{"AllTripletsWithThreeKans",
                 Win("5S 5S 5S 9M", "9M")
                     .tsumo()
                     .with(meld("2P 2P 2P 2P", {"1"}))
                     .with(meld("3M 3M 3M 3M", {"3"}))
                     .with(meld("7S 7S 7S 7S", {"2"})),
                 "対々和 2 / 三槓子 2", 4},
        YakuCase{"FullFlushWithoutGreenDragon", Win("2S 3S 4S 2S 3S 4S 6S 6S 6S 8S 8S 8S 4S", "4S").tsumo(),
                 "一盃口 1 / 断ﾔｵ九 1 / 清一色 6 / 門前清 1", 9}),
    [](const auto& info) { return std::string(info.param.name); });

// A dealer's riichi self-draw with 東 and 中 triplets and two dora. The first pass gives 5, which is
// riichi 1 plus value tiles 3 plus self-draw 1. The shown total of 7 adds the 2 dora. Each yaku
// counter rises once, even for the 3-han value entry.
TEST(YakuTraceTest, RecordsAndTraceOfAHumanWin) {
    // Riichi, self-draw and two dora: counters 26, 1 and 3 each rise by one; value triplets of 3
    // han (中, and 東 as prevailing and seat wind) count once.
    auto st = Win("1M 2M 3M 4P 5P 6P 東 東 東 9S 9S 中 中", "中").dealer(1).riichi().dora("3P").ura("5P").state();
    // Zeroing the counters makes each expected value the count for this one win.
    st->iYakuCount = {};
    const int r = scoreWinHeadless(*st);
    const ScoreSheet& s = st->score;
    EXPECT_EQ(gridText(s), "立直 1 / 翻牌 3 / 門前清 1 / ドラ 2");
    EXPECT_EQ(r, 5);
    EXPECT_EQ(s.lblHansuu, 7);
    EXPECT_EQ(st->iYakuCount[yaku::Reach], 1);
    EXPECT_EQ(st->iYakuCount[yaku::FanPai], 1);
    EXPECT_EQ(st->iYakuCount[yaku::MenzenTumo], 1);
    EXPECT_EQ(st->iYakuCount[yaku::Dora], 1);
    EXPECT_EQ(st->iYakuCount[yaku::Pinfu], 0);
    EXPECT_EQ(st->iWinKyoku, 1);
    EXPECT_TRUE(traced(s, "立直 1"));
    EXPECT_TRUE(traced(s, "ダブルリーチ NG"));
    EXPECT_TRUE(traced(s, "平和 NG"));
    EXPECT_TRUE(traced(s, "翻牌3"));
    EXPECT_TRUE(traced(s, "ドラ 2"));
    EXPECT_TRUE(traced(s, "大三元 NG"));
}

// With seat 3 winning, no yaku counter across the range 1 to 100 rises, and iWinKyoku stays 0.
TEST(YakuTraceTest, ComputerWinCountsNothing) {
    auto st = Win("1M 2M 3M 4P 5P 6P 東 東 東 9S 9S 中 中", "中").seat(3).dealer(1).state();
    st->iYakuCount = {};
    scoreWinHeadless(*st);
    for (int no = 1; no <= 100; ++no) EXPECT_EQ(st->iYakuCount[no], 0) << no;
    EXPECT_EQ(st->iWinKyoku, 0);
}

// An open hand skips the double-sequence checks entirely, so neither NG line is traced. A closed
// hand traces 一盃口 NG.
TEST(YakuTraceTest, OpenHandWritesNoDoubleSequenceTrace) {
    auto st = Win("5P 6P 7P 5S 6S 7S 8M 8M 3S 4S", "2S").ron(3).with(meld("2M 3M 4M", {"4(2M)"})).scored();
    EXPECT_FALSE(traced(st->score, "一盃口 NG"));
    EXPECT_FALSE(traced(st->score, "二盃口 NG"));
    auto closed = Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").ron(3).scored();
    EXPECT_TRUE(traced(closed->score, "一盃口 NG"));
}

// A seven-pairs win sets bTiiToi, and set-based yaku such as pinfu are not traced at all, not even
// as NG.
TEST(YakuTraceTest, SevenPairsSkipsSetYaku) {
    auto st = Win("2M 2M 3M 3M 6P 6P 7P 7P 4S 4S 8S 8S 5M", "5M").ron(3).scored();
    EXPECT_TRUE(st->score.bTiiToi);
    EXPECT_EQ(gridText(st->score), "七対子 2 / 断ﾔｵ九 1");
    EXPECT_FALSE(traced(st->score, "平和 NG"));
    EXPECT_TRUE(traced(st->score, "七対子 2"));
}

}  // namespace
}  // namespace zenvale::test
