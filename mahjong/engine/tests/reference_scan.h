// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line-by-line transcription of the four-sets scan on a list of entries (the pair tried at
// every position, then sets removed from the front of the list), used to check the fast test
// on counts against the rule as written.

#include <vector>

#include "lists.h"

namespace zenvale::test {

// Removes one set from the front of L; false when the front starts none.
inline bool referenceCheckWork(std::vector<TileCode>& L) {
    auto at = [&L](size_t i) { return i < L.size() ? L[i] : TileCode(); };
    if (at(0) == at(1) && at(1) == at(2)) {
        L.erase(L.begin(), L.begin() + 3);
        return true;
    }
    const int n = at(0).number();
    const int suit = at(0).suit();
    size_t p = 1;
    for (;; ++p) {
        if (p >= L.size()) return false;
        if (L[p].suit() == suit && L[p].number() == n + 1) {
            if (p == L.size() - 1) return false;
            break;
        }
        if (L[p].number() != n) return false;
    }
    size_t q = p + 1;
    for (;; ++q) {
        if (q >= L.size()) return false;
        if (L[q].suit() == suit && L[q].number() == n + 2) break;
        if (L[q].number() != n + 1) return false;
    }
    L.erase(L.begin() + q);
    L.erase(L.begin() + p);
    L.erase(L.begin());
    return true;
}

inline bool referenceAgariChk(const HandSlots& work) {
    std::vector<TileCode> L;
    for (int j = 0; j <= 12; ++j) {
        if (L.size() != 14 || j == 0) L.assign(work.begin() + 1, work.end());
        if (L[j] == L[j + 1]) {
            L.erase(L.begin() + j, L.begin() + j + 2);
            bool ok = true;
            for (int k = 0; k < 4 && ok; ++k) ok = referenceCheckWork(L);
            if (ok) return true;
        }
    }
    return false;
}

}  // namespace zenvale::test
