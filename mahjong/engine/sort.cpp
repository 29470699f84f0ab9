#include "sort.h"

#include "table.h"

namespace zenvale {

void sortSlots(HandSlots& slots) {
    // The bucket pass over the tile table: every code goes out in table order, equal codes keep
    // their number, empty slots are dropped. Counting per kind gives the same result.
    std::array<std::uint8_t, kKinds + 1> n{};
    for (int i = 1; i <= 14; ++i) {
        if (slots[i].isTile()) ++n[slots[i].pos()];
        slots[i] = TileCode();
    }
    int k = 1;
    for (int p = 1; p <= kKinds; ++p)
        for (int c = 0; c < n[p]; ++c) slots[k++] = TileCode::fromPos(p);
}

void fnRiPai(Table& t, int iPlace) {
    HandSlots& s = t.st.sTehai[iPlace];
    sortSlots(s);
    HandList& l = t.st.lstHaiPai[iPlace];
    l.clear();
    for (int i = 1; i <= 14; ++i)
        if (s[i].isTile()) l.push_back(s[i]);
}

void fnTempRiPai(Table& t) { sortSlots(t.st.sTehaiWork); }

void fnAgariRiPai(HandList& lstHaiPai) {
    HandSlots s{};
    for (int i = 0; i < lstHaiPai.size() && i < 14; ++i) s[i + 1] = lstHaiPai[i];
    sortSlots(s);
    lstHaiPai.clear();
    for (int i = 1; i <= 14; ++i)
        if (s[i].isTile()) lstHaiPai.push_back(s[i]);
}

}  // namespace zenvale
