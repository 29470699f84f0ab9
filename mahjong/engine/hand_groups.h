// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal helpers of the four-sets test on counts per kind.
//
// The four-sets scan of the rules fixes a pair and then removes sets from the front of the
// sorted hand: a triplet whenever the first three entries are equal, else a run starting with
// the first entry. Runs never cross a suit, honours and empty slots only form triplets, so the
// scan succeeds exactly when every "group" (each suit, each honour kind, the empty slots)
// is used up by that same greedy rule applied to the group alone. The helpers below apply it.

#include <array>
#include <cstdint>

#include "agari.h"

namespace zenvale::detail {

// Groups: 0, 1, 2 the suits; 3..9 the honours (positions 28..34); 10 the empty slots.
constexpr int kGroups = 11;

constexpr int groupOf(int pos) { return pos == 0 ? 10 : pos <= 27 ? (pos - 1) / 9 : pos - 25; }

// Greedy set removal on the nine counts of a suit: at each number take a triplet while three
// are left, then runs with the two numbers above for the rest.
inline bool suitSets(const std::uint8_t* c) {
    std::uint8_t a[9];
    for (int i = 0; i < 9; ++i) a[i] = c[i];
    for (int i = 0; i < 7; ++i) {
        const std::uint8_t r = a[i] % 3;
        if (a[i + 1] < r || a[i + 2] < r) return false;
        a[i + 1] -= r;
        a[i + 2] -= r;
    }
    return a[7] % 3 == 0 && a[8] % 3 == 0;
}

// The suit holds the pair and sets: some number with two copies whose removal leaves sets.
inline bool suitPairSets(const std::uint8_t* c) {
    std::uint8_t a[9];
    for (int i = 0; i < 9; ++i) a[i] = c[i];
    for (int i = 0; i < 9; ++i) {
        if (a[i] < 2) continue;
        a[i] -= 2;
        const bool ok = suitSets(a);
        a[i] += 2;
        if (ok) return true;
    }
    return false;
}

// Group g of the counts: its tiles modulo 3, and whether it is used up without a pair (mod 0)
// or with the pair (mod 2).
inline int groupSum(const KindCounts& k, int g) {
    if (g < 3) {
        int s = 0;
        for (int i = 1; i <= 9; ++i) s += k[g * 9 + i];
        return s;
    }
    return g == 10 ? k[0] : k[g + 25];
}

// State of one group: 0 = used up by sets, 2 = used up by the pair and sets, 1 = neither.
inline int groupState(const KindCounts& k, int g) {
    if (g >= 3) {
        const int m = (g == 10 ? k[0] : k[g + 25]) % 3;
        return m == 0 ? 0 : m == 2 ? 2 : 1;
    }
    const std::uint8_t* c = &k[g * 9 + 1];
    const int m = (c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6] + c[7] + c[8]) % 3;
    if (m == 0) return suitSets(c) ? 0 : 1;
    if (m == 2) return suitPairSets(c) ? 2 : 1;
    return 1;
}

}  // namespace zenvale::detail
