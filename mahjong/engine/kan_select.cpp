// SPDX-License-Identifier: GPL-3.0-or-later
#include "kan_select.h"

#include "input.h"
#include "meld.h"
#include "screen_update.h"
#include "sort.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

void kanCandidates(const HandSlots& sTehai, const std::array<MeldList, 5>& naki, HandSlots& work,
                   CallList& out) {
    // The rules scan a sorted copy of the slots; counting the kinds gives the same entries in the
    // same order without sorting: a kind held four times stands as four equal slots side by side.
    work = sTehai;
    std::array<std::uint8_t, kKinds + 1> held{};
    bool four = false;
    for (int i = 1; i <= 14; ++i) four |= ++held[work[i].pos()] == 4 && work[i].isTile();
    out.clear();
    for (int k = 1; four && k <= kKinds; ++k)
        if (held[k] >= 4) out.append(TileCode::fromPos(k));
    // Added kans: a pon (three equal codes) whose code is still held, once per copy held.
    for (int k = 1; k <= 4; ++k) {
        const MeldList& m = naki[k];
        if (m.size() != 3 || m[0] != m[1] || m[1] != m[2]) continue;
        for (int n = 0; n < held[m[0].pos()]; ++n) out.append(m[0]);
    }
}

bool fnKanChk(Table& t, int iPlace) {
    GameState& st = t.st;
    const std::array<MeldList, 5> naki = {MeldList(), st.lstNaki[1][iPlace], st.lstNaki[2][iPlace],
                                          st.lstNaki[3][iPlace], st.lstNaki[4][iPlace]};
    kanCandidates(st.sTehai[iPlace], naki, st.sTehaiWork, st.lstNakeruPaiKan[iPlace]);
    return !st.lstNakeruPaiKan[iPlace].empty();
}

void fnKanSelect(Table& t) {
    GameState& st = t.st;
    st.iFromPlace = 1;
    const int count = st.lstNakeruPaiKan[1].size();
    if (count == 0) return;
    int a = 1;
    if (count >= 2) {
        fnDispKanSelect(t);
        a = askCombination(t, Question::kanChoice, count);
        if (a == 0) return;
    }
    t.plug.fnKanWork(t, st.lstNakeruPaiKan[1][a - 1], 1);
}

void fnKanClick(Table& t) {
    GameState& st = t.st;
    if (!t.screen.controls.kan || st.bKyokuEnd) return;
    enableHandTiles(t, false);
    showKanButton(t, false);
    fnKanSelect(t);
    if (!st.bKyokuEnd) fnSutehaiAfterKan(t);
}

TileCode fnKanSelectCPU(Table& t, int iPlace) {
    const CallList& l = t.st.lstNakeruPaiKan[iPlace];
    return l[t.randInt(l.size(), 0)];
}

}  // namespace zenvale
