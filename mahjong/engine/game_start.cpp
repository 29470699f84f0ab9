// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_start.h"

#include <string>

#include "input.h"
#include "progress.h"
#include "screen_update.h"
#include "seating.h"
#include "table.h"
#include "texts.h"
#include "turn.h"
#include "wall.h"

namespace zenvale {

void fnLoadIni(Table& t) {
    GameState& st = t.st;
    t.rnd.seedFromClock(t.clock.secondsSinceMidnight());
    // Index 0 of both tables stays empty, so winds are addressed 1..4 and dragons 1..3.
    st.sKaze = {TileCode(), tiles::Ton, tiles::Nan, tiles::Sha, tiles::Pei};
    st.sSangen = {TileCode(), tiles::Haku, tiles::Hatsu, tiles::Chun};
    fnPaiTableMake(t);
    st.sPlayerName[1] = text::kDefaultPlayerName;
}

void fnPaiTableMake(Table& t) {
    GameState& st = t.st;
    // Positions 1-9, 10-18 and 19-27 hold the three suits, 28-30 the dragons and 31-34 the winds.
    // The dragon and wind tables must already be filled, as fnLoadIni does before this call.
    for (int n = 1; n <= 9; ++n) {
        st.sPaiTable[n] = std::to_string(n) + "M";
        st.sPaiTable[9 + n] = std::to_string(n) + "P";
        st.sPaiTable[18 + n] = std::to_string(n) + "S";
    }
    for (int k = 1; k <= 3; ++k) st.sPaiTable[27 + k] = st.sSangen[k].str();
    for (int k = 1; k <= 4; ++k) st.sPaiTable[30 + k] = st.sKaze[k].str();
}

void fnMakeJyun(Table& t) {
    auto& j = t.st.iJyun;
    // iJyun(1) is never touched, so the human keeps seat 1. Only entries 2..4 are reset and then
    // shuffled by 51 swaps of randomly drawn pairs.
    j[2] = 2;
    j[3] = 3;
    j[4] = 4;
    for (int i = 0; i <= 50; ++i) {
        const int a = t.randInt(3, 2);
        const int b = t.randInt(3, 2);
        std::swap(j[a], j[b]);
    }
}

void cmdInitialize_Click(Table& t) {
    GameState& st = t.st;
    InfoBoard& info = t.screen.info;
    setBusyCursor(t, true);
    st.bHanchanEnd = false;
    st.bAbandoned = false;
    st.iKyoku = 1;
    // The starting dealer is drawn at random for each new game.
    st.iStartOya = static_cast<SeatNo>(t.randInt(4, 1));
    st.iHonba = 0;
    st.iReachStick = 0;
    // Every seat starts the game with 25000 points.
    for (int s = 1; s <= 4; ++s) st.lScore[s] = 25000;
    fnMakeJyun(t);
    st.bEnemyOpen = false;

    showWindow(t, WindowId::frmInfo, false);
    info.bOkShown = false;
    info.lblMessage = text::kPleaseWait;

    // The k-th opponent name goes to seat iJyun(k), so the order from fnMakeJyun decides who sits
    // where.
    for (int k = 2; k <= 4; ++k) st.sPlayerName[st.iJyun[k]] = text::kOpponents[k - 2];
    for (int s = 1; s <= 4; ++s) {
        st.lblPlusMinus[s].clear();
        // The info window's name labels copy the names after the opponents are placed.
        info.hidden[s].lblName = st.sPlayerName[s];
    }
    fnDispInfo(t);
    showWindow(t, WindowId::frmInfo, true);
    showWindow(t, WindowId::frmMain, false);
    showPlayerNames(t);
    if (t.recorder) t.recorder->gameStarted(st);

    // The per-hand reset, the wall and the dealer come first; only then does fnHaipaiStart run.
    fnInitialize(t);
    fnHaipaiStart(t);
}

void fnInitialize(Table& t) {
    GameState& st = t.st;
    // Each hand started, the first one included, raises the total hand count.
    countUp(st.iTotalKyoku);
    for (int s = 1; s <= 4; ++s) {
        st.lstSuteHai[s].clear();
        st.lstHaiPai[s].clear();
        for (int k = 1; k <= 4; ++k) {
            st.lstNaki[k][s].clear();
            st.lstNakiType[k][s].clear();
        }
    }
    st.bKyokuEnd = false;
    st.bReachDeclare = false;
    st.bHumanReach = false;

    for (int s = 1; s <= 4; ++s) st.bReach[s] = false;
    st.iKanCount = 0;
    for (int s = 1; s <= 4; ++s) st.sTehai[s] = HandSlots{};
    for (int s = 1; s <= 4; ++s) {
        st.bTenpai[s] = false;
        st.bIppatu[s] = false;
        st.bDoubleReach[s] = false;
    }
    // The table window afresh, the choice pictures of a question left open included.
    resetTable(t);

    // The wall is built and mixed before the dealer and the seat winds are set.
    fnYamaMake(t);
    fnPaiMix(t);
    fnOyaGime(t);
}

void fnOyaGime(Table& t) {
    GameState& st = t.st;
    st.iOya = static_cast<SeatNo>(dealerOfHand(st));
    showSeatWinds(t);
    t.view.pumpEvents();
}

}  // namespace zenvale
