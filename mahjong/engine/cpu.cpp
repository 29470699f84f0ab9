// SPDX-License-Identifier: GPL-3.0-or-later
#include "cpu.h"

#include <array>

#include "leftover.h"
#include "sort.h"
#include "strong/strong_seat.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

namespace {

// Kind k of the hand stands at kinds[k], k = 1..n; kinds[0] stays empty.
using KindArray = std::array<TileCode, 16>;
using KindValues = std::array<int, 16>;

// The last kind k = n..1 whose entry in `values` equals `wanted`, as its code; empty when none.
TileCode lastKindWith(const KindArray& kinds, int n, const KindValues& values, int wanted) {
    for (int k = n; k >= 1; --k)
        if (values[k] == wanted) return kinds[k];
    return TileCode();
}

}  // namespace

int fnSuteSelectIndex(Table& t, int iPlace) {
    GameState& st = t.st;
    if (st.bTenpai[iPlace]) return 14;

    fnRiPai(t, iPlace);
    const HandSlots& hand = st.sTehai[iPlace];

    // Distinct kinds in hand order, and copies minus one per kind. The rules walk the slots and
    // move a kind counter on at every change of code; on the sorted, packed hand that is the
    // same as counting the run of equal codes of each kind.
    KindArray kinds{};
    KindValues copies{};
    int n = 0;
    for (int i = 1; i <= 14 && hand[i].isTile(); ++i) {
        if (hand[i] == kinds[n])
            ++copies[n];
        else
            kinds[++n] = hand[i];
    }
    st.lstWork1.assign(&kinds[1], &kinds[1 + n]);
    st.lstToituChk.assign(&copies[1], &copies[1 + n]);

    // One more for each same-suit neighbour at distance one.
    KindValues level = copies;
    for (int k = 1; k < n; ++k) {
        const TileCode a = kinds[k], b = kinds[k + 1];
        if (a.isSuited() && b.isSuited() && b.suit() == a.suit() && b.number() == a.number() + 1) {
            ++level[k];
            ++level[k + 1];
        }
    }
    st.lstChkLevel.assign(&level[1], &level[1 + n]);

    TileCode chosen = lastKindWith(kinds, n, level, 0);
    if (chosen.isEmpty()) {
        fnSuteTenpaiChk(t, iPlace);
        const LeftoverList& left = st.lstSuteTenpaiChk;
        if (!left.empty()) chosen = left[t.randInt(left.size(), 0)];
        t.view.pumpEvents();
    }
    if (chosen.isEmpty()) chosen = lastKindWith(kinds, n, copies, 1);
    for (int wanted : {3, 2, 1})
        if (chosen.isEmpty()) chosen = lastKindWith(kinds, n, level, wanted);

    for (int i = 1; i <= 14; ++i)
        if (hand[i] == chosen && chosen.isTile()) return i;
    return 1;
}

void fnSuteSelect(Table& t, int iPlace) {
    if (isStrongSeat(t.st, iPlace)) {
        strongSuteSelect(t, iPlace);
        return;
    }
    fnSuteHai(t, iPlace, fnSuteSelectIndex(t, iPlace));
}

}  // namespace zenvale
