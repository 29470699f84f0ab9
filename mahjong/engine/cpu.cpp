#include "cpu.h"

#include <array>

#include "leftover.h"
#include "sort.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

namespace {

// The last kind k = N..1 whose entry in `values` equals `wanted`, as its code; empty when none.
TileCode lastKindWith(const CallList& kinds, const std::array<int, 16>& values, int wanted) {
    for (int k = kinds.size(); k >= 1; --k)
        if (values[k] == wanted) return kinds[k - 1];
    return TileCode();
}

}  // namespace

int fnSuteSelectIndex(Table& t, int iPlace) {
    GameState& st = t.st;
    if (st.bTenpai[iPlace]) return 14;

    fnRiPai(t, iPlace);
    const HandSlots& hand = st.sTehai[iPlace];

    // Distinct kinds in hand order.
    CallList& kinds = st.lstWork1;
    kinds.clear();
    for (int i = 1; i <= 14; ++i)
        if (hand[i].isTile() && hand[i] != kinds.back()) kinds.append(hand[i]);
    const int n = kinds.size();

    // Copies minus one per kind; the counter moves on at every change of code between slots.
    std::array<int, 16> level{};
    int kind = 1;
    for (int i = 1; i <= 13; ++i) {
        if (hand[i + 1] != hand[i])
            ++kind;
        else
            ++level[kind];
    }
    const std::array<int, 16> copies = level;
    st.lstToituChk.clear();
    for (int k = 1; k <= n; ++k) st.lstToituChk.append(copies[k]);

    // One more for each same-suit neighbour at distance one.
    for (int k = 1; k <= n; ++k) {
        const TileCode a = kinds[k - 1], b = kinds[k];
        if (a.isSuited() && b.isSuited() && b.suit() == a.suit() && b.number() == a.number() + 1) {
            ++level[k];
            ++level[k + 1];
        }
    }
    st.lstChkLevel.clear();
    for (int k = 1; k <= n; ++k) st.lstChkLevel.append(level[k]);

    TileCode chosen = lastKindWith(kinds, level, 0);
    if (chosen.isEmpty()) {
        fnSuteTenpaiChk(t, iPlace);
        const LeftoverList& left = st.lstSuteTenpaiChk;
        if (!left.empty()) chosen = left[t.randInt(left.size(), 0)];
        t.view.pumpEvents();
    }
    if (chosen.isEmpty()) chosen = lastKindWith(kinds, copies, 1);
    for (int wanted : {3, 2, 1})
        if (chosen.isEmpty()) chosen = lastKindWith(kinds, level, wanted);

    for (int i = 1; i <= 14; ++i)
        if (hand[i] == chosen && chosen.isTile()) return i;
    return 1;
}

void fnSuteSelect(Table& t, int iPlace) { fnSuteHai(t, iPlace, fnSuteSelectIndex(t, iPlace)); }

}  // namespace zenvale
