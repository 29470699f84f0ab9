// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "core_fixture.h"
#include "input.h"
#include "screen_update.h"
#include "wall.h"

namespace zenvale {
namespace {

using test::CoreTable;

// fnOyaGime is expected to move the dealer one seat per hand, wrapping from seat 4 to seat 1. For
// example, with start 3 and hand 6 the table gives index 5, which is seat 4.
TEST(GameStart, DealerOfEachHandFollowsTheFirstDealer) {
    const struct {
        int startOya;
        // Entry kyoku − 1 holds the expected dealer, so hand 1 is index 0.
        int dealers[8];  // East 1 .. South 4
    } cases[] = {{1, {1, 2, 3, 4, 1, 2, 3, 4}}, {3, {3, 4, 1, 2, 3, 4, 1, 2}}, {4, {4, 1, 2, 3, 4, 1, 2, 3}}};
    for (const auto& k : cases) {
        CoreTable c;
        // The first dealer and the hand number are the only state set before each call.
        c.st().iStartOya = static_cast<SeatNo>(k.startOya);
        for (int kyoku = 1; kyoku <= 8; ++kyoku) {
            c.st().iKyoku = static_cast<std::int16_t>(kyoku);
            fnOyaGime(c.t);
            EXPECT_EQ(c.st().iOya, k.dealers[kyoku - 1]) << "start " << k.startOya << " hand " << kyoku;
        }
    }
}

// The house labels rotate so that the dealer's seat reads 東家 and the seats after it follow 南, 西, 北
// in turn order. With dealer 2, seat 1 comes last and reads 北家.
TEST(GameStart, SeatWindsFollowTheDealerInTurnOrder) {
    const struct {
        int oya;
        // Index 0 is an unused empty string, so the array indexes match seat numbers 1..4.
        const char* house[5];
    } cases[] = {{1, {"", "東家", "南家", "西家", "北家"}},
                 {2, {"", "北家", "東家", "南家", "西家"}},
                 {4, {"", "南家", "西家", "北家", "東家"}}};
    for (const auto& k : cases) {
        CoreTable c;
        c.st().iStartOya = static_cast<SeatNo>(k.oya);
        c.st().iKyoku = 1;
        fnOyaGime(c.t);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(c.t.screen.seats[s].lblHouse, k.house[s]) << "dealer " << k.oya << " seat " << s;
            // Exactly one seat, the dealer, carries the dealer flag.
            EXPECT_EQ(c.t.screen.seats[s].dealer, s == k.oya);
        }
    }
}

// fnMakeJyun must leave iJyun[2..4] holding each opponent seat once. The checks cover the all-zero
// generator (no change), a scripted swap, and 200 Mersenne Twister seeds.
TEST(GameStart, OpponentSeatsAreAlwaysAPermutation) {
    {
        CoreTable c;  // always 0: every exchange swaps opponent 2 with itself
        fnMakeJyun(c.t);
        EXPECT_EQ(c.st().iJyun[2], 2);
        EXPECT_EQ(c.st().iJyun[3], 3);
        EXPECT_EQ(c.st().iJyun[4], 4);
    }
    {
        // 51 exchanges = 102 values; the first exchanges opponents 2 and 4.
        std::vector<double> v(102, 0.0);
        // The first exchange reads v[0] = 0.0 and v[1] = 0.9, which here pair opponents 2 and 4.
        // Every later pair of zeros leaves the order alone.
        v[1] = 0.9;
        // 0.5 is the fallback past the scripted values; the used() check below expects exactly the
        // 102 scripted values to be drawn.
        auto r = std::make_unique<ScriptedRandom>(v, 0.5);
        // The raw pointer is taken before ownership moves into CoreTable, and it stays usable only
        // while c lives.
        ScriptedRandom* raw = r.get();
        CoreTable c(std::move(r));
        fnMakeJyun(c.t);
        EXPECT_EQ(raw->used(), 102u);
        EXPECT_EQ(c.st().iJyun[2], 4);
        EXPECT_EQ(c.st().iJyun[4], 2);
    }
    for (unsigned seed = 1; seed <= 200; ++seed) {
        CoreTable c(std::make_unique<MtRandom>(seed));
        fnMakeJyun(c.t);
        // A three-entry range only equals a three-element set when its values are distinct, so a
        // repeated seat fails this check.
        std::set<int> seats(c.st().iJyun.begin() + 2, c.st().iJyun.end());
        EXPECT_EQ(seats, (std::set<int>{2, 3, 4})) << seed;
    }
}

// fnInitialize is expected to wipe the previous hand's state and screen and to write the round
// labels. Hand 6 shows as 南場 2局 (6 − 4), a zero honba shows an empty label, and the stick count
// always shows as "x n".
TEST(GameStart, HandStartClearsTheHandAndWritesTheLabels) {
    const struct {
        int kyoku, honba, sticks;
        const char *lblKyoku, *lblHonba, *lblReachCount;
    } cases[] = {{1, 0, 0, "東場  1局", "", "x 0"}, {4, 1, 2, "東場  4局", "1本場", "x 2"}, {6, 3, 0, "南場  2局", "3本場", "x 0"}};
    for (const auto& k : cases) {
        CoreTable c;
        GameState& st = c.st();
        Screen& sc = c.t.screen;
        st.iKyoku = static_cast<std::int16_t>(k.kyoku);
        st.iHonba = static_cast<std::int16_t>(k.honba);
        st.iReachStick = static_cast<std::int16_t>(k.sticks);
        // leftovers of a previous hand
        st.lstSuteHai[2].push_back(tiles::Ton);
        st.lstNaki[1][3].push_back(tiles::Haku);
        st.lstNakiType[1][3].push_back("2");
        st.bKyokuEnd = st.bReach[4] = st.bIppatu[4] = st.bDoubleReach[4] = true;
        st.iKanCount = 2;
        st.sTehai[1][14] = tiles::Pei;
        // what the table still showed: a chi choice left open, a meld, a riichi discard, a caption
        st.lstTiiSelect.append("1M2M3M");
        st.lstTiiSelect.append("2M3M4M");
        fnDispTiiSelect(c.t);
        fnDispWhatPai(c.t, tiles::Haku, true);
        fnDispNaki(c.t, 3);
        turnReachDiscard(c.t, 2, 0);
        setDekaMoji(c.t, 2, "ロン", true);
        // The hand counter is read here so the check can require an increase of exactly one.
        const int before = st.iTotalKyoku;
        fnInitialize(c.t);
        EXPECT_EQ(sc.choices, Choices()) << "every choice picture hidden";
        EXPECT_EQ(sc.seats[3].naki, decltype(sc.seats[3].naki){});
        EXPECT_EQ(sc.seats[2].reachDiscard, -1);
        EXPECT_FALSE(sc.seats[2].dekaMojiShown);
        EXPECT_EQ(sc.table.lblKyoku, k.lblKyoku);
        EXPECT_EQ(sc.table.lblHonba, k.lblHonba);
        EXPECT_EQ(sc.table.lblReachCount, k.lblReachCount);
        EXPECT_EQ(st.iTotalKyoku, before + 1);
        EXPECT_TRUE(st.lstSuteHai[2].empty());
        EXPECT_TRUE(st.lstNaki[1][3].empty());
        EXPECT_TRUE(st.lstNakiType[1][3].empty());
        EXPECT_FALSE(st.bKyokuEnd || st.bReach[4] || st.bIppatu[4] || st.bDoubleReach[4]);
        EXPECT_EQ(st.iKanCount, 0);
        EXPECT_TRUE(st.sTehai[1][14].isEmpty());
        // The wall is rebuilt with all 136 tiles, and the remaining-count label stays blank until
        // dealing.
        EXPECT_EQ(st.lstPaiBase.size(), 136);
        EXPECT_EQ(sc.table.lblPaiRest, "");
    }
}

// A new game sets names and 25000 points, picks the first dealer, deals, shows the standings and
// waits for their OK. It then has the human dealer draw, leaving a discard prompt.
TEST(GameStart, NewGameSeatsDealsAndWaitsForTheStandingsOk) {
    CoreTable c;  // always 0: first dealer seat 1 (the human), opponents 2, 3, 4, fixed wall
    cmdInitialize_Click(c.t);
    const GameState& st = c.st();
    Screen& sc = c.t.screen;
    EXPECT_EQ(st.iStartOya, 1);
    EXPECT_EQ(st.iOya, 1);
    EXPECT_EQ(st.sPlayerName[1], "Player");
    EXPECT_EQ(st.sPlayerName[2], "Orvena");
    EXPECT_EQ(st.sPlayerName[3], "Lusvenna");
    EXPECT_EQ(st.sPlayerName[4], "Pimmra");
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(st.lScore[s], 25000);
    // the human dealer drew, his 14 tiles are sorted; the standings OK was pressed once
    EXPECT_EQ(c.view.infoOkPresses(), 1);
    EXPECT_TRUE(sc.windows.frmDisp);
    EXPECT_FALSE(sc.windows.frmInfo);
    EXPECT_FALSE(sc.windows.frmMain);
    // The all-zero generator gives a fixed wall, so the dealer's fourteen tiles after the draw are
    // known.
    EXPECT_EQ(test::textOf(st.lstHaiPai[1]), "1M 1M 1M 1M 2M 2M 2M 2M 3M 3M 3M 3M 4M 5P");
    EXPECT_EQ(sc.table.lblPaiRest, "残69牌");
    EXPECT_EQ(sc.table.question, Question::discard);
    EXPECT_EQ(sc.table.lblTebanInfo, "打牌して下さい");
    EXPECT_TRUE(sc.controls.handTiles);
    EXPECT_TRUE(sc.controls.reach);  // a closed hand is offered riichi
    EXPECT_EQ(sc.info.shown[1].lblName, "Player");
    EXPECT_EQ(sc.info.shown[1].lblOya, "親");
}

// The standings as they stand when their OK is pressed before the first draw.
class StandingsAtOk : public ScriptedView {
public:
    using ScriptedView::ScriptedView;
    // Holds a copy of the standings board taken at the OK press, because play goes on and changes
    // the board afterwards.
    InfoBoard atOk;

protected:
    void onInfoOk() override {
        // The base call is kept so the scripted OK handling, including what infoOkPresses reports,
        // still runs.
        ScriptedView::onInfoOk();
        atOk = table()->screen.info;
    }
};

TEST(GameStart, DrawnFirstDealerAndSeatsNameTheOpponentsAndOrderTheStandings) {
    // 0.25: seat 2 deals first; the first exchange swaps opponents 2 and 3, the other fifty do nothing.
    FakeClock clock;
    StandingsAtOk view(clock);
    // The 0.0 fallback serves every draw after the three scripted values.
    ScriptedRandom rnd({0.25, 0.0, 0.34}, 0.0);
    Table t(view, rnd, clock);
    t.plug = quietPlugs();
    fnLoadIni(t);
    cmdInitialize_Click(t);
    const GameState& st = t.st;
    const Screen& sc = t.screen;
    EXPECT_EQ(st.iStartOya, 2);
    EXPECT_EQ(st.iOya, 2);
    EXPECT_EQ(st.iJyun[2], 3);
    EXPECT_EQ(st.iJyun[3], 2);
    EXPECT_EQ(st.iJyun[4], 4);
    // Opponent names follow iJyun: the name that sat in seat 2 moves to seat 3.
    EXPECT_EQ(st.sPlayerName[3], "Orvena");
    EXPECT_EQ(st.sPlayerName[2], "Lusvenna");
    EXPECT_EQ(st.sPlayerName[4], "Pimmra");
    EXPECT_TRUE(sc.seats[2].dealer);
    EXPECT_EQ(sc.seats[2].lblHouse, "東家");
    EXPECT_EQ(sc.seats[1].lblHouse, "北家");
    // the standings run in turn order from the first dealer, who is marked
    ASSERT_EQ(view.infoOkPresses(), 1);
    // The rows start at first dealer seat 2 and follow turn order 2, 3, 4, 1.
    const char* rows[5] = {"", "Lusvenna", "Orvena", "Pimmra", "Player"};
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(view.atOk.shown[j].lblName, rows[j]) << j;
    EXPECT_EQ(view.atOk.shown[1].lblOya, "親");
    // After the snapshot the computer dealer went on to discard.
    EXPECT_FALSE(st.lstSuteHai[2].empty()) << "the dealer played after the OK";
}

}  // namespace
}  // namespace zenvale
