// SPDX-License-Identifier: GPL-3.0-or-later
// Executing pon, chi and kan: which tiles leave the hand, which meld slot is used and what the
// type text records.

#include <gtest/gtest.h>

#include "play_table.h"
#include "input.h"

namespace zenvale {
namespace {

using test::declaredWins;
using test::PlayTable;
using test::tileOf;

// Selects which erase function the parameterised test calls.
enum class Call { Pon, Chi, Kan };

struct MeldCase {
    const char* name;
    int seat;
    // The type text records this seat, so it must be set before the call.
    int from;                 // iFromPlace when the call is made
    const char* hand;         // the caller's hand, sorted
    std::vector<const char*> earlier;  // melds made before (claimed from the seat opposite)
    Call call;
    const char* tile;
    const char* combo;        // chi combination
    int slot;                 // meld slot expected to change
    // Expected tiles of the changed slot.
    const char* meld;
    // Expected type text. Each call writes iFromPlace, and a closed kan writes the caller's own
    // seat. A chi adds the claimed tile in parentheses, for example "4(3M)", and an added kan
    // appends ",from" to the pon's source, giving "2,4".
    const char* types;
    const char* handAfter;
};

// Prints the case name so failures name the case rather than dumping the struct.
inline void PrintTo(const MeldCase& c, std::ostream* os) { *os << c.name; }

class MeldTest : public ::testing::TestWithParam<MeldCase> {};

TEST_P(MeldTest, MovesTheTilesIntoTheMeldSlot) {
    const MeldCase& c = GetParam();
    PlayTable p;
    p.hand(c.seat, c.hand);
    for (const char* m : c.earlier) p.meld(c.seat, m);
    // This is set after the earlier melds are placed, so only the new call records this source.
    p.st.iFromPlace = static_cast<SeatNo>(c.from);
    const TileCode tile = tileOf(c.tile);
    switch (c.call) {
        case Call::Pon: fnPonErase(p.t, tile, c.seat); break;
        case Call::Chi: fnTiiErase(p.t, tile, c.combo, c.seat); break;
        case Call::Kan: fnKanErase(p.t, tile, c.seat); break;
    }
    EXPECT_EQ(p.meldText(c.seat, c.slot), c.meld);
    EXPECT_EQ(p.typeText(c.seat, c.slot), c.types);
    EXPECT_EQ(p.handText(c.seat), c.handAfter);
    // The slots after the expected one stay empty: a call takes the first free slot, and an added
    // kan grows its pon in place.
    for (int k = c.slot + 1; k <= 4; ++k) EXPECT_TRUE(p.st.lstNaki[k][c.seat].empty()) << "slot " << k;
}

// In pon_keeps_third_copy only two 5P leave the hand and the third stays. Test names come from
// each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Calls, MeldTest,
    ::testing::Values(
        MeldCase{"pon_from_seat_3", 1, 3, "白 白 1M 2M 3M 4P 5P 6P 7S 8S 9S 東 北", {}, Call::Pon, "白", "", 1,
                 "白 白 白", "3", "1M 2M 3M 4P 5P 6P 7S 8S 9S 東 北"},
        MeldCase{"pon_keeps_third_copy", 2, 4, "5P 5P 5P 1M 2M 3M 7S 8S 9S 東 東 南 北", {}, Call::Pon, "5P", "", 1,
                 "5P 5P 5P", "4", "1M 2M 3M 5P 7S 8S 9S 東 東 南 北"},
        MeldCase{"chi_claimed_lowest", 1, 4, "4M 5M 9M 1P 2P 3P 7S 8S 9S 東 東 南 北", {}, Call::Chi, "3M", "3M4M5M",
                 1, "3M 4M 5M", "4(3M)", "9M 1P 2P 3P 7S 8S 9S 東 東 南 北"},
        MeldCase{"chi_claimed_middle", 1, 4, "2M 4M 4M 1P 2P 3P 7S 8S 9S 東 東 南 北", {}, Call::Chi, "3M", "2M3M4M",
                 1, "2M 3M 4M", "4(3M)", "4M 1P 2P 3P 7S 8S 9S 東 東 南 北"},
        MeldCase{"open_kan", 3, 1, "9S 9S 9S 1M 2M 3M 4P 5P 6P 東 東 南 北", {}, Call::Kan, "9S", "", 1,
                 "9S 9S 9S 9S", "1", "1M 2M 3M 4P 5P 6P 東 東 南 北"},
        MeldCase{"closed_kan", 3, 3, "9S 9S 9S 9S 1M 2M 3M 4P 5P 6P 東 東 南 北", {}, Call::Kan, "9S", "", 1,
                 "9S 9S 9S 9S", "3", "1M 2M 3M 4P 5P 6P 東 東 南 北"},
        // The pon in slot 1 (from seat 2) grows; no new slot is used.
        MeldCase{"added_kan", 4, 4, "東 1M 2M 3M 4P 5P 6P 7S 8S 9S 北", {"東 東 東"}, Call::Kan, "東", "", 1,
                 "東 東 東 東", "2,4", "1M 2M 3M 4P 5P 6P 7S 8S 9S 北"},
        // Three slots used: the fourth call goes to slot 4.
        MeldCase{"fourth_call_to_slot_4", 2, 1, "白 白 1M 2M", {"東 東 東", "南 南 南", "西 西 西"}, Call::Pon, "白", "",
                 4, "白 白 白", "1", "1M 2M"}),
    [](const auto& info) { return std::string(info.param.name); });

// A kan raises iKanCount by one and takes the replacement from the front of the wall (7M, not 8M)
// into hand slot 14.
TEST(KanWork, CountsTheKanAndDrawsTheReplacementFromTheFront) {
    PlayTable p;
    p.drawnHand(3, "9S 9S 9S 1M 2M 3M 4P 5P 6P 東 東 南 北", "9S");
    p.wall("7M 8M");
    const int wallBefore = p.st.lstPaiBase.size();
    // With the source equal to the kan's own seat, the meld is a closed kan with type "3".
    p.st.iFromPlace = 3;
    fnKanWork(p.t, tileOf("9S"), 3);
    EXPECT_EQ(p.st.iKanCount, 1);
    EXPECT_EQ(p.st.lstPaiBase.size(), wallBefore - 1);
    EXPECT_EQ(p.st.sTehai[3][14], tileOf("7M"));
    EXPECT_EQ(p.meldText(3, 1), "9S 9S 9S 9S");
    EXPECT_EQ(p.typeText(3, 1), "3");
}

TEST(KanWork, WinOnTheReplacementTileEndsTheHandAndNoDiscardIsAsked) {
    // The human holds four 1M and waits on 9P; the replacement tile is 9P.
    PlayTable p({kAnswerYes});
    // The thirteen tiles plus the drawn 1M make four 1M, which can form a kan.
    p.drawnHand(1, "1M 1M 1M 2P 3P 4P 5S 6S 7S 9S 9S 9S 9P", "1M");
    p.wall("9P");
    fnKanChk(p.t, 1);
    fnKanSelect(p.t);
    ASSERT_EQ(declaredWins().size(), 1u);
    EXPECT_TRUE(declaredWins()[0].tsumo);
    EXPECT_EQ(declaredWins()[0].tile, tileOf("9P"));
    // The hand has ended, so the discard prompt and the hand tiles stay off.
    fnSutehaiAfterKan(p.t);
    EXPECT_NE(p.t.screen.table.question, Question::discard);
    EXPECT_FALSE(p.t.screen.controls.handTiles);
}

TEST(KanSelect, HumanPicksAmongSeveralKansAndIsPromptedAgainWithTheNextKan) {
    // The scripted answer 2 picks the second listed kan, 7S.
    PlayTable p({2});
    p.drawnHand(1, "3P 3P 3P 3P 7S 7S 7S 7S 1M 2M 3M 東 東", "北");
    p.wall("南");
    ASSERT_TRUE(fnKanChk(p.t, 1));
    // Kan candidates are listed in the order 3P, 7S.
    EXPECT_EQ(test::textOf(p.st.lstNakeruPaiKan[1]), "3P 7S");
    fnKanSelect(p.t);
    EXPECT_EQ(p.askedKinds(), std::vector<std::string>{"カ組"});
    EXPECT_EQ(p.meldText(1, 1), "7S 7S 7S 7S");
    EXPECT_EQ(p.typeText(1, 1), "1");
    EXPECT_EQ(p.st.iKanCount, 1);
    fnSutehaiAfterKan(p.t);
    EXPECT_EQ(p.t.screen.table.question, Question::discard);
    EXPECT_TRUE(p.t.screen.controls.handTiles);
    // The four 3P remain in the hand, so the kan button is offered again after the replacement
    // draw.
    EXPECT_TRUE(p.t.screen.controls.kan) << "the four 3P can still be a kan";
}

TEST(KanClick, OnlyWhileTheButtonIsShownThenPromptsAgain) {
    PlayTable p;
    p.drawnHand(1, "3P 3P 3P 1M 2M 3M 4P 5P 6P 7S 8S 東 東", "3P");
    p.wall("北");
    // fnKanChk finds the kan without showing the button, so the first click is ignored.
    ASSERT_TRUE(fnKanChk(p.t, 1));
    fnKanClick(p.t);
    EXPECT_EQ(p.st.iKanCount, 0) << "the button is hidden";
    p.t.screen.controls.kan = true;
    fnKanClick(p.t);
    EXPECT_EQ(p.meldText(1, 1), "3P 3P 3P 3P");
    // The replacement 北 sits at index 13 of the hand list.
    EXPECT_EQ(p.st.lstHaiPai[1][13], tileOf("北"));
    EXPECT_EQ(p.t.screen.table.question, Question::discard);
    EXPECT_TRUE(p.t.screen.controls.handTiles);
    EXPECT_FALSE(p.t.screen.controls.kan);
}

TEST(KanSelect, ComputerPicksAtRandomAndKansOnlyAValueTile) {
    // After drawing 9S seat 3 could kan 5M (closed) or 中 (added onto its pon); the generator
    // picks one, and only the kan of the value tile is made.
    struct Row {
        double r;
        int kans;
        const char* meld;
    };
    // With r = 0.2 the generator picks the closed kan of 5M, which is refused. With r = 0.7 it
    // picks the added kan of 中.
    for (Row row : {Row{0.2, 0, "中 中 中"}, Row{0.7, 1, "中 中 中 中"}}) {
        PlayTable p({}, {row.r});
        p.hand(3, "5M 5M 5M 5M 1P 2P 3P 7S 8S 中");
        p.meld(3, "中 中 中");
        for (int s : {1, 2, 4}) p.hand(s, test::kIdleHand);
        p.renewAll();
        // Seat 3 draws 9S first, and 東 is the replacement tile if a kan is made.
        p.wall("9S 東");
        p.st.iTurnPlace = 3;
        fnCPUWork(p.t);
        EXPECT_EQ(p.st.iKanCount, row.kans) << row.r;
        EXPECT_EQ(p.meldText(3, 1), row.meld) << row.r;
        // Slot 2 of seat 3 is where a closed kan would go, because the pon already fills slot 1.
        EXPECT_EQ(p.st.lstNaki[2][3].size(), 0) << "never the closed kan of 5M";
    }
}

}  // namespace
}  // namespace zenvale
