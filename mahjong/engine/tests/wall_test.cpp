// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "wall.h"

namespace zenvale {
namespace {

using test::CoreTable;

TEST(Wall, FixedOrderBeforeTheShuffle) {
    CoreTable c;
    fnYamaMake(c.t);
    const auto& y = c.st().sYama;
    const struct {
        int pos;
        const char* code;
    } cases[] = {{1, "1M"}, {4, "1M"}, {5, "2M"}, {36, "9M"}, {37, "1P"}, {73, "1S"}, {108, "9S"},
                 {109, "東"}, {113, "南"}, {121, "北"}, {124, "北"}, {125, "白"}, {129, "發"}, {136, "中"}};
    for (const auto& k : cases) EXPECT_EQ(y[k.pos].text(), k.code) << k.pos;
}

TEST(Wall, ShuffleIsExactlyTwoHundredExchanges) {
    // First exchange: positions Int(0 * 136) + 1 = 1 and Int(0.999 * 136) + 1 = 136; every other
    // exchange swaps position 1 with itself.
    // Two more values follow: a 201st exchange would use them and swap positions 41 and 82.
    std::vector<double> values(402, 0.0);
    values[1] = 0.999;
    values[400] = 0.3;
    values[401] = 0.6;
    auto scripted = std::make_unique<ScriptedRandom>(values, 0.5);
    ScriptedRandom* r = scripted.get();
    CoreTable c(std::move(scripted));
    fnYamaMake(c.t);
    fnPaiMix(c.t);
    EXPECT_EQ(r->used(), 400u);
    const WallList& w = c.st().lstPaiBase;
    ASSERT_EQ(w.size(), 136);
    EXPECT_EQ(w[0], tiles::Chun);
    EXPECT_EQ(w[135].text(), "1M");
    EXPECT_EQ(w[1].text(), "1M");
    EXPECT_EQ(w[134], tiles::Chun);
    EXPECT_EQ(w[40].text(), "2P");
    EXPECT_EQ(w[81].text(), "3S");
}

TEST(Wall, DealGivesSeatsTheWallInSeatOrder) {
    CoreTable c;  // the generator always returns 0: the wall keeps its fixed order
    fnYamaMake(c.t);
    fnPaiMix(c.t);
    fnHaiPai(c.t);
    const GameState& st = c.st();
    EXPECT_EQ(st.lstPaiBase.size(), 84);
    EXPECT_EQ(test::slotsText(st.sTehai[1]), "1M 1M 1M 1M 2M 2M 2M 2M 3M 3M 3M 3M 4M -");
    EXPECT_EQ(test::slotsText(st.sTehai[2]), "4M 4M 4M 5M 5M 5M 5M 6M 6M 6M 6M 7M 7M -");
    EXPECT_EQ(test::slotsText(st.sTehai[3]), "7M 7M 8M 8M 8M 8M 9M 9M 9M 9M 1P 1P 1P -");
    EXPECT_EQ(test::slotsText(st.sTehai[4]), "1P 2P 2P 2P 2P 3P 3P 3P 3P 4P 4P 4P 4P -");
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(st.lstHaiPai[s].size(), 13);
    EXPECT_EQ(doraIndicator(st, 1), tiles::Chun);  // the 136th tile
    EXPECT_EQ(liveTilesLeft(st), 70);
}

TEST(Wall, IndicatorPositionsCountBackFromTheEnd) {
    CoreTable c;
    GameState& st = c.st();
    // 20 tiles whose codes tell their position: 1M..9M, 1P..9P, 1S, 2S
    st.lstPaiBase.clear();
    for (int p = 1; p <= 20; ++p) st.lstPaiBase.push_back(TileCode::fromPos(p));
    st.iKanCount = 1;
    EXPECT_EQ(doraIndicator(st, 1).text(), "2S");
    EXPECT_EQ(doraIndicator(st, 2).text(), "1S");
    EXPECT_EQ(uraDoraIndicator(st, 1).text(), "7P");  // fifth to last
    EXPECT_EQ(uraDoraIndicator(st, 2).text(), "6P");  // sixth to last
    fnDispDora(c.t);
    EXPECT_EQ(c.view.countLog("dora 1 2S"), 1);
    EXPECT_EQ(c.view.countLog("dora 2 1S"), 1);
    EXPECT_EQ(c.view.countLog("dora 3"), 0);
    // four kans: the fifth dora indicator is also the first ura-dora indicator
    st.iKanCount = 4;
    EXPECT_EQ(doraIndicator(st, 5), uraDoraIndicator(st, 1));
    c.view.clearLog();
    fnDispUraDora(c.t);  // four ura-dora images: the fifth indicator is not drawn
    EXPECT_EQ(c.view.countLog("uradora "), 4);
}

TEST(Wall, ExhaustiveDrawWhenTheLiveWallIsUsedUp) {
    const struct {
        int tiles, kans;
        bool over;
    } cases[] = {{15, 0, false}, {14, 0, true}, {14, 1, false}, {13, 1, true}, {12, 2, true}, {13, 2, false}};
    for (const auto& k : cases) {
        CoreTable c;
        c.setWall("", k.tiles);
        c.st().iKanCount = static_cast<std::int16_t>(k.kans);
        EXPECT_EQ(fnChkRyuKyoku(c.t), k.over) << k.tiles << " tiles, " << k.kans << " kans";
        EXPECT_EQ(c.view.countLog("ryukyoku on"), k.over ? 1 : 0);
    }
}

}  // namespace
}  // namespace zenvale
