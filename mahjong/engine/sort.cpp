#include "sort.h"

#include "table.h"

namespace zenvale {

void sortSlots(HandSlots& slots) {
    // The bucket pass of the rules puts the codes out in table order, equal codes side by side,
    // and drops the empty slots. Equal codes are identical, so any sort by table position gives
    // the same slots; an insertion sort is quickest on a hand that is sorted but for one tile.
    std::uint8_t v[14];
    int n = 0;
    for (int i = 1; i <= 14; ++i) {
        const int p = slots[i].pos();
        if (p == 0) continue;
        int j = n++;
        while (j > 0 && v[j - 1] > p) {
            v[j] = v[j - 1];
            --j;
        }
        v[j] = static_cast<std::uint8_t>(p);
    }
    for (int i = 0; i < n; ++i) slots[i + 1] = TileCode::fromPos(v[i]);
    for (int i = n; i < 14; ++i) slots[i + 1] = TileCode();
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
