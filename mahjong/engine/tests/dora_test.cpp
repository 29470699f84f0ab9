// SPDX-License-Identifier: GPL-3.0-or-later
// Dora: indicator to dora, the count over all tiles, the indicators the declared win reads from
// the wall, and dora as han that never make a yaku.

#include <gtest/gtest.h>

#include "agari_main.h"
#include "dora.h"
#include "score_fixture.h"

namespace zenvale::test {
namespace {

TEST(DoraTest, IndicatorToDora) {
    struct Row {
        const char* indicator;
        const char* dora;
    };
    for (const Row& r : {Row{"9S", "1S"}, Row{"北", "東"}, Row{"中", "白"}, Row{"5P", "6P"}, Row{"9M", "1M"},
                         Row{"1M", "2M"}, Row{"東", "南"}, Row{"西", "北"}, Row{"白", "發"}, Row{"發", "中"}})
        EXPECT_EQ(doraOf(tileOf(r.indicator)), tileOf(r.dora)) << r.indicator;
    EXPECT_TRUE(doraOf(TileCode()).isEmpty());
}

TEST(DoraTest, CountOverAllTiles) {
    struct Row {
        const char* tiles;
        const char* indicators;
        int count;
    };
    for (const Row& r : {Row{"5M 5M 5M 1P 2P", "4M", 3}, Row{"5M 5M 5M 5M 1P", "4M", 4},
                         Row{"5M 5M 1P", "4M 4M", 4}, Row{"5M 5M 1P", "4M 9S", 2}, Row{"1P 2P", "4M", 0}}) {
        ScoreSheet s;
        s.lstHaiPaiTemp = listOf<18>(r.tiles);
        s.lstDoraBase = listOf<10>(r.indicators);
        fnDoraWork(s);
        EXPECT_EQ(fnDoraPaiChk(s), r.count) << r.tiles << " / " << r.indicators;
    }
}

// A wall whose last eight entries are numbered tiles, so positions can be told apart:
// entry W-1 is 1M, W-2 2M, ... W-8 8M.
GameState wallState(int kans) {
    GameState st;
    for (int i = 0; i < 20; ++i) st.lstPaiBase.push_back(tileOf("東"));
    for (int n = 8; n >= 1; --n) st.lstPaiBase.push_back(TileCode::suited(1, n));
    st.iKanCount = static_cast<std::int16_t>(kans);
    return st;
}

TEST(DoraTest, IndicatorsAlternateWithUraDoraAfterARiichi) {
    GameState st = wallState(2);
    st.score.lblReach = "立直";
    fnDoraBaseMake(st.score, st);
    EXPECT_EQ(textOf(st.score.lstDoraBase), "1M 5M 2M 6M 3M 7M");  // W-1, W-5, W-2, W-6, W-3, W-7

    st.score.lblReach.clear();
    fnDoraBaseMake(st.score, st);
    EXPECT_EQ(textOf(st.score.lstDoraBase), "1M 2M 3M");
}

TEST(DoraTest, OnlyTheRiichiWinnerGetsUraDora) {
    auto st = Win("1M 2M 3M 4P 5P 6P 東 東 東 9S 9S 中 中", "中").dealer(1).riichiSeats({2, 3}).state();
    EXPECT_EQ(st->score.lblReach, "");
    EXPECT_EQ(st->score.lstDoraBase.size(), 1);
    st->bReach[1] = true;
    fnAgariSheetFill(*st, 1, tileOf("中"));
    EXPECT_EQ(st->score.lblReach, "立直");
    EXPECT_EQ(st->score.lstDoraBase.size(), 2);
}

TEST(DoraTest, DoraAddHanButNotToTheResult) {
    // Riichi, ron, two dora: han total 3, pass 1 returns 1.
    int result = -1;
    auto st = Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 9S 9S 9S 5M", "5M").ron(3).riichi().dora("4P").ura("3S").scored(&result);
    EXPECT_EQ(st->score.iDoraCount, 2);
    EXPECT_EQ(st->score.lblHansuu, 3);
    EXPECT_EQ(result, 1);
}

}  // namespace
}  // namespace zenvale::test
