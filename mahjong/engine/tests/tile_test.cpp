// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game_start.h"
#include "headless_view.h"
#include "table.h"
#include "tile.h"

namespace zenvale {
namespace {

// Checks the tile-code table and the small list type built on it. Each of the 34 codes maps to an
// index from 0 to 33, in the order man, pin, sou, then dragons and winds, and any other text is
// rejected. It also checks how codes sort and read, and that fnLoadIni fills the wind, dragon,
// tile-name and player-name tables. Last, it checks that HandList reads out of range as the empty
// code and holds at most 14 tiles.
TEST(TileTable, IndexOfEachCodeFollowsTheTableOrder) {
    struct Case {
        const char* code;
        int index;
    };
    const Case cases[] = {{"1M", 0}, {"9M", 8}, {"1P", 9}, {"9P", 17}, {"1S", 18}, {"9S", 26},
                          {"白", 27}, {"發", 28}, {"中", 29}, {"東", 30}, {"南", 31}, {"西", 32}, {"北", 33}};
    for (const Case& c : cases) {
        EXPECT_EQ(fnPaiIndex(c.code), c.index) << c.code;
        EXPECT_EQ(TileCode::parse(c.code).index(), c.index) << c.code;
        EXPECT_EQ(TileCode::parse(c.code).text(), c.code);
    }
}

TEST(TileTable, TextsThatAreNotTileCodesAreRejected) {
    // Case- and width-exact; fnPaiIndex never reads past the table.
    for (const char* text : {"", "1m", "１M", "0M", "10M", "M1", "1MM", " 1M", "白 ", "白白", "x", "\xe7"}) {
        EXPECT_EQ(fnPaiIndex(text), -1) << text;
        EXPECT_TRUE(TileCode::parse(text).isEmpty()) << text;
    }
}

TEST(TileTable, SortOrderAndReadings) {
    const TileCode m9 = TileCode::parse("9M"), p1 = TileCode::parse("1P"), s9 = TileCode::parse("9S");
    EXPECT_LT(m9, p1);
    EXPECT_LT(s9, tiles::Haku);
    EXPECT_LT(tiles::Chun, tiles::Ton);
    // fromPos counts from 1 while index() counts from 0, so position 34 is index 33, which is 北.
    EXPECT_EQ(TileCode::fromPos(34), tiles::Pei);
    EXPECT_EQ(TileCode::parse("7P").number(), 7);
    EXPECT_EQ(TileCode::parse("7P").suitLetter(), 'P');
    EXPECT_EQ(tiles::Ton.number(), 0);       // an honour reads as number 0
    EXPECT_EQ(TileCode().number(), 0);       // so does the empty code
    EXPECT_NE(tiles::Ton.suit(), tiles::Nan.suit());
    EXPECT_EQ(TileCode::parse("3S").suit(), TileCode::parse("8S").suit());
}

TEST(TileTable, LoadIniFillsWindsDragonsTableAndPlayerName) {
    FakeClock clock;
    SilentView view(clock);
    ConstantRandom rnd;
    Table t(view, rnd, clock);
    t.st.sKaze = {};
    t.st.sSangen = {};
    fnLoadIni(t);
    EXPECT_EQ(t.st.sKaze[1], tiles::Ton);
    EXPECT_EQ(t.st.sKaze[4], tiles::Pei);
    EXPECT_EQ(t.st.sSangen[1], tiles::Haku);
    EXPECT_EQ(t.st.sSangen[3], tiles::Chun);
    // sPaiTable is filled by position from 1 to 34, so slot 28 is index 27, which is 白, and slot
    // 31 is index 30, which is 東.
    for (int p = 1; p <= 34; ++p) EXPECT_EQ(t.st.sPaiTable[p], TileCode::fromPos(p).text()) << p;
    EXPECT_EQ(t.st.sPaiTable[28], "白");
    EXPECT_EQ(t.st.sPaiTable[31], "東");
    EXPECT_EQ(t.st.sPlayerName[1], "Player");
}

TEST(Lists, ReadingPastTheEndGivesTheEmptyCode) {
    HandList l;
    // The list gets positions 1 to 10, which are 1M through 1P; after removeAt(0) everything moves
    // down one place.
    for (int i = 0; i < 10; ++i) l.push_back(TileCode::fromPos(i + 1));
    EXPECT_TRUE(l[13].isEmpty());
    EXPECT_TRUE(l[-1].isEmpty());
    l.removeAt(0);
    EXPECT_EQ(l[0], TileCode::fromPos(2));
    EXPECT_EQ(l.size(), 9);
    // Only 5 of the 20 pushes are kept: 9 tiles plus 5 reach the cap of 14, and the rest are
    // dropped.
    for (int i = 0; i < 20; ++i) l.push_back(tiles::Pei);  // a full list ignores more
    EXPECT_EQ(l.size(), 14);
}

}  // namespace
}  // namespace zenvale
