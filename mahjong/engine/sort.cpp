// SPDX-License-Identifier: GPL-3.0-or-later
#include "sort.h"

#include "table.h"

namespace zenvale {

int sortSlots(HandSlots& slots) {
    // The bucket pass of the rules writes out, for each table position in order, every slot that
    // holds it, and drops the empty slots. Equal codes are identical, so any sort by table
    // position gives the same slots. An insertion sort in place, which packs the codes to the
    // front as it goes, is quickest on the usual hand: sorted but for a tile or two.
    int n = 0;
    for (int i = 1; i <= 14; ++i) {
        const TileCode c = slots[i];
        if (c.isEmpty()) continue;
        int j = ++n;  // slots 1..n-1 hold the codes seen so far, in order; j <= i
        while (j > 1 && slots[j - 1] > c) {
            slots[j] = slots[j - 1];
            --j;
        }
        slots[j] = c;
    }
    for (int i = n + 1; i <= 14; ++i) slots[i] = TileCode();
    return n;
}

void fnRiPai(Table& t, int iPlace) {
    HandSlots& s = t.st.sTehai[iPlace];
    const int n = sortSlots(s);
    t.st.lstHaiPai[iPlace].assign(&s[1], &s[1 + n]);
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
