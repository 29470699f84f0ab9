// SPDX-License-Identifier: GPL-3.0-or-later
// A game given up from the table's menu while the engine pauses (the one-second pause after a win
// or before a computer's first move, the draw banner): nothing of it goes on, is paid or counted,
// and no OK brings it back. A new game plays as usual.

#include <gtest/gtest.h>

#include <functional>

#include "agari_main.h"
#include "core_fixture.h"
#include "progress.h"
#include "quiet_plugs.h"
#include "ryukyoku.h"
#include "score_fixture.h"
#include "turn.h"

namespace zenvale::test {
namespace {

// Hands that no 東, 9S or 北 completes.
constexpr const char* kQuietHand = "2M 5M 8M 3P 6P 9P 3S 6S 9S 南 西 發 中";

// A view on which the player chooses "タイトルに戻る" at the first wait for which `when` holds.
class GiveUpView : public ScriptedView {
public:
    using ScriptedView::ScriptedView;
    std::function<bool(const Table&)> when;
    int givenUp = 0;

    void waitForEvents(double maxSeconds) override {
        if (givenUp == 0 && when && when(*table())) {
            ++givenUp;
            returnToTitle(*table());
        }
        ScriptedView::waitForEvents(maxSeconds);
    }
};

struct GiveUpTable {
    explicit GiveUpTable(std::function<bool(const Table&)> when) : view(clock), t(view, rnd, clock) {
        t.plug = quietPlugs();
        fnLoadIni(t);
        view.when = std::move(when);
    }
    FakeClock clock;
    GiveUpView view;
    ConstantRandom rnd;
    Table t;
};

void expectAtTheTitle(const Screen& sc) {
    EXPECT_TRUE(sc.windows.frmMain);
    EXPECT_FALSE(sc.windows.frmDisp);
    EXPECT_FALSE(sc.windows.frmHand);
    EXPECT_FALSE(sc.windows.frmScore);
}

TEST(AbandonedGame, GivenUpDuringTheDrawBannerNothingIsPaidOrCounted) {
    GiveUpTable g([](const Table& t) { return t.screen.ryuKyokuShown; });
    GameState& st = g.t.st;
    const Screen& sc = g.t.screen;
    // South 4; the dealer (seat 1) does not wait and seat 2 does: settled, this draw would end
    // the game and count it with a placing.
    st.iKyoku = 8;
    st.iStartOya = 1;
    st.iOya = 1;
    st.iHonba = 1;
    st.iReachStick = 1;
    st.bReach[2] = true;
    for (int s = 1; s <= 4; ++s) {
        st.lScore[s] = 25000;
        st.bTenpai[s] = s == 2;
        st.lblPlusMinus[s] = "+99";
    }
    fnRyuKyoku(g.t);

    ASSERT_EQ(g.view.givenUp, 1);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(st.lScore[s], 25000) << s;
        EXPECT_EQ(st.lblPlusMinus[s], "+99") << s;
    }
    EXPECT_EQ(st.iKyoku, 8);
    EXPECT_EQ(st.iHonba, 1);
    EXPECT_EQ(st.iReachStick, 1);
    EXPECT_FALSE(st.bHanchanEnd);
    EXPECT_EQ(st.iTotalHanchan, 0);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(st.iRankCount[r], 0) << r;
    EXPECT_FALSE(sc.controls.ok);
    EXPECT_NE(sc.table.question, Question::ok);
    EXPECT_FALSE(sc.ryuKyokuShown);
    expectAtTheTitle(sc);
}

TEST(AbandonedGame, GivenUpDuringThePauseAfterAWinNoScoreWindowShows) {
    GiveUpTable g([](const Table&) { return true; });  // the pause is the one wait of a win
    GameState& st = g.t.st;
    const Screen& sc = g.t.screen;
    const Win win = Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").riichi();
    ASSERT_EQ(buildWinState(win.scenario(), st), "");
    st.iKyoku = 3;
    st.iStartOya = 4;
    fnAgariMain(g.t, win.w.seat, win.w.win);

    ASSERT_EQ(g.view.givenUp, 1);
    EXPECT_EQ(g.view.countLog("window frmScore on"), 0);
    expectAtTheTitle(sc);
    // Nothing the player can press deals the next hand of the given-up game.
    const auto hands = st.iTotalKyoku;
    fnScoreOkClick(g.t);
    EXPECT_EQ(st.iTotalKyoku, hands);
    EXPECT_FALSE(sc.windows.frmInfo);
}

TEST(AbandonedGame, GivenUpDuringTheComputersFirstPauseNothingMoreIsPlayed) {
    // At a hand's first draw the standings' OK shows the table, then the computer pauses a
    // second: the player gives up there. Left alone, seat 2 would kan its four 東.
    GiveUpTable g([](const Table& t) { return t.screen.windows.frmDisp; });
    g.t.plug.fnKanChk = [](Table&, int) { return true; };
    g.t.plug.fnKanSelectCPU = [](Table&, int) { return tiles::Ton; };
    g.t.plug.fnChkFanpai = [](Table&, TileCode, int) { return true; };
    g.t.plug.fnKanWork = defaultPlugs().fnKanWork;
    GameState& st = g.t.st;
    Screen& sc = g.t.screen;
    sc.windows.frmDisp = false;
    sc.windows.frmInfo = true;
    st.sTehai[2] = slotsOf("東 東 東 2M 5M 8M 3P 6P 9P 3S 6S 9S 南");
    fnRiPai(g.t, 2);
    for (int s : {1, 3, 4}) {
        st.sTehai[s] = slotsOf(kQuietHand);
        fnRiPai(g.t, s);
    }
    st.lstPaiBase.clear();
    st.lstPaiBase.push_back(tiles::Ton);
    while (st.lstPaiBase.size() < 84) st.lstPaiBase.push_back(tileOf("9S"));
    st.iTurnPlace = 2;
    fnComputerLoop(g.t);

    ASSERT_EQ(g.view.givenUp, 1);
    EXPECT_EQ(st.lstPaiBase.size(), 83);  // the first draw, no replacement tile, no next turn
    EXPECT_EQ(st.iKanCount, 0);
    EXPECT_TRUE(st.lstNaki[1][2].empty());
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(st.lstSuteHai[s].empty()) << s;
    EXPECT_NE(sc.table.question, Question::discard);
    expectAtTheTitle(sc);
}

// The OKs a given-up game may leave on the screen when the program is quit from the table
// (the windows stay as they are): none of them plays on.
TEST(AbandonedGame, NoOkPlaysOnAfterTheGameIsGivenUp) {
    const struct {
        const char* name;
        void (*show)(Screen&);
        void (*press)(Table&);
    } cases[] = {
        {"score window", [](Screen& sc) { sc.windows.frmScore = true; }, fnScoreOkClick},
        {"table OK",
         [](Screen& sc) {
             sc.controls.ok = true;
             sc.table.question = Question::ok;
         },
         fnOkClick},
        {"standings at a hand start",
         [](Screen& sc) {
             sc.windows.frmInfo = true;
             sc.info.bOkShown = true;
         },
         fnInfoOkClick},
    };
    for (const auto& k : cases) {
        CoreTable c;
        GameState& st = c.st();
        Screen& sc = c.t.screen;
        sc.windows.frmMain = false;
        sc.windows.frmDisp = true;
        sc.windows.frmHand = true;
        k.show(sc);
        abandonGame(c.t);
        const WindowFlags before = sc.windows;
        const auto hands = st.iTotalKyoku;
        k.press(c.t);
        EXPECT_EQ(st.iTotalKyoku, hands) << k.name;
        EXPECT_EQ(st.iAnswer, kAnswerNo) << k.name;
        EXPECT_TRUE(st.lstPaiBase.empty()) << k.name;
        EXPECT_EQ(sc.windows.frmMain, before.frmMain) << k.name;
        EXPECT_EQ(sc.windows.frmInfo, before.frmInfo) << k.name;
        EXPECT_EQ(sc.windows.frmScore, before.frmScore) << k.name;
        EXPECT_EQ(sc.windows.frmDisp, before.frmDisp) << k.name;
    }
}

TEST(AbandonedGame, ANewGameAfterwardsPlaysAsUsual) {
    CoreTable c;
    returnToTitle(c.t);
    cmdInitialize_Click(c.t);
    // The standings' OK of the first hand is taken and the game reaches the player's discard.
    EXPECT_EQ(c.view.infoOkPresses(), 1);
    EXPECT_TRUE(c.t.screen.windows.frmDisp);
    EXPECT_FALSE(c.t.screen.windows.frmMain);
    EXPECT_EQ(c.t.screen.table.question, Question::discard);
    fnSuteClick(c.t, 14);
    EXPECT_EQ(c.st().lstSuteHai[1].size(), 1);
}

}  // namespace
}  // namespace zenvale::test
