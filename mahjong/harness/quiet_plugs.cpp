// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiet_plugs.h"

#include "agari_main.h"
#include "furiten.h"
#include "progress.h"
#include "screen_update.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

namespace {

// Serves all four call questions (ron, kan, pon, chi); false means no seat claims the discard.
bool nobodyCalls(Table&) { return false; }

// rightmostTile's 0-based index is turned into fnSuteHai's 1-based position. A seat with no tile
// found discards nothing.
void discardRightmost(Table& t, int iPlace) {
    const int k = rightmostTile(t.st.lstHaiPai[iPlace]);
    if (k >= 0) fnSuteHai(t, iPlace, k + 1);
}

bool noKan(Table&, int) { return false; }
// A default TileCode, the empty tile.
TileCode noKanTile(Table&, int) { return TileCode(); }
bool noValueTile(Table&, TileCode, int) { return false; }
void noKanWork(Table&, TileCode, int) {}
void noCpuReach(Table&, int) {}
// The human's riichi is taken back by clearing the flag for seat 1.
void withdrawHumanReach(Table& t) { t.st.bReach[1] = false; }

// The sticks of the hand go into the pot and the counters move; nothing is paid.
void countersOnlyAgari(Table& t, int iPlace, TileCode) {
    // The winner is stored first, so the pot and counter moves below see the right seat. The win
    // tile is ignored.
    GameState& st = t.st;
    st.iTurnPlace = static_cast<std::int16_t>(iPlace);
    st.iReachStick += fnReachCount(st);
    moveCountersAfterWin(st, iPlace);
    fnDispInfo(t);
    showWindow(t, WindowId::frmScore, true);
}

}  // namespace

// Members not set below keep their value-initialised defaults. The closed-hand test is the
// engine's fnMenzenChk rather than a stub.
Plugs quietPlugs() {
    Plugs p{};
    p.fnWhoRon = nobodyCalls;
    p.fnWhoKan = nobodyCalls;
    p.fnWhoPon = nobodyCalls;
    p.fnWhoTii = nobodyCalls;
    p.fnSuteSelect = discardRightmost;
    p.fnKanChk = noKan;
    p.fnKanSelectCPU = noKanTile;
    p.fnChkFanpai = noValueTile;
    p.fnKanWork = noKanWork;
    p.fnMenzenChk = fnMenzenChk;
    p.fnCpuReach = noCpuReach;
    p.fnHumanReachSettle = withdrawHumanReach;
    p.fnAgariMain = countersOnlyAgari;
    return p;
}

}  // namespace zenvale
