// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "meld_layout.h"
#include "notation.h"
#include "play_table.h"
#include "screen_update.h"

namespace zenvale {
namespace {

using test::listOf;

// Pictures of one meld as text: "4M>" sideways (lowered), "#" back, "4M" upright, "." blank.
std::string slotText(const std::array<TilePicture, kMeldPictures>& p, int k) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        const TilePicture& q = p[4 * (k - 1) + i];
        if (!out.empty()) out += ' ';
        switch (q.face) {
            case Face::blank: out += '.'; break;
            case Face::back: out += '#'; break;
            case Face::upright: out += q.code.str(); break;
            case Face::sideways: out += q.code.str() + (q.lowered ? ">" : "?"); break;
        }
    }
    return out;
}

TEST(MeldLayout, ClaimedTileLiesSidewaysTowardsItsSeat) {
    const struct {
        int owner;
        const char* tiles;
        const char* type;
        const char* shown;
    } cases[] = {
        {1, "5P 5P 5P", "4", "5P> 5P 5P ."},       // pon from the previous player: leftmost
        {1, "5P 5P 5P", "3", "5P 5P> 5P ."},       // from the player opposite: middle
        {1, "5P 5P 5P", "2", "5P 5P 5P> ."},       // from the next player: rightmost
        {3, "白 白 白", "2", "白> 白 白 ."},
        {3, "白 白 白", "1", "白 白> 白 ."},
        {3, "白 白 白", "4", "白 白 白> ."},
        {1, "7S 7S 7S 7S", "3", "7S 7S 7S> 7S"},   // open kan from opposite: third
        {1, "7S 7S 7S 7S", "2", "7S 7S 7S 7S>"},   // open kan from the next player: fourth
        {2, "東 東 東 東", "2", "# 東 東 #"},        // closed kan: the outer two face down
        {1, "3M 4M 5M", "4(4M)", "4M> 3M 5M ."},  // chi: claimed tile first, then ascending
        {1, "3M 4M 5M", "4(3M)", "3M> 4M 5M ."},
        {1, "3M 4M 5M", "4(5M)", "5M> 3M 4M ."},
        {2, "9S 9S 9S 9S", "4", "9S 9S 9S> 9S"},   // an added kan keeps the pon's source
    };
    for (const auto& c : cases) {
        std::array<MeldList, 5> naki{};
        std::array<TextList, 5> types{};
        naki[1] = listOf<4>(c.tiles);
        types[1].append(c.type);
        std::array<TilePicture, kMeldPictures> pictures{};
        meldPictures(c.owner, naki, types, pictures);
        EXPECT_EQ(slotText(pictures, 1), c.shown) << "seat " << c.owner << " " << c.tiles << " type " << c.type;
    }
}

TEST(MeldLayout, SlotsFillTheirOwnPicturesAndEmptyPositionsKeepWhatTheyShowed) {
    std::array<MeldList, 5> naki{};
    std::array<TextList, 5> types{};
    naki[1] = listOf<4>("1M 1M 1M");
    types[1].append("3");
    naki[3] = listOf<4>("中 中 中");
    types[3].append("4");
    std::array<TilePicture, kMeldPictures> pictures{};
    pictures[3] = uprightPicture(test::tileOf("9P"));  // left over from before
    meldPictures(1, naki, types, pictures);
    EXPECT_EQ(slotText(pictures, 1), "1M 1M> 1M 9P");
    EXPECT_EQ(slotText(pictures, 2), ". . . .");
    EXPECT_EQ(slotText(pictures, 3), "中> 中 中 .");  // the third meld: lower row, under the first
    EXPECT_EQ(slotText(pictures, 4), ". . . .");
}

TEST(MeldLayout, AMeldMadeInPlayIsDrawnAndTheNextHandClearsIt) {
    test::PlayTable p;
    p.hand(2, "5M 5M 1P 4P 7P 1S 4S 7S 東 南 西 北 白");
    p.meld(2, "中 中 中", "1");  // claimed from the previous player
    fnDispNaki(p.t, 2);
    EXPECT_EQ(slotText(p.t.screen.seats[2].naki, 1), "中> 中 中 .");
    resetTable(p.t);
    EXPECT_EQ(slotText(p.t.screen.seats[2].naki, 1), ". . . .");
}

}  // namespace
}  // namespace zenvale
