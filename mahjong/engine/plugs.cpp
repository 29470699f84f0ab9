#include "plugs.h"

#include <cstdlib>

#include "agari_main.h"
#include "claims.h"
#include "cpu.h"
#include "furiten.h"
#include "kan_select.h"
#include "meld.h"
#include "progress.h"
#include "riichi.h"
#include "screen_update.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

namespace {

// ---- Placeholders, until the procedures they stand for are plugged in ----

bool nobodyClaims(Table&) { return false; }

// Discards the rightmost tile of the hand: after a draw, the drawn tile.
void discardDrawnTile(Table& t, int iPlace) {
    const HandList& hand = t.st.lstHaiPai[iPlace];
    for (int k = 13; k >= 0; --k)
        if (hand[k].isTile()) {
            fnSuteHai(t, iPlace, k + 1);
            return;
        }
}

bool noKan(Table&, int) { return false; }
TileCode noKanTile(Table&, int) { return TileCode(); }
bool noValueTile(Table&, TileCode, int) { return false; }
void noKanWork(Table&, TileCode, int) {}
void noCpuReach(Table&, int) {}

// Without the riichi procedures a pressed riichi is simply taken back.
void withdrawHumanReach(Table& t) {
    t.st.bReach[1] = false;
}

// A hand is closed when each meld slot is empty or holds a kan from the own hand.
bool menzenByMeldTypes(Table& t, int iPlace) {
    for (int k = 1; k <= 4; ++k) {
        const GameState& st = t.st;
        if (st.lstNaki[k][iPlace].empty()) continue;
        if (std::atoi(st.lstNakiType[k][iPlace][0].c_str()) != iPlace) return false;
    }
    return true;
}

// Without scoring a declared win pays nothing: it only puts the hand's riichi sticks into the pot,
// moves the hand counters, fills the standings and shows the score window so that its OK leads
// on to the next hand.
void countersOnlyAgari(Table& t, int iPlace, TileCode) {
    GameState& st = t.st;
    st.iTurnPlace = static_cast<std::int16_t>(iPlace);
    st.iReachStick += fnReachCount(st);
    if (iPlace != st.iOya) {
        ++st.iKyoku;
        st.iHonba = 0;
    } else {
        ++st.iHonba;
    }
    fnDispInfo(t);
    showWindow(t, WindowId::frmScore, true);
}

}  // namespace

Plugs placeholderPlugs() {
    Plugs p{};
    p.fnWhoRon = nobodyClaims;
    p.fnWhoKan = nobodyClaims;
    p.fnWhoPon = nobodyClaims;
    p.fnWhoTii = nobodyClaims;
    p.fnSuteSelect = discardDrawnTile;
    p.fnKanChk = noKan;
    p.fnKanSelectCPU = noKanTile;
    p.fnChkFanpai = noValueTile;
    p.fnKanWork = noKanWork;
    p.fnMenzenChk = menzenByMeldTypes;
    p.fnCpuReach = noCpuReach;
    p.fnHumanReachSettle = withdrawHumanReach;
    p.fnAgariMain = countersOnlyAgari;
    return p;
}

Plugs defaultPlugs() {
    Plugs p = placeholderPlugs();
    // Procedures of calls, riichi, the computer's choice and scoring are plugged in here.
    // -- play: calls, riichi, kans from the hand, the computer's discard --
    p.fnWhoRon = fnWhoRon;
    p.fnWhoKan = fnWhoKan;
    p.fnWhoPon = fnWhoPon;
    p.fnWhoTii = fnWhoTii;
    p.fnSuteSelect = fnSuteSelect;
    p.fnKanChk = fnKanChk;
    p.fnKanSelectCPU = fnKanSelectCPU;
    p.fnChkFanpai = fnChkFanpai;
    p.fnKanWork = fnKanWork;
    p.fnCpuReach = fnCpuReach;
    p.fnHumanReachSettle = fnHumanReachSettle;
    // -- end play --
    // -- scoring: the closed-hand test and the declared win --
    p.fnMenzenChk = fnMenzenChk;
    p.fnAgariMain = fnAgariMain;
    // -- end scoring --
    return p;
}

}  // namespace zenvale
