// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "ryukyoku.h"

namespace zenvale {
namespace {

using test::CoreTable;

// The waiting string holds one character per seat, from seat 1 to seat 4. Index 0 of delta and
// plusMinus is unused.
struct DrawCase {
    const char* waiting;  // seats 1..4: '1' waits
    int oya, kyoku;
    int delta[5];
    const char* plusMinus[5];
    int kyokuAfter;
    bool gameOver;
};

TEST(ExhaustiveDraw, PaymentsAndCounters) {
    // A total of 3000 is paid by the seats not waiting to the seats waiting: one waiter gets
    // +3000, two get +1500 each, and three get +1000 each while the lone non-waiter pays 3000.
    // Nothing moves when all four seats or none wait. The kyoku stays when the dealer waits, and
    // it moves on when the dealer does not but someone else does.
    const DrawCase cases[] = {
        {"1000", 2, 1, {0, 3000, -1000, -1000, -1000}, {"", "+3000", "-1000", "-1000", "-1000"}, 2, false},
        {"0000", 3, 3, {0, 0, 0, 0, 0}, {"", "", "", "", ""}, 4, false},
        {"0000", 2, 6, {0, 0, 0, 0, 0}, {"", "", "", "", ""}, 6, false},
        {"0110", 2, 1, {0, -1500, 1500, 1500, -1500}, {"", "-1500", "+1500", "+1500", "-1500"}, 1, false},
        {"1011", 2, 2, {0, 1000, -3000, 1000, 1000}, {"", "+1000", "-3000", "+1000", "+1000"}, 3, false},
        {"1111", 4, 7, {0, 0, 0, 0, 0}, {"", "", "", "", ""}, 7, false},
        // South 4: the dealer does not wait and somebody does: the game is over
        {"0100", 1, 8, {0, -1000, 3000, -1000, -1000}, {"", "-1000", "+3000", "-1000", "-1000"}, 9, true},
        // South 4, nobody waits: South 4 again
        {"0000", 1, 8, {0, 0, 0, 0, 0}, {"", "", "", "", ""}, 8, false},
    };
    for (const DrawCase& k : cases) {
        CoreTable c;
        GameState& st = c.st();
        Screen& sc = c.t.screen;
        st.iOya = static_cast<SeatNo>(k.oya);
        st.iStartOya = 1;
        st.iKyoku = static_cast<std::int16_t>(k.kyoku);
        // Every row starts at honba 2, and every draw is expected to raise it to 3.
        st.iHonba = 2;
        for (int s = 1; s <= 4; ++s) {
            st.lScore[s] = 25000;
            st.bTenpai[s] = k.waiting[s - 1] == '1';
            // This is a stale label from the previous hand. Every row expects it to be replaced,
            // and rows with no payment expect it to be empty.
            st.lblPlusMinus[s] = "+99";  // from the last hand
        }
        fnRyuKyoku(c.t);
        for (int s = 1; s <= 4; ++s) {
            // (at the end of the game the scores are left in placing order with the bonus)
            if (!k.gameOver) {
                EXPECT_EQ(st.lScore[s], 25000 + k.delta[s]) << k.waiting << " seat " << s;
            }
            EXPECT_EQ(st.lblPlusMinus[s], k.plusMinus[s]) << k.waiting << " seat " << s;
            // Each seat is labelled waiting or not waiting from its own tenpai flag.
            EXPECT_EQ(sc.seats[s].lblDekaMoji, st.bTenpai[s] ? "聴牌" : "不聴");
        }
        EXPECT_EQ(st.iKyoku, k.kyokuAfter) << k.waiting << " kyoku " << k.kyoku;
        EXPECT_EQ(st.iHonba, 3);
        EXPECT_EQ(st.bHanchanEnd, k.gameOver);
        // Every draw ends by asking for an OK.
        EXPECT_TRUE(sc.controls.ok);
        EXPECT_EQ(sc.table.question, Question::ok);
    }
}

TEST(ExhaustiveDraw, WaitingComputerHandsTurnFaceUpAndSticksStayInThePot) {
    // Waiting computer hands are shown face up whether or not enemy hands are already open, and
    // the setting itself must stay untouched.
    for (bool enemyOpen : {false, true}) {
        CoreTable c;
        GameState& st = c.st();
        st.bEnemyOpen = enemyOpen;
        st.iOya = 1;
        // The one stick already in the pot plus the two riichi seats' sticks gives 3, carried over
        // to the next hand.
        st.iReachStick = 1;
        for (int s = 1; s <= 4; ++s) {
            st.bTenpai[s] = s == 3 || s == 4;
        }
        st.bReach[3] = st.bReach[4] = true;
        fnRyuKyoku(c.t);
        // Seats 3 and 4 wait and are turned up once each. Seat 2 does not wait, so its hand is
        // never drawn.
        EXPECT_EQ(c.view.countLog("tehai 3 up"), 1);
        EXPECT_EQ(c.view.countLog("tehai 4 up"), 1);
        EXPECT_EQ(c.view.countLog("tehai 2"), 0);
        EXPECT_EQ(st.bEnemyOpen, enemyOpen);
        EXPECT_EQ(st.iReachStick, 3);
        // the banner shows for two seconds first
        EXPECT_EQ(c.view.log().front(), "ryukyoku on");
    }
}

TEST(ExhaustiveDraw, NotenPaymentBelowZeroEndsTheGame) {
    CoreTable c;
    GameState& st = c.st();
    Screen& sc = c.t.screen;
    st.iOya = 1;
    st.iKyoku = 2;
    for (int s = 1; s <= 4; ++s) {
        // Seat 2 starts at 500 and, not waiting, pays 1000 to the sole waiter, ending at -500.
        // That negative score ends the game even though this is only East 2.
        st.lScore[s] = s == 2 ? 500 : 25000;
        st.bTenpai[s] = s == 1;
    }
    fnRyuKyoku(c.t);
    EXPECT_TRUE(st.bHanchanEnd);
    EXPECT_EQ(sc.info.lblHonba, "半荘終了");
}

}  // namespace
}  // namespace zenvale
