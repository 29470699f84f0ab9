// SPDX-License-Identifier: GPL-3.0-or-later
// Riichi: the human's button and how a declaration is settled, the computer seats' riichi,
// double riichi and ippatsu.

#include <gtest/gtest.h>

#include "play_table.h"

namespace zenvale {
namespace {

using test::declaredWins;
using test::kIdleHand;
using test::PlayTable;
using test::tileOf;

// The human's discard of hand position k (1-based) up to the riichi settlement, the steps the
// turn cycle takes after every discard of the human.
void humanDiscard(PlayTable& p, int k) {
    fnSuteHai(p.t, 1, k);
    fnTenpaiChk(p.t, 1);
    fnNakeruPaiKanChk(p.t, 1);
    fnNakeruPaiPonChk(p.t, 1);
    fnNakeruPaiTiiChk(p.t, 1);
    p.st.iTurnPlace = 1;
    fnWhoRon(p.t);
    if (!p.st.bKyokuEnd && p.st.bReachDeclare) fnHumanReachSettle(p.t);
}

struct HumanReachCase {
    const char* name;
    const char* drawn;  // drawn tile; the human throws it
    int presses;        // riichi button presses before the discard
    bool stands;        // riichi in force afterwards
};

inline void PrintTo(const HumanReachCase& c, std::ostream* os) { *os << c.name; }

class HumanReachTest : public ::testing::TestWithParam<HumanReachCase> {};

TEST_P(HumanReachTest, SettledAfterTheDiscard) {
    const HumanReachCase& c = GetParam();
    PlayTable p;
    // Throwing the drawn 北 leaves a hand waiting on 5S and 8S; throwing 7P leaves it one short.
    const char* thirteen = "1M 2M 3M 4P 5P 6P 7P 8P 9P 6S 7S 東 東";
    p.drawnHand(1, thirteen, c.drawn);
    for (int s = 2; s <= 4; ++s) p.hand(s, kIdleHand);
    p.renewAll();
    p.discards(1, "南");  // not the first discard
    p.t.screen.controls.reach = true;
    for (int i = 0; i < c.presses; ++i) fnReachClick(p.t);
    const int k = std::string(c.drawn) == "北" ? 14 : 7;  // position of the tile thrown
    humanDiscard(p, k);
    EXPECT_EQ(p.st.bReach[1], c.stands);
    EXPECT_EQ(p.st.bHumanReach, c.stands);
    EXPECT_EQ(p.st.bIppatu[1], c.stands);
    EXPECT_EQ(p.st.lScore[1], c.stands ? 24000 : 25000);
    EXPECT_FALSE(p.st.bReachDeclare);
    EXPECT_FALSE(p.st.bDoubleReach[1]);
    EXPECT_EQ(fnReachCount(p.st), c.stands ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, HumanReachTest,
    ::testing::Values(HumanReachCase{"waiting", "北", 1, true},
                      // Not waiting after the discard: the stick goes back, nothing is paid.
                      HumanReachCase{"not_waiting", "9S", 1, false},
                      // Pressed twice: withdrawn before the discard.
                      HumanReachCase{"pressed_twice", "北", 2, false},
                      HumanReachCase{"not_pressed", "北", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HumanReach, ButtonDoesNothingWhileHidden) {
    PlayTable p;
    fnReachClick(p.t);
    EXPECT_FALSE(p.st.bReach[1]);
    EXPECT_FALSE(p.st.bReachDeclare);
}

TEST(HumanReach, DeclaringDiscardWonByRonIsWithdrawnBeforeTheWinIsScored) {
    PlayTable p;
    p.drawnHand(1, "1M 2M 3M 4P 5P 6P 7P 8P 9P 6S 7S 東 東", "北");
    p.hand(2, kIdleHand);
    p.hand(3, "1M 1M 1M 2P 3P 4P 5S 6S 7S 9S 9S 9S 北");  // waits on 北
    p.hand(4, kIdleHand);
    p.renewAll();
    p.t.screen.controls.reach = true;
    fnReachClick(p.t);
    ASSERT_TRUE(p.st.bReach[1]);
    humanDiscard(p, 14);
    ASSERT_EQ(declaredWins().size(), 1u);
    EXPECT_EQ(declaredWins()[0].seat, 3);
    EXPECT_EQ(declaredWins()[0].sticksOnTable, 0) << "the stick is not counted";
    EXPECT_FALSE(p.st.bReach[1]);
    EXPECT_FALSE(p.st.bReachDeclare);
    EXPECT_EQ(p.st.lScore[1], 25000);
}

TEST(HumanReach, PressedRiichiIsWithdrawnWhenTheKanReplacementWins) {
    // The human presses riichi, then makes a kan of 1M, and the replacement tile 9P completes
    // the hand before any declaring discard: no stick is on the table when the win is declared.
    PlayTable p({kAnswerYes});
    p.drawnHand(1, "1M 1M 1M 2P 3P 4P 5S 6S 7S 9S 9S 9S 9P", "1M");
    p.wall("9P");
    p.t.screen.controls.reach = true;
    fnReachClick(p.t);
    ASSERT_TRUE(fnKanChk(p.t, 1));
    fnKanSelect(p.t);
    ASSERT_EQ(declaredWins().size(), 1u);
    EXPECT_TRUE(declaredWins()[0].tsumo);
    EXPECT_EQ(declaredWins()[0].sticksOnTable, 0);
    EXPECT_FALSE(p.st.bReachDeclare);
    EXPECT_EQ(p.st.lScore[1], 25000);
}

struct CpuReachCase {
    const char* name;
    bool tenpai;
    const char* meld;       // "" none
    const char* meldType;   // its type text
    bool alreadyReach;
    int score;
    int discardsMade;       // discards of the seat including the declaring one
    bool declares;
    bool doubleReach;
};

inline void PrintTo(const CpuReachCase& c, std::ostream* os) { *os << c.name; }

class CpuReachTest : public ::testing::TestWithParam<CpuReachCase> {};

TEST_P(CpuReachTest, DeclaresWhenTenpaiAndClosed) {
    const CpuReachCase& c = GetParam();
    PlayTable p;
    p.hand(3, "1M 2M 3M 4P 5P 6P 7P 9P 9P 6S");
    if (*c.meld) p.meld(3, c.meld, c.meldType);
    std::string river;
    for (int i = 0; i < c.discardsMade; ++i) river += "北 ";
    p.discards(3, river);
    p.st.bTenpai[3] = c.tenpai;
    p.st.bReach[3] = c.alreadyReach;
    p.st.lScore[3] = c.score;
    fnCpuReach(p.t, 3);
    EXPECT_EQ(p.st.bReach[3], c.declares || c.alreadyReach);
    EXPECT_EQ(p.st.bIppatu[3], c.declares);
    EXPECT_EQ(p.st.bDoubleReach[3], c.doubleReach);
    EXPECT_EQ(p.st.lScore[3], c.declares ? c.score - 1000 : c.score);
    EXPECT_EQ(p.t.screen.seats[3].lblComent, c.declares ? "「リーチ！！」" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Seats, CpuReachTest,
    ::testing::Values(
        CpuReachCase{"tenpai_closed", true, "", "", false, 25000, 3, true, false},
        CpuReachCase{"not_tenpai", false, "", "", false, 25000, 3, false, false},
        CpuReachCase{"open_hand", true, "白 白 白", "2", false, 25000, 3, false, false},
        // A closed kan keeps the hand closed; an added kan keeps the pon's source and is open.
        CpuReachCase{"closed_kan_is_closed", true, "9S 9S 9S 9S", "3", false, 25000, 3, true, false},
        CpuReachCase{"added_kan_is_open", true, "9S 9S 9S 9S", "2", false, 25000, 3, false, false},
        CpuReachCase{"already_in_riichi", true, "", "", true, 24000, 3, false, false},
        // No test of points: the score may fall below zero.
        CpuReachCase{"few_points", true, "", "", false, 500, 3, true, false},
        // The declaring discard is the seat's first: double riichi, whatever others called.
        CpuReachCase{"first_discard_double", true, "", "", false, 25000, 1, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ippatsu, EndedByACallOnADiscardButNotByAKanFromTheHand) {
    PlayTable p;
    p.drawnHand(3, "9S 9S 9S 1M 2M 3M 4P 5P 6P 東 東 南 北", "9S");
    p.wall("7M");
    for (int s = 1; s <= 4; ++s) p.st.bIppatu[s] = true;
    p.st.iFromPlace = 3;
    fnKanWork(p.t, tileOf("9S"), 3);
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(p.st.bIppatu[s]) << "closed kan, seat " << s;

    // An open kan on a discard ends every chance.
    PlayTable q;
    q.hand(1, kIdleHand);
    q.hand(2, "白 白 白 1M 2M 3M 5P 6P 8S 9S");
    q.meld(2, "中 中 中");
    q.hand(3, kIdleHand);
    q.hand(4, kIdleHand);
    q.renewAll();
    for (int s = 1; s <= 4; ++s) q.st.bIppatu[s] = true;
    q.offer(1, "白");
    ASSERT_TRUE(q.offerAll());
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(q.st.bIppatu[s]) << "open kan, seat " << s;
}

}  // namespace
}  // namespace zenvale
