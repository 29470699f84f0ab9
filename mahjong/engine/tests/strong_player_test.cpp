// SPDX-License-Identifier: GPL-3.0-or-later
// Positions on which a good player agrees, played by a strong seat 2 through the turn cycle's
// own procedures: folding with a safe tile, pushing a valuable waiting hand, calling only into a
// yaku, keeping the better wait, taking only the wins the rules let stand, declaring riichi.

#include <gtest/gtest.h>

#include "claims.h"
#include "cpu.h"
#include "play_table.h"
#include "riichi.h"
#include "screen_update.h"
#include "strong/strong_seat.h"

namespace zenvale {
namespace {

using test::PlayTable;
using test::tileOf;

// East 1, seat 1 dealer: seat 2 is 南家 and plays strong.
struct StrongTable : PlayTable {
    StrongTable() { st.strength[2] = Strength::strong; }
    // Seat `seat` has thrown these tiles and declared riichi with the last one.
    void riichi(int seat, const std::string& river) {
        discards(seat, river);
        fnDispReach(t, seat);
    }
    void dora(const std::string& indicator) { showDora(t, 1, tileOf(indicator)); }
    TileCode lastDiscard(int seat) const { return st.lstSuteHai[seat].back(); }
};

TEST(StrongDiscard, FoldsWithTheRiichiSeatsOwnTileFromAHandFarFromWaiting) {
    StrongTable p;
    p.riichi(3, "1M 9P 東 5S");
    p.drawnHand(2, "1M 4M 7M 2P 5P 8P 3S 6S 9S 白 發 中 北", "6M");
    fnSuteSelect(p.t, 2);
    EXPECT_EQ(p.lastDiscard(2), tileOf("1M"));
}

TEST(StrongDiscard, PushesAValuableWaitingHandPastARiichi) {
    StrongTable p;
    p.dora("4M");  // 5M is dora: riichi, all simples and two dora
    p.riichi(3, "2M 5M 9S 東 西");
    p.drawnHand(2, "2M 3M 4M 5P 6P 7P 2S 3S 4S 6S 7S 5M 5M", "8P");
    fnSuteSelect(p.t, 2);
    EXPECT_EQ(p.lastDiscard(2), tileOf("8P"));  // not the safe 2M or 5M, which break the wait
    renewWaitsAndCalls(p.t, 2);
    EXPECT_TRUE(p.st.bTenpai[2]);
}

TEST(StrongDiscard, KeepsTheTwoSidedWaitOverTheClosedOne) {
    StrongTable p;
    p.drawnHand(2, "1M 2M 3M 4P 5P 6P 7S 8S 9S 白 白 3M 5M", "6M");
    fnSuteSelect(p.t, 2);
    EXPECT_EQ(p.lastDiscard(2), tileOf("3M"));  // 5M 6M waits on 4M and 7M; 3M 5M only on 4M
}

TEST(StrongDiscard, InRiichiThrowsTheTileDrawn) {
    StrongTable p;
    p.drawnHand(2, "1M 2M 3M 4P 5P 6P 7S 8S 9S 白 白 5M 6M", "北");
    p.riichi(2, "西");
    fnSuteSelect(p.t, 2);
    EXPECT_EQ(p.lastDiscard(2), tileOf("北"));
}

struct CallCase {
    const char* name;
    const char* hand;
    const char* offered;
    bool called;
};

inline void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

class StrongPon : public ::testing::TestWithParam<CallCase> {};

TEST_P(StrongPon, CallsOnlyIntoAYaku) {
    const CallCase& c = GetParam();
    StrongTable p;
    p.hand(2, c.hand);
    p.renewAll();
    p.offer(1, c.offered);
    EXPECT_EQ(fnWhoPon(p.t), c.called);
    EXPECT_EQ(!p.st.lstNaki[1][2].empty(), c.called);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, StrongPon,
    ::testing::Values(
        // Terminals and honours of every kind: a pon of 1M leaves no yaku within reach.
        CallCase{"no_yaku_after_the_pon", "1M 1M 9P 9P 東 西 北 2S 5S 8S 3P 6P 9M", "1M", false},
        // A pon of a dragon is a yaku of its own and brings the hand closer.
        CallCase{"dragon_pon", "白 白 2M 3M 5P 6P 8S 8S 1M 9M 東 西 北", "白", true},
        // All simples stay within reach after a pon of 5P.
        CallCase{"all_simples_pon", "5P 5P 2M 3M 4M 6S 7S 3P 4P 8S 8S 6M 9M", "5P", true},
        // A hand one tile from waiting stays closed for its riichi.
        CallCase{"closed_hand_near_waiting", "5P 5P 2M 3M 4M 6S 7S 8S 3P 4P 8S 8S 6M", "5P", false}));

TEST(StrongWin, DeclinesARonInFuritenAndTakesAFairOne) {
    {
        StrongTable p;
        p.hand(2, "1M 2M 3M 4P 5P 6P 7S 8S 9S 白 白 5M 6M");
        p.discards(2, "4M");  // one of its winning tiles lies among its own discards
        p.renewAll();
        p.offer(1, "7M");
        fnWhoRon(p.t);
        EXPECT_FALSE(p.st.bKyokuEnd);
        EXPECT_TRUE(test::declaredWins().empty());
    }
    {
        StrongTable p;
        p.hand(2, "2M 3M 4M 4P 5P 6P 6S 7S 8S 5M 5M 3S 4S");
        p.renewAll();
        p.offer(1, "5S");  // all simples
        fnWhoRon(p.t);
        EXPECT_TRUE(p.st.bKyokuEnd);
        ASSERT_EQ(test::declaredWins().size(), 1u);
        EXPECT_EQ(test::declaredWins()[0].seat, 2);
    }
}

TEST(StrongWin, DeclinesARonWithoutYakuThatTheStandardSeatMakes) {
    for (Strength strength : {Strength::strong, Strength::standard}) {
        StrongTable p;
        p.st.strength[2] = strength;
        p.hand(2, "1M 2M 3M 4P 5P 6P 7S 8S 9S 北");  // an open hand waiting on 北 alone
        p.meld(2, "2P 3P 4P", "1(2P)");
        p.renewAll();
        p.offer(1, "北");
        fnWhoRon(p.t);
        EXPECT_EQ(p.st.bKyokuEnd, strength == Strength::standard);
    }
}

TEST(StrongRiichi, DeclaresOnALiveWaitButNotOnADeadOne) {
    {
        StrongTable p;
        p.hand(2, "1M 2M 3M 4P 5P 6P 7S 8S 9S 白 白 5M 6M");
        p.discards(2, "西");
        p.renewAll();
        fnCpuReach(p.t, 2);
        EXPECT_TRUE(p.st.bReach[2]);
    }
    {
        StrongTable p;
        p.hand(2, "1M 2M 3M 4P 5P 6P 7S 8S 9S 白 白 5M 6M");
        p.discards(2, "西");
        p.discards(3, "4M 4M 7M 7M");
        p.discards(4, "4M 4M 7M 7M");  // every winning tile is out
        p.renewAll();
        fnCpuReach(p.t, 2);
        EXPECT_FALSE(p.st.bReach[2]);
    }
}

}  // namespace
}  // namespace zenvale
