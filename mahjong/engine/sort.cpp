#include "sort.h"

#include <bit>
#include <cstdint>

#include "table.h"

namespace zenvale {

int sortSlots(HandSlots& slots) {
    // The bucket pass of the rules writes out, for each table position in order, every slot that
    // holds it, and drops the empty slots. Counting the copies per position and walking the
    // positions held (a bit per position, lowest first) writes the same slots.
    std::array<std::uint8_t, kKinds + 1> copies{};
    std::uint64_t held = 0;
    for (int i = 1; i <= 14; ++i) {
        const int p = slots[i].pos();
        ++copies[p];
        held |= std::uint64_t{1} << p;
    }
    held &= ~std::uint64_t{1};  // position 0: the empty slots
    int k = 1;
    while (held != 0) {
        const int p = std::countr_zero(held);
        held &= held - 1;
        const TileCode code = TileCode::fromPos(p);
        for (int c = copies[p]; c > 0; --c) slots[k++] = code;
    }
    const int n = k - 1;
    while (k <= 14) slots[k++] = TileCode();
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
