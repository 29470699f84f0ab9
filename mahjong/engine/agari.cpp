// SPDX-License-Identifier: GPL-3.0-or-later
#include "agari.h"

#include "hand_groups.h"
#include "table.h"

namespace zenvale {

using namespace detail;

// Each of slots 1..14 adds one to the entry of its code's position, so a hand with k melds puts
// its 3k empty slots into entry 0 and slot 0 of the array is never read.
KindCounts countKinds(const HandSlots& slots) {
    KindCounts k{};
    for (int i = 1; i <= 14; ++i) ++k[slots[i].pos()];
    return k;
}

// groupState decides each group on its own: any group in state 1 rejects the hand at once, and
// state 2 marks the group that needs the pair, so a second such group also rejects.
bool agariOnCounts(const KindCounts& k) {
    // Exactly one group holds the pair; every group must be used up.
    int pairGroups = 0;
    for (int g = 0; g < kGroups; ++g) {
        const int s = groupState(k, g);
        if (s == 1) return false;
        if (s == 2 && ++pairGroups > 1) return false;
    }
    return pairGroups == 1;
}

bool fnAgariChk(const HandSlots& sTehaiWork) { return agariOnCounts(countKinds(sTehaiWork)); }

// Relies on sorted slots: the pairs (1,2), (3,4) … (13,14) must match, and each pair must differ
// from the next, so four of a kind fails; for 1M 1M 1M 1M at i=1, w[3] equals w[1].
bool fnAgariTiiToituChk(const HandSlots& w) {
    for (int i = 1; i <= 13; i += 2) {
        if (w[i] != w[i + 1]) return false;
        if (i < 13 && w[i + 2] == w[i]) return false;
    }
    return true;
}

// Every one of slots 1..14 must hold a tile, so a hand with melds fails; each kind in kYaochu must
// appear once or twice, with exactly one kind doubled.
bool fnAgariKokusiChk(const HandSlots& w) {
    int held = 0;
    for (int i = 1; i <= 14; ++i) held += w[i].isTile() ? 1 : 0;
    if (held != 14) return false;
    bool doubled = false;
    for (TileCode y : tiles::kYaochu) {
        int n = 0;
        for (int i = 1; i <= 14; ++i) n += w[i] == y ? 1 : 0;
        if (n == 0 || n == 3) return false;
        if (n == 2) {
            if (doubled) return false;
            doubled = true;
        }
    }
    return doubled;
}

// Only this Table form processes pending window events before testing.
bool fnAgariChk(Table& t) {
    t.view.pumpEvents();
    return fnAgariChk(t.st.sTehaiWork);
}
bool fnAgariTiiToituChk(Table& t) { return fnAgariTiiToituChk(t.st.sTehaiWork); }
bool fnAgariKokusiChk(Table& t) { return fnAgariKokusiChk(t.st.sTehaiWork); }

}  // namespace zenvale
