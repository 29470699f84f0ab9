// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core_fixture.h"
#include "quiet_plugs.h"
#include "driver.h"
#include "turn.h"
#include "wall.h"

namespace zenvale {
namespace {

using test::CoreTable;
using test::slotsText;
using test::textOf;

// Hands that no 1P, 9S or 北 completes.
constexpr const char* kQuietHand = "2M 5M 8M 3P 6P 9P 3S 6S 9S 南 西 發 中";

// After a pon, a 10-tile hand takes its draw into slot 14, and list position 13 shows it too. The
// three gaps stay empty in both. Discarding position 14 then empties that slot again.
TEST(TurnCycle, DrawAfterAPonKeepsSlotsAndListInStep) {
    CoreTable c;
    GameState& st = c.st();
    Screen& sc = c.t.screen;
    sc.windows.frmDisp = true;
    c.setHand(3, "1M 2M 3M 4P 5P 6P 7S 8S 9S 東");  // ten tiles after a pon and its discard
    for (const char* x : {"白", "白", "白"}) st.lstNaki[1][3].push_back(TileCode::parse(x));
    st.lstNakiType[1][3].push_back("2");
    // The wall holds 84 tiles and starts with 5S, so a single draw leaves 83.
    c.setWall("5S", 84);

    fnTumo(c.t, 3);
    // slotsText prints 14 slots. The 10 held tiles fill slots 1 to 10, slots 11 to 13 are gaps,
    // and the drawn tile sits in slot 14.
    EXPECT_EQ(slotsText(st.sTehai[3]), "1M 2M 3M 4P 5P 6P 7S 8S 9S 東 - - - 5S");
    EXPECT_EQ(textOf(st.lstHaiPai[3]), "1M 2M 3M 4P 5P 6P 7S 8S 9S 東 - - - 5S");
    EXPECT_EQ(st.lstPaiBase.size(), 83);

    fnSuteHai(c.t, 3, 14);
    EXPECT_EQ(textOf(st.lstSuteHai[3]), "5S");
    EXPECT_EQ(st.lstHaiPai[3].size(), 10);
    // Position 13 is now past the end of a 10-tile list, so it reads as the empty code.
    EXPECT_TRUE(st.lstHaiPai[3][13].isEmpty());
    EXPECT_EQ(slotsText(st.sTehai[3]), "1M 2M 3M 4P 5P 6P 7S 8S 9S 東 - - - -");
}

// The human holds 10 tiles after a pon. Clicking a gap position still discards the tile in the
// rightmost filled slot, which is the 北 just drawn.
TEST(TurnCycle, ClickOnAnEmptyPositionDiscardsTheRightmostTile) {
    CoreTable c;
    GameState& st = c.st();
    Screen& sc = c.t.screen;
    sc.windows.frmDisp = true;
    c.setHand(1, "1M 2M 3M 4P 5P 6P 7S 8S 9S 東");
    for (const char* x : {"白", "白", "白"}) st.lstNaki[1][1].push_back(TileCode::parse(x));
    // The type entry holds the seat the pon came from, as scriptedPon below also writes it.
    st.lstNakiType[1][1].push_back("3");
    for (int s = 2; s <= 4; ++s) c.setHand(s, kQuietHand);
    c.setWall("北", 84);
    st.iTurnPlace = 1;
    fnHumanTumo(c.t);
    ASSERT_EQ(sc.table.question, Question::discard);
    EXPECT_FALSE(sc.controls.reach);  // an open hand is not offered riichi
    // Slots 11 to 13 are empty after the pon.
    fnSuteClick(c.t, 12);  // position 12 is one of the three gaps
    EXPECT_EQ(textOf(st.lstSuteHai[1]), "北");
}

// Computer discards go through this plug, which first checks that the drawing seat's list
// matches its slots (position k holds slot k + 1).
const Table* gWatched = nullptr;
// Counts the list-against-slot checks done by checkedDiscard. The full game below expects at least
// 50 of them.
int gListChecks = 0;
// The check covers all 14 positions, so each gap must also read as the empty code on both sides.
// After it, the seat's discard is chosen by the quiet plug.
void checkedDiscard(Table& t, int p) {
    const GameState& st = t.st;
    for (int k = 0; k < 14; ++k) EXPECT_EQ(st.lstHaiPai[p][k], st.sTehai[p][k + 1]) << "seat " << p << " pos " << k;
    ++gListChecks;
    quietPlugs().fnSuteSelect(t, p);
}

// At every draw: the live tiles shown fall by one, and all 136 tiles are accounted for.
class DrawWatcher : public ScriptedView {
public:
    using ScriptedView::ScriptedView;
    // Holds the live-tile count seen at each label update, in order.
    std::vector<int> shown;
    // Only updates to the labels region that carry a non-empty rest label are counted. Other
    // regions, and the label before it is set, are skipped.
    void changed(Region region, int seat) override {
        ScriptedView::changed(region, seat);
        const std::string& text = table()->screen.table.lblPaiRest;
        if (region != Region::labels || text.empty()) return;
        const GameState& st = table()->st;
        shown.push_back(liveTilesLeft(st));
        EXPECT_EQ(text, "残" + std::to_string(liveTilesLeft(st)) + "牌");
        // Adds up the wall, every filled hand slot and every discard to reach 136. Called meld
        // tiles are not added, so this balance holds only for a hand with no calls.
        int tiles = st.lstPaiBase.size();
        for (int s = 1; s <= 4; ++s) {
            for (int i = 1; i <= 14; ++i) tiles += st.sTehai[s][i].isTile() ? 1 : 0;
            tiles += st.lstSuteHai[s].size();
        }
        EXPECT_EQ(tiles, 136);
    }
};

// A computer seat behaves the same way. After drawing 北 into slot 14, position 11 in the list is a
// gap, and discarding position 12, also a gap, throws the rightmost tile. The 10 original tiles
// stay.
TEST(TurnCycle, ComputerDiscardOfAnEmptyPositionThrowsTheRightmostTile) {
    CoreTable c;
    GameState& st = c.st();
    c.setHand(2, "1M 2M 3M 4P 5P 6P 7S 8S 9S 東");
    for (const char* x : {"白", "白", "白"}) st.lstNaki[1][2].push_back(TileCode::parse(x));
    st.lstNakiType[1][2].push_back("1");
    c.setWall("北", 84);
    fnTumo(c.t, 2);
    ASSERT_TRUE(st.lstHaiPai[2][11].isEmpty());
    fnSuteHai(c.t, 2, 12);  // one of the three gaps left by the pon
    EXPECT_EQ(textOf(st.lstSuteHai[2]), "北");
    EXPECT_EQ(textOf(st.lstHaiPai[2]), "1M 2M 3M 4P 5P 6P 7S 8S 9S 東");
}

// Plays a whole hand under MtRandom seeded with 7. The quiet plugs play for seats 2 to 4, and each
// computer discard is checked against its slots. The human always throws his rightmost tile.
TEST(TurnCycle, HeadlessHandFromAFixedGeneratorToTheExhaustiveDraw) {
    FakeClock clock;
    DrawWatcher view(clock);
    MtRandom rnd(7);
    Table t(view, rnd, clock);
    t.plug = quietPlugs();
    t.plug.fnSuteSelect = checkedDiscard;
    gWatched = &t;
    gListChecks = 0;
    fnLoadIni(t);
    // Seeding again after fnLoadIni makes the deal start from seed 7, whatever fnLoadIni drew from
    // the generator.
    rnd.seed(7);

    cmdInitialize_Click(t);
    // Each time the human holds 14 tiles, his list must match slots 1 to 14 position by position.
    playHumanTurns(t, [](const Table& tt) {
        const GameState& st = tt.st;
        if (st.lstHaiPai[1].size() == 14) {
            for (int k = 0; k < 14; ++k) EXPECT_EQ(st.lstHaiPai[1][k], st.sTehai[1][k + 1]);
        }
        return discardRightmost(tt);
    });

    const GameState& st = t.st;
    Screen& sc = t.screen;
    ASSERT_TRUE(st.bKyokuEnd);
    ASSERT_FALSE(st.bTumoAgari);
    // After the deal, 70 live tiles remain. Each draw shows one fewer, so the 70 labels read 69
    // down to 0, and the last draw empties the live wall.
    ASSERT_EQ(view.shown.size(), 70u);
    for (int i = 0; i < 70; ++i) EXPECT_EQ(view.shown[i], 69 - i);
    // The 14 tiles left are those the live count leaves out.
    EXPECT_EQ(st.lstPaiBase.size(), 14);
    EXPECT_GE(gListChecks, 50);
    EXPECT_EQ(view.countLog("ryukyoku on"), 1);
    EXPECT_EQ(view.log().back(), "kind OK");
    const auto on = std::find(view.log().begin(), view.log().end(), "ryukyoku on");
    // The search for the "off" entry starts at the "on" entry, so it proves the banner was removed
    // after it was shown.
    EXPECT_NE(std::find(on, view.log().end(), "ryukyoku off"), view.log().end());  // banner taken down
    EXPECT_EQ(sc.table.question, Question::ok);
    EXPECT_EQ(sc.table.lblTebanInfo, "ＯＫボタンを押して下さい");
    EXPECT_TRUE(sc.controls.ok);
    EXPECT_EQ(st.iHonba, 1);
    int discards = 0;
    for (int s = 1; s <= 4; ++s) discards += st.lstSuteHai[s].size();
    EXPECT_EQ(discards, 70);

    // The OK deals the next hand.
    finishHand(t);
    EXPECT_FALSE(st.bKyokuEnd);
    // The OK deals the second hand of the game.
    EXPECT_EQ(st.iTotalKyoku, 2);
}

// The human draws 北, which completes his hand, and answers no. Without riichi he keeps 北 at
// position 13 and is asked to discard. In riichi the drawn tile goes out on its own. Seats 2 to 4
// then each draw and throw 1P, which does not complete their hands. The 18-tile wall falls to 14,
// and with no kan that ends the hand as an exhaustive draw.
TEST(TurnCycle, HumanMayDeclineASelfDrawnWin) {
    for (bool inRiichi : {false, true}) {
        CoreTable c(std::make_unique<ConstantRandom>(), {kAnswerNo});
        GameState& st = c.st();
        Screen& sc = c.t.screen;
        sc.windows.frmDisp = true;
        c.setHand(1, "1M 2M 3M 4M 5M 6M 7M 8M 9M 東 東 東 北");
        for (int s = 2; s <= 4; ++s) c.setHand(s, kQuietHand);
        c.setWall("北 1P 1P 1P", 18);
        // Sets the seat-1 riichi flag and the human riichi flag to the same value.
        st.bReach[1] = st.bHumanReach = inRiichi;
        st.iTurnPlace = 1;
        fnHumanTumo(c.t);

        ASSERT_EQ(c.view.asked().size(), 1u);
        EXPECT_EQ(c.view.asked()[0].kind, "和了");
        EXPECT_EQ(c.view.asked()[0].prompt, "和了しますか？");
        EXPECT_FALSE(st.bTumoAgari);
        if (!inRiichi) {
            EXPECT_FALSE(st.bKyokuEnd);
            EXPECT_EQ(sc.table.question, Question::discard);
            EXPECT_EQ(st.lstHaiPai[1][13].text(), "北");
        } else {
            // The drawn tile went out at once; seats 2..4 drew and discarded; the wall ran out.
            EXPECT_EQ(textOf(st.lstSuteHai[1]), "北");
            for (int s = 2; s <= 4; ++s) EXPECT_EQ(textOf(st.lstSuteHai[s]), "1P");
            EXPECT_TRUE(st.bKyokuEnd);
            EXPECT_EQ(sc.seats[1].lblDekaMoji, "聴牌");
        }
    }
}

// With the answer yes, the draw ends the hand as a self-drawn win, and nothing is discarded.
TEST(TurnCycle, HumanDeclaresASelfDrawnWin) {
    CoreTable c(std::make_unique<ConstantRandom>(), {kAnswerYes});
    GameState& st = c.st();
    Screen& sc = c.t.screen;
    sc.windows.frmDisp = true;
    c.setHand(1, "1M 2M 3M 4M 5M 6M 7M 8M 9M 東 東 東 北");
    c.setWall("北", 84);
    fnHumanTumo(c.t);
    EXPECT_TRUE(st.bKyokuEnd);
    EXPECT_TRUE(st.bTumoAgari);
    EXPECT_EQ(sc.seats[1].lblDekaMoji, "ツモ");
    EXPECT_TRUE(st.lstSuteHai[1].empty());
}

// With the table window hidden and the standings window shown, the computer's first draw waits for
// the standings OK. The "infook" log entry must come before the 北 win's tsumo banner.
TEST(TurnCycle, ComputerWinOnTheFirstDrawWaitsForTheStandingsOk) {
    CoreTable c;
    GameState& st = c.st();
    Screen& sc = c.t.screen;
    sc.windows.frmDisp = false;  // table window hidden after the deal
    sc.windows.frmInfo = true;
    c.setHand(2, "1M 2M 3M 4M 5M 6M 7M 8M 9M 東 東 東 北");
    c.setWall("北", 84);
    st.iTurnPlace = 2;
    fnCPUWork(c.t);

    const auto& log = c.view.log();
    const auto ok = std::find(log.begin(), log.end(), "infook");
    const auto tsumo = std::find(log.begin(), log.end(), "deka 2 ツモ on");
    ASSERT_NE(ok, log.end());
    ASSERT_NE(tsumo, log.end());
    EXPECT_LT(ok, tsumo);
    EXPECT_TRUE(st.bKyokuEnd);
    EXPECT_TRUE(st.bTumoAgari);
    EXPECT_TRUE(st.lstSuteHai[2].empty());  // no discard after the win
}

// Stand-in claims for the order of turns after a call.
int gPonBy = 0;       // the seat that pons
// gPonBy goes back to 0 after one pon, so scriptedPon acts at most once per setting.
int gPonFrom = 0;     // the discarder it pons from
// Scans slots 1 to 14 and clears the first two that match x. If fewer than two match, only those
// are cleared.
void removeTwo(GameState& st, int seat, TileCode x) {
    int removed = 0;
    for (int i = 1; i <= 14 && removed < 2; ++i)
        if (st.sTehai[seat][i] == x) st.sTehai[seat][i] = TileCode(), ++removed;
}
// Used in place of fnWhoPon. It acts only on the armed discarder's turn and takes that seat's last
// discard. It moves two copies out of the caller's slots, records three copies and the discarder's
// seat as a meld, and returns true. With nothing armed, or on another seat's turn, it returns
// false.
bool scriptedPon(Table& t) {
    GameState& st = t.st;
    if (st.iTurnPlace != gPonFrom || gPonBy == 0) return false;
    const int seat = gPonBy;
    gPonBy = 0;  // once
    const TileCode x = st.lstSuteHai[gPonFrom].back();
    removeTwo(st, seat, x);
    for (int i = 0; i < 3; ++i) st.lstNaki[1][seat].push_back(x);
    st.lstNakiType[1][seat].push_back(std::to_string(gPonFrom));
    fnRiPai(t, seat);
    // A human pon sets the turn to seat 4. The tests then expect the human to be asked for a
    // discard with no draw.
    if (seat == 1) {
        st.iTurnPlace = 4;
    } else {
        // A computer caller discards here, and the turn is set to its seat, so the next turn goes
        // to the seat after it.
        quietPlugs().fnSuteSelect(t, seat);  // a computer seat discards at once
        st.iTurnPlace = static_cast<std::int16_t>(seat);
    }
    return true;
}

// Seat 3 draws 1P and throws it, and the human pons it. After the human's discard, seats 2, 3 and
// 4 each draw and throw a 9S. Then the human draws the last 9S into position 13, next to the three
// gaps the pon left.
TEST(TurnCycle, AfterTheHumanPonsSeatFourIsSkipped) {
    CoreTable c;
    GameState& st = c.st();
    Screen& sc = c.t.screen;
    sc.windows.frmDisp = true;
    c.t.plug.fnWhoPon = scriptedPon;
    gPonBy = 1;
    gPonFrom = 3;
    c.setHand(1, "1P 1P 2M 5M 8M 3P 6P 9P 3S 6S 9S 南 西");
    for (int s = 2; s <= 4; ++s) c.setHand(s, kQuietHand);
    c.setWall("1P 9S 9S 9S 9S 9S", 84);
    st.iTurnPlace = 3;
    fnComputerLoop(c.t);

    // seat 3 drew 1P and discarded it; the human ponned and is asked to discard without drawing
    EXPECT_EQ(textOf(st.lstSuteHai[3]), "1P");
    EXPECT_TRUE(st.lstSuteHai[4].empty());
    EXPECT_EQ(st.lstHaiPai[1].size(), 11);
    EXPECT_EQ(sc.table.question, Question::discard);
    EXPECT_EQ(st.lstPaiBase.size(), 83);

    fnSuteClick(c.t, 1);  // the human discards; seats 2, 3, 4 play; the human draws
    EXPECT_EQ(st.lstSuteHai[1].size(), 1);
    EXPECT_EQ(st.lstSuteHai[2].size(), 1);
    EXPECT_EQ(st.lstSuteHai[3].size(), 2);
    EXPECT_EQ(st.lstSuteHai[4].size(), 1);
    EXPECT_EQ(textOf(st.lstSuteHai[1]), "2M");
    EXPECT_EQ(textOf(st.lstHaiPai[1]), "5M 8M 3P 6P 9P 3S 6S 9S 南 西 - - - 9S");
    EXPECT_EQ(sc.table.question, Question::discard);
}

// The human throws 北 from slot 14, and seat 4 pons it with its two 北 and discards. The turn then
// passes to the seat after 4, so seats 2 and 3 do nothing. The human draws the first 1P.
TEST(TurnCycle, AfterSeatFourPonsTheHumansDiscardTheHumanDraws) {
    CoreTable c;
    GameState& st = c.st();
    Screen& sc = c.t.screen;
    sc.windows.frmDisp = true;
    c.t.plug.fnWhoPon = scriptedPon;
    gPonBy = 4;
    gPonFrom = 1;
    c.setHand(1, "1M 2M 3M 4M 5M 6M 7M 8M 9M 1S 東 東 西 北");  // 14 tiles: the human has drawn
    c.setHand(4, "北 北 2M 5M 8M 3P 6P 9P 3S 6S 9S 南 發");
    for (int s = 2; s <= 3; ++s) c.setHand(s, kQuietHand);
    c.setWall("1P 1P", 84);
    st.iTurnPlace = 1;
    sc.controls.handTiles = true;
    sc.table.question = Question::discard;
    fnSuteClick(c.t, 14);  // the human discards 北

    EXPECT_EQ(textOf(st.lstSuteHai[1]), "北");
    EXPECT_EQ(st.lstSuteHai[4].size(), 1);  // seat 4 ponned and discarded
    EXPECT_TRUE(st.lstSuteHai[2].empty());
    EXPECT_TRUE(st.lstSuteHai[3].empty());
    EXPECT_EQ(st.lstHaiPai[1].size(), 14);  // the human drew next
    EXPECT_EQ(st.lstHaiPai[1][13].text(), "1P");
    EXPECT_EQ(sc.table.question, Question::discard);
}

// Abandoning the game from the menu while the engine waits: the answer is no and the hand is
// over, so the engine unwinds without playing on.
class AbandoningView : public ScriptedView {
public:
    using ScriptedView::ScriptedView;
    // The wait ignores its duration. It answers no and marks the hand over, so any loop that
    // checks these after waiting stops.
    void waitForEvents(double) override {
        GameState& st = table()->st;
        st.iAnswer = kAnswerNo;
        st.bKyokuEnd = true;
    }
};

// Two waits are covered. In the first, the human's win prompt is answered no. In the second, the
// computer's first draw waits for the standings OK. In both, only that first draw happens: the
// wall goes from 84 to 83 and no seat discards.
TEST(TurnCycle, AbandoningDuringAWaitStopsTheCycle) {
    for (bool humanQuestion : {true, false}) {
        FakeClock clock;
        AbandoningView view(clock);
        ConstantRandom rnd;
        Table t(view, rnd, clock);
        t.plug = quietPlugs();
        GameState& st = t.st;
        Screen& sc = t.screen;
        sc.windows.frmDisp = humanQuestion;  // hidden: the computer's first draw waits for the OK
        sc.windows.frmInfo = !humanQuestion;
        const int seat = humanQuestion ? 1 : 2;
        st.sTehai[seat] = test::slotsOf(humanQuestion ? "1M 2M 3M 4M 5M 6M 7M 8M 9M 東 東 東 北" : kQuietHand);
        fnRiPai(t, seat);
        st.lstPaiBase.clear();
        for (int i = 0; i < 84; ++i) st.lstPaiBase.push_back(tiles::Pei);
        st.iTurnPlace = static_cast<std::int16_t>(seat);
        if (humanQuestion)
            fnHumanTumo(t);
        else
            fnComputerLoop(t);
        EXPECT_TRUE(st.bKyokuEnd);
        EXPECT_FALSE(st.bTumoAgari);
        for (int s = 1; s <= 4; ++s) EXPECT_TRUE(st.lstSuteHai[s].empty()) << s;
        EXPECT_NE(sc.table.question, Question::discard);
        EXPECT_EQ(st.lstPaiBase.size(), 83);  // one draw, nothing after it
    }
}

// The wait ends n seconds after the start rounded to the whole second. 100.4 rounds to 100 and
// ends at 101. 100.6 rounds to 101 and ends at 102. 86399.7 rounds to 86400 and ends at 86401,
// which wraps past midnight to 1.
TEST(TurnCycle, WaitLastsFromTheRoundedSecond) {
    const struct {
        double start, n, end;
    } cases[] = {{100.4, 1, 101.0}, {100.6, 1, 102.0}, {100.0, 2, 102.0}, {86399.7, 1, 1.0}};
    for (const auto& k : cases) {
        CoreTable c;
        // Moves the fake clock forward from wherever it stands to the case's start time.
        c.clock.advance(k.start - c.clock.secondsSinceMidnight());
        fnWait(c.t, k.n);
        EXPECT_NEAR(c.clock.secondsSinceMidnight(), k.end, 1e-6) << k.start;
    }
}

}  // namespace
}  // namespace zenvale
