// SPDX-License-Identifier: GPL-3.0-or-later
#include "riichi.h"

#include "input.h"
#include "screen_update.h"
#include "strong/strong_seat.h"
#include "table.h"
#include "texts.h"

namespace zenvale {

// Stores every seat's river length at the moment of the declaration under the declaring seat, then
// turns its newest discard sideways. With an empty river, nothing is turned.
void fnDispReach(Table& t, int iPlace) {
    setReachStick(t, iPlace, true);
    for (int s = 1; s <= 4; ++s) t.st.riverAtRiichi[iPlace][s] = static_cast<std::int16_t>(t.st.lstSuteHai[s].size());
    const int n = t.st.lstSuteHai[iPlace].size();
    if (n > 0) turnReachDiscard(t, iPlace, n - 1);
}

void fnDoubleReachChk(Table& t, int iPlace) {
    // The declaring discard is already in the river, so a size of 1 means it was the seat's first
    // discard.
    if (t.st.lstSuteHai[iPlace].size() <= 1) t.st.bDoubleReach[iPlace] = true;
}

void fnIppatuErase(Table& t) {
    for (int s = 1; s <= 4; ++s) t.st.bIppatu[s] = false;
}

// Does nothing unless the riichi button is shown. Each press toggles the stick, and bReachDeclare
// follows the stick's new state.
void fnReachClick(Table& t) {
    GameState& st = t.st;
    if (!t.screen.controls.reach) return;
    setReachStick(t, 1, !st.bReach[1]);
    st.bReachDeclare = st.bReach[1];
}

void fnHumanReachSettle(Table& t) {
    GameState& st = t.st;
    // Not waiting: the stick is withdrawn with no payment or count. bReachDeclare is cleared on
    // both paths.
    if (st.bTenpai[1]) {
        fnDispReach(t, 1);
        st.bHumanReach = true;
        st.bIppatu[1] = true;
        fnDoubleReachChk(t, 1);
        st.lScore[1] -= 1000;
        showScore(t, 1);
        if (t.recorder) t.recorder->riichiDeclared(1);
    } else {
        setReachStick(t, 1, false);
    }
    st.bReachDeclare = false;
}

void fnReachWithdraw(Table& t) {
    if (!t.st.bReachDeclare) return;
    setReachStick(t, 1, false);
    t.st.bReachDeclare = false;
}

// The closed-hand test runs through the plug, so a test can replace it. A strong seat may still
// decline a riichi it is allowed.
void fnCpuReach(Table& t, int iPlace) {
    GameState& st = t.st;
    if (!st.bTenpai[iPlace] || st.bReach[iPlace] || !t.plug.fnMenzenChk(t, iPlace)) return;
    if (isStrongSeat(st, iPlace) && !strongDeclaresRiichi(t, iPlace)) return;
    setComent(t, iPlace, text::kSaysReach);
    st.bIppatu[iPlace] = true;
    fnDoubleReachChk(t, iPlace);
    fnDispReach(t, iPlace);
    st.lScore[iPlace] -= 1000;
    showScore(t, iPlace);
    if (t.recorder) t.recorder->riichiDeclared(iPlace);
}

}  // namespace zenvale
