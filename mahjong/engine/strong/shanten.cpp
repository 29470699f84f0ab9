// SPDX-License-Identifier: GPL-3.0-or-later
#include "shanten.h"

#include <algorithm>
#include <cstdlib>

namespace zenvale::strong {

namespace {

constexpr int kSuitPatterns = 1953125;  // 5^9: 0..4 copies of nine numbers

// What one suit offers: for "a pair is kept as the head" p = 0, 1 and m complete sets, the most
// partial groups (pairs, neighbours, gaps) beside them; -1 when impossible. Stored plus one so
// that a zeroed entry reads as "not yet worked out".
struct SuitBlocks {
    std::int8_t partial[2][5];
};

struct Search {
    std::array<int, 9> c{};
    SuitBlocks best{};
    void note(int p, int m, int t) {
        if (m > 4) return;
        if (best.partial[p][m] < t + 1) best.partial[p][m] = static_cast<std::int8_t>(t + 1);
    }
    // Sets first, then partial groups, from the lowest number up; a tile can always be left.
    void run(int i, int p, int m, int t) {
        while (i < 9 && c[i] == 0) ++i;
        if (i == 9) {
            note(p, m, t);
            return;
        }
        if (c[i] >= 3) {
            c[i] -= 3;
            run(i, p, m + 1, t);
            c[i] += 3;
        }
        if (i <= 6 && c[i + 1] && c[i + 2]) {
            --c[i], --c[i + 1], --c[i + 2];
            run(i, p, m + 1, t);
            ++c[i], ++c[i + 1], ++c[i + 2];
        }
        if (c[i] >= 2) {
            c[i] -= 2;
            if (p == 0) run(i, 1, m, t);
            run(i, p, m, t + 1);
            c[i] += 2;
        }
        if (i <= 7 && c[i + 1]) {
            --c[i], --c[i + 1];
            run(i, p, m, t + 1);
            ++c[i], ++c[i + 1];
        }
        if (i <= 6 && c[i + 2]) {
            --c[i], --c[i + 2];
            run(i, p, m, t + 1);
            ++c[i], ++c[i + 2];
        }
        --c[i];
        run(i, p, m, t);
        ++c[i];
    }
};

const SuitBlocks& suitBlocks(const std::uint8_t* counts) {
    // Zeroed pages cost nothing until a pattern is met.
    static SuitBlocks* table = static_cast<SuitBlocks*>(std::calloc(kSuitPatterns, sizeof(SuitBlocks)));
    int key = 0;
    for (int i = 8; i >= 0; --i) key = key * 5 + counts[i];
    SuitBlocks& b = table[key];
    if (b.partial[0][0] == 0) {
        Search s;
        for (int i = 0; i < 9; ++i) s.c[i] = counts[i];
        s.run(0, 0, 0, 0);
        b = s.best;
    }
    return b;
}

SuitBlocks honourBlocks(const std::uint8_t* counts) {
    int m = 0, pairs = 0;
    for (int i = 0; i < 7; ++i) {
        m += counts[i] >= 3 ? 1 : 0;
        pairs += counts[i] == 2 ? 1 : 0;
    }
    SuitBlocks b{};
    if (m <= 4) {
        b.partial[0][m] = static_cast<std::int8_t>(pairs + 1);
        if (pairs > 0) b.partial[1][m] = static_cast<std::int8_t>(pairs);
    }
    return b;
}

}  // namespace

int setsShanten(const Counts& hand, int melds) {
    // Combine the suits: most partial groups for each (head, sets) so far.
    int acc[2][5];
    for (auto& row : acc) std::fill(std::begin(row), std::end(row), -1);
    acc[0][0] = 0;
    for (int g = 0; g < 4; ++g) {
        const SuitBlocks b = g < 3 ? suitBlocks(&hand[9 * g]) : honourBlocks(&hand[27]);
        int next[2][5];
        for (auto& row : next) std::fill(std::begin(row), std::end(row), -1);
        for (int p = 0; p < 2; ++p)
            for (int m = 0; m < 5; ++m) {
                if (acc[p][m] < 0) continue;
                for (int q = 0; p + q < 2; ++q)
                    for (int n = 0; m + n < 5; ++n) {
                        const int t = b.partial[q][n] - 1;
                        if (t < 0) continue;
                        next[p + q][m + n] = std::max(next[p + q][m + n], acc[p][m] + t);
                    }
            }
        std::copy(&next[0][0], &next[0][0] + 10, &acc[0][0]);
    }
    int best = 8;
    for (int p = 0; p < 2; ++p)
        for (int m = 0; m + melds < 5; ++m) {
            if (acc[p][m] < 0) continue;
            const int sets = m + melds;
            const int partial = std::min(acc[p][m], 4 - sets);
            best = std::min(best, 8 - 2 * sets - partial - p);
        }
    return best;
}

int pairsShanten(const Counts& hand) {
    int pairs = 0, kinds = 0;
    for (int k = 0; k < kKinds; ++k) {
        pairs += hand[k] >= 2 ? 1 : 0;
        kinds += hand[k] >= 1 ? 1 : 0;
    }
    return 6 - pairs + std::max(0, 7 - kinds);
}

int orphansShanten(const Counts& hand) {
    int kinds = 0;
    bool pair = false;
    for (TileCode t : tiles::kYaochu) {
        kinds += hand[t.index()] >= 1 ? 1 : 0;
        pair |= hand[t.index()] >= 2;
    }
    return 13 - kinds - (pair ? 1 : 0);
}

int shanten(const Counts& hand, int melds) {
    int s = setsShanten(hand, melds);
    if (melds == 0) s = std::min({s, pairsShanten(hand), orphansShanten(hand)});
    return s;
}

namespace {

// A drawn kind that touches nothing held (no copy within two in its suit, no copy of an honour)
// cannot lower the sets shanten. Without melds a second copy may make a pair, an orphan may
// help thirteen orphans, and any new kind may help seven pairs while fewer than seven are held.
bool nearHeld(const Counts& hand, int k) {
    if (k >= 27) return hand[k] > 0;
    const int n = k % 9, base = k - n;
    for (int d = -2; d <= 2; ++d)
        if (n + d >= 0 && n + d < 9 && hand[base + n + d] > 0) return true;
    return false;
}

bool isOrphan(int k) { return k >= 27 || k % 9 == 0 || k % 9 == 8; }

bool mayHelp(const Counts& hand, int k, int melds, int kinds) {
    if (nearHeld(hand, k)) return true;
    return melds == 0 && (isOrphan(k) || kinds < 7);
}

}  // namespace

std::array<bool, kKinds> improvingTiles(const Counts& hand, int melds, int current) {
    std::array<bool, kKinds> out{};
    Counts h = hand;
    int kinds = 0;
    for (int k = 0; k < kKinds; ++k) kinds += h[k] > 0 ? 1 : 0;
    for (int k = 0; k < kKinds; ++k) {
        if (h[k] >= 4 || !mayHelp(h, k, melds, kinds)) continue;
        ++h[k];
        out[k] = shanten(h, melds) < current;
        --h[k];
    }
    return out;
}

int ukeire(const Counts& hand, int melds, int current, const Counts& visible) {
    const auto better = improvingTiles(hand, melds, current);
    int n = 0;
    for (int k = 0; k < kKinds; ++k)
        if (better[k]) n += 4 - visible[k];
    return n;
}

}  // namespace zenvale::strong
