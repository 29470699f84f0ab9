// SPDX-License-Identifier: GPL-3.0-or-later
#include "calls_list.h"

#include <array>

#include "table.h"
#include "tenpai.h"

namespace zenvale {

// Pairs are found as equal neighbours in sorted slots 1..13; the comparison with the last entry
// keeps 3M 3M 3M from adding 3M twice.
void nakeruPaiPon(const HandSlots& h, CallList& out) {
    out.clear();
    for (int i = 1; i <= 12; ++i)
        if (h[i].isTile() && h[i] != out.back() && h[i] == h[i + 1]) out.push_back(h[i]);
}

// Three equal neighbours within slots 1..13 give one entry per kind.
void nakeruPaiKan(const HandSlots& h, CallList& out) {
    out.clear();
    for (int i = 1; i <= 11; ++i)
        if (h[i].isTile() && h[i] != out.back() && h[i] == h[i + 1] && h[i] == h[i + 2]) out.push_back(h[i]);
}

void nakeruPaiTii(const HandSlots& h, CallList& work1, CallList& out) {
    // Both lists are built in local arrays and stored once at the end.
    std::array<TileCode, 13> kinds;  // lstWork1: the distinct suited kinds in hand order
    int n = 0;
    for (int i = 1; i <= 13; ++i)
        if (h[i].isSuited() && (n == 0 || h[i] != kinds[n - 1])) kinds[n++] = h[i];
    work1.assign(kinds.data(), kinds.data() + n);

    // Each kind adds at most three entries, so 39 slots cover 13 kinds.
    std::array<TileCode, 3 * 13> tii;  // at most three entries per kind
    int m = 0;
    auto appendUnlessLast = [&](TileCode x) {
        if (m == 0 || x != tii[m - 1]) tii[m++] = x;
    };
    for (int i = 0; i <= n - 2; ++i) {
        const TileCode A = kinds[i], B = kinds[i + 1], C = i + 2 < n ? kinds[i + 2] : TileCode();
        if (B.suit() != A.suit()) continue;
        const int suit = A.suit(), a = A.number(), b = B.number(), c = C.number();
        if (b == a + 1) {
            if (a != 1) appendUnlessLast(TileCode::suited(suit, a - 1));
            if (b != 9) appendUnlessLast(TileCode::suited(suit, b + 1));
        } else if (b == a + 2) {
            appendUnlessLast(TileCode::suited(suit, a + 1));
        }
        if (C.suit() == suit && c == a + 2) tii[m++] = TileCode::suited(suit, a + 1);
    }
    out.assign(tii.data(), tii.data() + m);
}

void fnNakeruPaiPonChk(Table& t, int iPlace) { nakeruPaiPon(t.st.sTehai[iPlace], t.st.lstNakeruPaiPon[iPlace]); }
void fnNakeruPaiKanChk(Table& t, int iPlace) { nakeruPaiKan(t.st.sTehai[iPlace], t.st.lstNakeruPaiKan[iPlace]); }
void fnNakeruPaiTiiChk(Table& t, int iPlace) {
    nakeruPaiTii(t.st.sTehai[iPlace], t.st.lstWork1, t.st.lstNakeruPaiTii[iPlace]);
}

bool fnChkSudeNaki(const Table& t, int iPlace) {
    for (int k = 1; k <= 4; ++k)
        if (!t.st.lstNaki[k][iPlace].empty()) return true;
    return false;
}

// The waits are renewed first and then the kan, pon and chi lists, each from the seat's current
// sTehai.
void renewWaitsAndCalls(Table& t, int iPlace) {
    fnTenpaiChk(t, iPlace);
    fnNakeruPaiKanChk(t, iPlace);
    fnNakeruPaiPonChk(t, iPlace);
    fnNakeruPaiTiiChk(t, iPlace);
}

}  // namespace zenvale
