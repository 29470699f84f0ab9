// SPDX-License-Identifier: GPL-3.0-or-later
// The declared win end to end on a table: furiten and no-yaku penalties, the scored win with
// its points, counters and score window, and the closed-hand test of a seat.

#include <gtest/gtest.h>

#include "agari_main.h"
#include "furiten.h"
#include "game_start.h"
#include "score_fixture.h"
#include "scripted_view.h"
#include "table.h"

namespace zenvale::test {
namespace {

// A table whose state is the win of `w`, ready for fnAgariMain.
struct WinTable {
    explicit WinTable(const Win& w) : view(clock), t(view, rnd, clock) {
        fnLoadIni(t);
        EXPECT_EQ(buildWinState(w.scenario(), t.st), "");
        seat = w.w.seat;
        win = w.w.win;
    }
    void declare() { fnAgariMain(t, seat, win); }
    bool logged(const std::string& line) const {
        for (const auto& l : view.log())
            if (l == line) return true;
        return false;
    }

    FakeClock clock;
    ScriptedView view;
    ConstantRandom rnd;
    Table t;
    int seat = 1;
    TileCode win;
};

TEST(AgariMainTest, HumanSelfDrawIsScoredAndShown) {
    // Seat 1, non-dealer, riichi pinfu self-draw with one carried stick and one honba.
    WinTable w(Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").riichi().dora("4P").ura("3S").honba(1).sticks(1));
    GameState& st = w.t.st;
    Screen& sc = w.t.screen;
    st.iKyoku = 3;
    st.iStartOya = 4;  // dealer of hand 3 is seat 2
    const double before = w.clock.secondsSinceMidnight();
    w.declare();

    const ScoreSheet& s = st.score;
    EXPECT_EQ(s.lblFurikomi, "ツモ");
    EXPECT_EQ(s.lblHouse, "北家");
    EXPECT_EQ(s.lblBa, "東場");
    EXPECT_EQ(textOf(s.lstHaiPai), "1M 2M 3M 5M 5M 4P 5P 6P 2S 3S 4S 7S 8S 9S");
    // Riichi 1, pinfu 1, closed self-draw 1, dora 5P and ura 4S: 5 han, a limit hand.
    EXPECT_EQ(gridText(s), "立直 1 / 平和 1 / 門前清 1 / ドラ 2");
    EXPECT_EQ(s.lblManganName, "満貫");
    EXPECT_EQ(s.lblHitoriBarai, 8000);
    // Riichi of seat 1 adds its stick: 2 sticks in the pool.
    EXPECT_EQ(st.lScore[1], 25000 + 8000 + 300 + 2000);
    EXPECT_EQ(st.lScore[2], 25000 - 4000 - 100);
    EXPECT_EQ(st.lScore[3], 25000 - 2000 - 100);
    EXPECT_EQ(st.iReachStick, 0);
    EXPECT_EQ(st.iKyoku, 4);  // the deal passes on
    EXPECT_EQ(st.iHonba, 0);
    EXPECT_EQ(st.iWinKyoku, 1);
    EXPECT_TRUE(sc.windows.frmScore);
    EXPECT_TRUE(w.logged("window frmScore on"));
    EXPECT_TRUE(w.logged("uradora 1 3S"));
    EXPECT_GE(w.clock.secondsSinceMidnight() - before, 0.5);  // the one-second pause
    EXPECT_EQ(sc.info.hidden[1].lblPlusMinus, "+10300");     // standings filled after the counters
}

TEST(AgariMainTest, ComputerDealerRonShowsItsHand) {
    // Seat 3 deals and wins a pinfu ron from seat 1: 30 fu 1 han, 1500.
    WinTable w(Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").seat(3).dealer(3).ron(1));
    GameState& st = w.t.st;
    Screen& sc = w.t.screen;
    st.iKyoku = 3;
    st.iStartOya = 1;  // dealer of hand 3 is seat 3
    w.declare();
    EXPECT_TRUE(w.logged("tehai 3 up"));
    EXPECT_FALSE(st.bEnemyOpen);
    EXPECT_EQ(st.score.lblFurikomi, "ロン(西家)");
    EXPECT_EQ(st.score.lblHitoriBarai, 1500);
    EXPECT_EQ(st.lScore[1], 25000 - 1500);
    EXPECT_EQ(st.lScore[3], 25000 + 1500);
    EXPECT_EQ(st.lScore[2], 25000);
    EXPECT_EQ(st.iKyoku, 3);  // the dealer keeps the deal
    EXPECT_EQ(st.iHonba, 1);
    EXPECT_EQ(st.iWinKyoku, 0);
    EXPECT_TRUE(sc.windows.frmScore);
}

TEST(AgariMainTest, DealerWinInSouthFourPlaysTheHandAgainWithOneMoreHonba) {
    // Seat 3 deals South 4 (first dealer seat 4) and wins a pinfu ron from seat 1 with one honba.
    WinTable w(Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").seat(3).dealer(3).south().honba(1).ron(1));
    GameState& st = w.t.st;
    const Screen& sc = w.t.screen;
    st.iKyoku = 8;
    st.iStartOya = 4;
    w.declare();
    EXPECT_EQ(st.iKyoku, 8);
    EXPECT_EQ(st.iHonba, 2);
    EXPECT_FALSE(st.bHanchanEnd);
    EXPECT_EQ(sc.info.lblBa, "南場");
    EXPECT_EQ(sc.info.lblKyoku, "4局");
    EXPECT_EQ(sc.info.lblHonba, "2本場");
    EXPECT_EQ(sc.info.hidden[3].lblOya, "親");
    EXPECT_TRUE(sc.windows.frmScore);
}

// Seat 3 (non-dealer; seat 2 deals) wins on 9S, waiting on 6S and 9S; seat 1 is in riichi.
Win furitenWin() { return Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").seat(3).riichiSeats({1}); }

void makeFuriten(GameState& st) {
    st.lstTenpaiChk[3] = listOf<48>("6S 9S");
    st.lstSuteHai[3].push_back(tileOf("6S"));
}

TEST(AgariMainTest, RonInFuritenIsPenalisedEvenWithYaku) {
    WinTable w(furitenWin().ron(1));
    GameState& st = w.t.st;
    Screen& sc = w.t.screen;
    st.iKyoku = 1;
    st.iStartOya = 2;
    makeFuriten(st);
    w.declare();
    EXPECT_EQ(sc.seats[3].lblDekaMoji, "振り聴");
    EXPECT_TRUE(sc.seats[3].dekaMojiShown);
    for (int s : {1, 2, 4}) {
        EXPECT_FALSE(sc.seats[s].dekaMojiShown);
        EXPECT_EQ(sc.seats[s].lblDekaMoji, "");
    }
    EXPECT_EQ(st.lScore[3], 25000 - 8000);
    EXPECT_EQ(st.lScore[2], 25000 + 4000);  // the dealer
    EXPECT_EQ(st.lScore[1], 25000 + 2000);
    EXPECT_EQ(st.lScore[4], 25000 + 2000);
    EXPECT_EQ(st.lblPlusMinus[3], "-8000");
    EXPECT_EQ(st.lblPlusMinus[2], "+4000");
    EXPECT_EQ(st.iKyoku, 1);  // a non-dealer's penalty moves no counter
    EXPECT_EQ(st.iReachStick, 1);  // seat 1's stick stays in the pool
    EXPECT_FALSE(sc.windows.frmScore);
    EXPECT_FALSE(w.logged("window frmScore on"));
    EXPECT_TRUE(sc.controls.ok);
    EXPECT_EQ(sc.table.question, Question::ok);
    EXPECT_EQ(sc.table.lblTebanInfo, "ＯＫボタンを押して下さい");
}

TEST(AgariMainTest, SelfDrawInFuritenIsScored) {
    WinTable w(furitenWin().tsumo());
    makeFuriten(w.t.st);
    w.declare();
    EXPECT_NE(w.t.screen.seats[3].lblDekaMoji, "振り聴");
    EXPECT_TRUE(w.t.screen.windows.frmScore);
    EXPECT_EQ(gridText(w.t.st.score), "平和 1 / 門前清 1");
}

TEST(AgariMainTest, ComputerRonWithoutYaku) {
    WinTable w(Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 9S 9S 9S 5M", "5M").seat(3).ron(1).riichiSeats({1, 4}));
    GameState& st = w.t.st;
    Screen& sc = w.t.screen;
    st.iKyoku = 1;
    st.iStartOya = 2;
    w.declare();
    EXPECT_EQ(sc.seats[3].lblDekaMoji, "役なし");
    EXPECT_TRUE(sc.seats[3].dekaMojiShown);
    EXPECT_EQ(st.lScore[3], 25000 - 8000);
    EXPECT_EQ(st.lScore[2], 25000 + 4000);
    EXPECT_EQ(st.lScore[1], 25000 + 2000);
    EXPECT_EQ(st.lScore[4], 25000 + 2000);
    EXPECT_EQ(st.iReachStick, 2);
    EXPECT_EQ(st.iKyoku, 1);
    EXPECT_FALSE(sc.windows.frmScore);
    EXPECT_EQ(sc.table.question, Question::ok);
}

TEST(AgariMainTest, HumanDealerOpenSelfDrawWithoutYaku) {
    WinTable w(Win("1M 2M 3M 4P 5P 6P 7S 8S 9S 2M", "2M").dealer(1).with(meld("5S 5S 5S", {"3"})).honba(2));
    GameState& st = w.t.st;
    Screen& sc = w.t.screen;
    st.iKyoku = 2;
    st.iStartOya = 4;  // dealer of hand 2 is seat 1
    w.declare();
    EXPECT_EQ(sc.seats[1].lblDekaMoji, "役なし");
    EXPECT_EQ(st.lScore[1], 25000 - 12000);
    for (int s = 2; s <= 4; ++s) EXPECT_EQ(st.lScore[s], 25000 + 4000);
    EXPECT_EQ(st.lblPlusMinus[1], "-12000");
    EXPECT_EQ(st.iKyoku, 3);  // the deal passes on
    EXPECT_EQ(st.iHonba, 0);
    EXPECT_EQ(st.iWinKyoku, 1);  // counted when scoring started
}

TEST(FuritenTest, WinningTileAmongOwnDiscards) {
    struct Row {
        const char* waits;
        const char* discards;
        bool furiten;
    };
    for (const Row& r : {Row{"3M 6M", "6M", true}, Row{"3M 6M", "1M 2M 東", false}, Row{"3M", "", false},
                         Row{"3M 6M", "9P 3M", true}, Row{"", "3M", false}}) {
        GameState st;
        st.lstTenpaiChk[2] = listOf<48>(r.waits);
        st.lstSuteHai[2] = listOf<136>(r.discards);
        EXPECT_EQ(fnFuritenAgariChk(st, 2), r.furiten) << r.waits << " / " << r.discards;
    }
}

TEST(FuritenTest, ClosedHandOfASeat) {
    struct Row {
        const char* tiles;
        std::vector<std::string> types;
        bool closed;
    };
    for (const Row& r : {Row{"", {}, true}, Row{"東 東 東 東", {"2"}, true}, Row{"東 東 東", {"3"}, false},
                         Row{"東 東 東 東", {"3", "2"}, false}, Row{"3M 4M 5M", {"1(3M)"}, false},
                         Row{"東 東 東 東", {"4"}, false}}) {
        GameState st;
        st.lstNaki[1][2] = listOf<4>(r.tiles);
        for (const auto& e : r.types) st.lstNakiType[1][2].push_back(e);
        EXPECT_EQ(fnMenzenChk(st, 2), r.closed) << r.tiles;
    }
    // A closed kan in slot 1 and a pon in slot 2: open.
    GameState st;
    st.lstNaki[1][2] = listOf<4>("東 東 東 東");
    st.lstNakiType[1][2].push_back("2");
    st.lstNaki[2][2] = listOf<4>("白 白 白");
    st.lstNakiType[2][2].push_back("1");
    EXPECT_FALSE(fnMenzenChk(st, 2));
}

}  // namespace
}  // namespace zenvale::test
