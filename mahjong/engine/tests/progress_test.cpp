// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core_fixture.h"
#include "driver.h"
#include "progress.h"

namespace zenvale {
namespace {

using test::CoreTable;

// Index 0 of scores and names is unused. The names go both into the state and into the hidden info
// labels that the standings read from.
void seat(CoreTable& c, std::array<int, 5> scores) {
    const char* names[5] = {"", "Player", "Orvena", "Lusvenna", "Pimmra"};
    for (int s = 1; s <= 4; ++s) {
        c.st().lScore[s] = scores[s];
        c.st().sPlayerName[s] = names[s];
        c.t.screen.info.hidden[s].lblName = names[s];
    }
}

// With seat 3 as first dealer, the rows run 3, 4, 1, 2. Kyoku 2 is East 2 with dealer seat 4.
// Kyoku 7 is South 3 (7 - 4), and the dealer wraps round to seat 1 (3 + 6 = 9, which is seat 1). A
// honba of 0 leaves its label empty.
TEST(Standings, RowsInTurnOrderFromTheFirstDealer) {
    CoreTable c;
    GameState& st = c.st();
    Screen& sc = c.t.screen;
    seat(c, {0, 21000, 32000, 27000, 20000});
    st.lblPlusMinus = {"", "-1000", "+3000", "-1000", "-1000"};
    const struct {
        int kyoku, honba;
        const char *ba, *hand, *honbaText;
        int dealerSeat;
    } cases[] = {{2, 0, "東場", "2局", "", 4}, {7, 2, "南場", "3局", "2本場", 1}};
    for (const auto& k : cases) {
        st.iStartOya = 3;
        st.iKyoku = static_cast<std::int16_t>(k.kyoku);
        st.iHonba = static_cast<std::int16_t>(k.honba);
        fnDispInfo(c.t);
        const InfoBoard& info = sc.info;
        EXPECT_EQ(info.lblBa, k.ba);
        EXPECT_EQ(info.lblKyoku, k.hand);
        EXPECT_EQ(info.lblHonba, k.honbaText);
        const int order[5] = {0, 3, 4, 1, 2};
        for (int j = 1; j <= 4; ++j) {
            const int s = order[j];
            EXPECT_EQ(info.shown[j].lblName, st.sPlayerName[s]);
            EXPECT_EQ(info.shown[j].lblScore, std::to_string(st.lScore[s]));
            EXPECT_EQ(info.shown[j].lblPlusMinus, st.lblPlusMinus[s]);
            EXPECT_EQ(info.shown[j].lblOya, s == k.dealerSeat ? "親" : "") << k.kyoku << " row " << j;
        }
        // Every score is at least zero and kyoku 7 is before South 4 ends, so laying out the board
        // must not end the game.
        EXPECT_FALSE(st.bHanchanEnd);
    }
}

TEST(Standings, GameEndsAfterSouthFourOrBelowZero) {
    const struct {
        int kyoku;
        std::array<int, 5> scores;
        bool ends;
    } cases[] = {{9, {0, 25000, 25000, 25000, 25000}, true},
                 {5, {0, 25000, 50100, 25000, -100}, true},
                 {5, {0, 0, 50000, 25000, 25000}, false},
                 {8, {0, 25000, 25000, 25000, 25000}, false}};
    for (const auto& k : cases) {
        CoreTable c;
        seat(c, k.scores);
        c.st().iKyoku = static_cast<std::int16_t>(k.kyoku);
        fnDispInfo(c.t);
        EXPECT_EQ(c.st().bHanchanEnd, k.ends) << k.kyoku;
        EXPECT_EQ(c.t.screen.info.lblHonba == "半荘終了", k.ends);
    }
}

// The scores are indexed by seat, while the expected columns are indexed by row on the final
// board.
struct PlacingCase {
    std::array<int, 5> scores;  // by seat
    const char* humanName;
    const char* names[5];   // by position
    const char* placing[5];
    int points[5];
    const char* change[5];
    int humanRank;
};

TEST(Standings, FinalPlacingsWithTheTopBonus) {
    // The rows show how placings and the top bonus work. Tied seats share a placing, and the next
    // placing follows directly (1, 1, 2, 3). Ties stay in seat order. The 20000 bonus is split
    // among those tied on top and rounded: 30000 three ways gives 36667 each. The change is
    // measured against 30000, so 45000 shows +15000.
    const PlacingCase cases[] = {
        {{0, 35000, 35000, 20000, 10000}, "Player", {"", "Player", "Orvena", "Lusvenna", "Pimmra"},
         {"", "1", "1", "2", "3"}, {0, 45000, 45000, 20000, 10000}, {"", "+15000", "+15000", "-10000", "-20000"}, 1},
        {{0, 10000, 30000, 30000, 30000}, "Player", {"", "Orvena", "Lusvenna", "Pimmra", "Player"},
         {"", "1", "1", "1", "2"}, {0, 36667, 36667, 36667, 10000}, {"", "+6667", "+6667", "+6667", "-20000"}, 2},
        {{0, 40000, 10000, 40000, 10000}, "Player", {"", "Player", "Lusvenna", "Orvena", "Pimmra"},
         {"", "1", "1", "2", "2"}, {0, 50000, 50000, 10000, 10000}, {"", "+20000", "+20000", "-20000", "-20000"}, 1},
        {{0, 20000, 30000, 50000, 0}, "Player", {"", "Lusvenna", "Orvena", "Player", "Pimmra"},
         {"", "1", "2", "3", "4"}, {0, 70000, 30000, 20000, 0}, {"", "+40000", "0", "-10000", "-30000"}, 3},
        // the human took an opponent's name: the placing is still counted once
        {{0, 20000, 30000, 50000, 0}, "Pimmra", {"", "Lusvenna", "Orvena", "Pimmra", "Pimmra"},
         {"", "1", "2", "3", "4"}, {0, 70000, 30000, 20000, 0}, {"", "+40000", "0", "-10000", "-30000"}, 3},
    };
    for (const PlacingCase& k : cases) {
        CoreTable c;
        GameState& st = c.st();
        Screen& sc = c.t.screen;
        seat(c, k.scores);
        // Seat 1 is the human; renaming it shows that the human's placing is found by seat, not by
        // name.
        st.sPlayerName[1] = k.humanName;
        // A snapshot of the names, so the test can check that the final standings leave them
        // unchanged.
        const auto namesBefore = st.sPlayerName;
        fnHanchanEnd(c.t);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(sc.info.shown[i].lblName, k.names[i]) << i;
            EXPECT_EQ(sc.info.shown[i].lblOya, k.placing[i]) << i;
            EXPECT_EQ(sc.info.shown[i].lblScore, std::to_string(k.points[i])) << i;
            EXPECT_EQ(sc.info.shown[i].lblPlusMinus, k.change[i]) << i;
        }
        // Exactly one placing may be recorded for the single game played, and it must be the
        // human's.
        int counted = 0;
        for (int r = 1; r <= 4; ++r) counted += st.iRankCount[r];
        EXPECT_EQ(counted, 1);
        EXPECT_EQ(st.iRankCount[k.humanRank], 1);
        EXPECT_EQ(st.iTotalHanchan, 1);  // games and placings never drift apart
        EXPECT_EQ(st.sPlayerName, namesBefore);
        EXPECT_EQ(sc.info.lblBa, "成績");
        EXPECT_EQ(sc.info.lblHonba, "半荘終了");
        EXPECT_EQ(sc.info.lblMessage, "OKを押して下さい。");
        EXPECT_TRUE(sc.info.bOkShown);
    }
}

// 32767 is the largest 16-bit signed value. Both the game total and the placing counter must
// saturate there rather than wrap negative, whether reached through the final standings or through
// countUp directly.
TEST(Standings, RecordCountersStopAtTheLargest16BitValue) {
    CoreTable c;
    GameState& st = c.st();
    seat(c, {0, 40000, 30000, 20000, 10000});
    st.iTotalHanchan = 32767;
    st.iRankCount[1] = 32767;
    fnHanchanEnd(c.t);
    EXPECT_EQ(st.iTotalHanchan, 32767);
    EXPECT_EQ(st.iRankCount[1], 32767);
    std::int16_t counter = 32766;
    countUp(counter);
    EXPECT_EQ(counter, 32767);
    countUp(counter);
    EXPECT_EQ(counter, 32767);
}

TEST(Standings, OkButtonsAtTheEndOfTheGame) {
    // Either way of acknowledging the last hand must lead to the same final standings: the OK
    // control on the table, or the OK of the score window.
    for (bool scoreWindow : {false, true}) {
        CoreTable c;
        GameState& st = c.st();
        Screen& sc = c.t.screen;
        seat(c, {0, 30000, 30000, 30000, 10000});
        sc.windows.frmDisp = true;
        // Kyoku 9 is past South 4, so laying out the board marks the game as over before OK is
        // pressed.
        st.iKyoku = 9;
        fnDispInfo(c.t);
        ASSERT_TRUE(st.bHanchanEnd);
        if (scoreWindow) {
            sc.windows.frmScore = true;
            fnScoreOkClick(c.t);
        } else {
            sc.controls.ok = true;
            fnOkClick(c.t);
        }
        // the game counts as completed however its last hand ended
        EXPECT_EQ(st.iTotalHanchan, 1);
        EXPECT_TRUE(sc.windows.frmInfo);
        EXPECT_TRUE(sc.info.bOkShown);
        EXPECT_FALSE(sc.windows.frmDisp);
        EXPECT_FALSE(sc.windows.frmScore);
        EXPECT_EQ(st.iTotalKyoku, 0);  // no new hand
        // Acknowledging the standings closes the info window and returns to the main window.
        fnInfoOkClick(c.t);
        EXPECT_TRUE(sc.windows.frmMain);
        EXPECT_FALSE(sc.windows.frmInfo);
    }
}

// Whole half-games with the procedures a game runs with (the human discards what he draws and
// declines every question): hands follow one another until South 4 is over or a score is below
// zero, and no point is lost or made except the top bonus and the sticks left in the pot.
TEST(Standings, HeadlessHalfGamesRunToTheFinalStandings) {
    // Each seed gives a different whole half-game.
    for (unsigned seed : {3u, 11u, 29u}) {
        auto r = std::make_unique<MtRandom>();
        MtRandom* gen = r.get();
        CoreTable c(std::move(r));
        gen->seed(seed);  // after the start-up seeding from the clock
        // The real procedures replace the fixture's plugs, so the wins are actually scored.
        c.t.plug = defaultPlugs();
        GameState& st = c.st();
        startGame(c.t);
        int hands = 0;
        int lastKyoku = st.iKyoku;
        // The cap of 2000 hands stops a game that never ends from hanging the test.
        while (!st.bHanchanEnd && hands < 2000) {
            playHumanTurns(c.t);
            ASSERT_TRUE(st.bKyokuEnd);
            ++hands;
            // The kyoku number may repeat when the dealer keeps the seat, but it must never go
            // back.
            EXPECT_GE(st.iKyoku, lastKyoku);
            lastKyoku = st.iKyoku;
            if (!st.bHanchanEnd) finishHand(c.t);
        }
        ASSERT_TRUE(st.bHanchanEnd) << seed;
        EXPECT_EQ(st.iTotalKyoku, hands);
        bool below = false;
        for (int s = 1; s <= 4; ++s) below |= st.lScore[s] < 0;
        EXPECT_TRUE(st.iKyoku >= 9 || below) << seed;
        int total = 0, top = 0;
        for (int s = 1; s <= 4; ++s) total += st.lScore[s];
        // Counts the seats tied with the score in slot 1, which the check treats as the top score
        // after the final standings.
        for (int s = 1; s <= 4; ++s) top += st.lScore[s] == st.lScore[1] ? 1 : 0;
        // Points are conserved apart from the riichi sticks left in the pot and the bonus. One top
        // seat adds 20000; three tied add 3 × 6667 = 20001 because of rounding.
        EXPECT_EQ(total, 100000 - 1000 * st.iReachStick + top * static_cast<int>(std::lround(20000.0 / top))) << seed;
    }
}

}  // namespace
}  // namespace zenvale
