// SPDX-License-Identifier: GPL-3.0-or-later
#include "shanten.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace zenvale::strong {

namespace {

constexpr int kSuitPatterns = 1953125;  // 5^9: 0..4 copies of nine numbers

// The table of suit patterns stores SuitBlocks; a zeroed entry reads as "not yet worked out"
// (no pattern has no reading with no sets and no head).
//
// One pattern is read number by number from the lowest: the copies of number i go, in this
// order, into a triplet, sequences starting at i, a head, a pair, groups with i + 1 and with
// i + 2; the rest is left over. What is left from i on depends only on i, the copies still at i,
// i + 1 and i + 2, and the untouched numbers above, so each such state is worked out once.
struct Search {
    std::array<int, 9> c{};
    std::array<SuitBlocks, 9 * 125> memo{};
    std::array<bool, 9 * 125> done{};

    SuitBlocks from(int i, int a, int b, int x) {
        SuitBlocks out{};
        if (i == 9) {
            out.partial[0][0] = 1;
            return out;
        }
        const int state = i * 125 + a * 25 + b * 5 + x;
        if (done[state]) return memo[state];
        const int above = i + 3 < 9 ? c[i + 3] : 0;
        for (int trip = 0; trip <= (a >= 3 ? 1 : 0); ++trip) {
            const int a1 = a - 3 * trip;
            const int maxSeq = i <= 6 ? std::min({a1, b, x}) : 0;
            for (int seq = 0; seq <= maxSeq; ++seq) {
                const int r = a1 - seq, b2 = b - seq, x2 = x - seq;
                for (int head = 0; 2 * head <= r && head <= 1; ++head)
                    for (int pair = 0; 2 * head + 2 * pair <= r && pair <= 1; ++pair) {
                        const int free = r - 2 * head - 2 * pair;
                        const int maxAdj = i <= 7 ? std::min(free, b2) : 0;
                        for (int adj = 0; adj <= maxAdj; ++adj) {
                            const int maxGap = i <= 6 ? std::min(free - adj, x2) : 0;
                            for (int gap = 0; gap <= maxGap; ++gap) {
                                const SuitBlocks rest = from(i + 1, b2 - adj, x2 - gap, above);
                                const int sets = trip + seq, partial = pair + adj + gap;
                                for (int p = 0; p + head < 2; ++p)
                                    for (int m = 0; m + sets < 5; ++m) {
                                        if (rest.partial[p][m] == 0) continue;
                                        std::int8_t& cell = out.partial[p + head][m + sets];
                                        cell = static_cast<std::int8_t>(std::max<int>(cell, rest.partial[p][m] + partial));
                                    }
                            }
                        }
                    }
            }
        }
        done[state] = true;
        memo[state] = out;
        return out;
    }

    SuitBlocks run() { return from(0, c[0], c[1], c[2]); }
};

// Number i of a suit weighs 5^i in the pattern's key.
constexpr std::array<int, 9> kWeight = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};

int suitKey(const std::uint8_t* counts) {
    int key = 0;
    for (int i = 0; i < 9; ++i) key += counts[i] * kWeight[i];
    return key;
}

SuitBlocks sealed(SuitBlocks b) {
    b.present = 0;
    for (int p = 0; p < 2; ++p)
        for (int m = 0; m < 5; ++m)
            if (b.partial[p][m] != 0) b.present = static_cast<std::uint16_t>(b.present | 1u << (5 * p + m));
    return b;
}

SuitBlocks combine(const SuitBlocks& a, const SuitBlocks& b);

const SuitBlocks& suitBlocksByKey(int key) {
    // Zeroed pages cost nothing until a pattern is met.
    static SuitBlocks* table = static_cast<SuitBlocks*>(std::calloc(kSuitPatterns, sizeof(SuitBlocks)));
    SuitBlocks& b = table[key];
    if (b.partial[0][0] != 0) return b;
    std::array<int, 9> c{};
    for (int i = 0, k = key; i < 9; ++i, k /= 5) c[i] = k % 5;
    // Numbers two or more empty numbers apart never share a group: such parts are read on their
    // own (as patterns from number 1, which recur far more often) and put together.
    int first = 0;
    while (first < 9 && c[first] == 0) ++first;
    int end = first;  // one past the first part
    while (end < 9 && !(c[end] == 0 && (end + 1 >= 9 || c[end + 1] == 0))) ++end;
    int rest = end;
    while (rest < 9 && c[rest] == 0) ++rest;
    if (first < 9 && (first > 0 || rest < 9)) {
        int partKey = 0, restKey = 0;
        for (int i = first; i < end; ++i) partKey += c[i] * kWeight[i - first];
        for (int i = rest; i < 9; ++i) restKey += c[i] * kWeight[i];
        const SuitBlocks part = suitBlocksByKey(partKey);
        b = rest < 9 ? combine(part, suitBlocksByKey(restKey)) : part;
        return b;
    }
    static Search* search = new Search();
    search->c = c;
    search->done.fill(false);
    b = sealed(search->run());
    return b;
}

const SuitBlocks& suitBlocks(const std::uint8_t* counts) { return suitBlocksByKey(suitKey(counts)); }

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
    return sealed(b);
}

// Most partial groups for each (head, sets) of two groups side by side.
SuitBlocks combine(const SuitBlocks& a, const SuitBlocks& b) {
    SuitBlocks out{};
    for (unsigned ra = a.present; ra != 0; ra &= ra - 1) {
        const int ia = std::countr_zero(ra), p = ia / 5, m = ia % 5;
        for (unsigned rb = b.present; rb != 0; rb &= rb - 1) {
            const int ib = std::countr_zero(rb), q = ib / 5, n = ib % 5;
            if (p + q > 1 || m + n > 4) continue;
            const int t = a.partial[p][m] + b.partial[q][n] - 1;  // both stored plus one
            if (t > out.partial[p + q][m + n]) out.partial[p + q][m + n] = static_cast<std::int8_t>(t);
        }
    }
    return sealed(out);
}

int finish(const SuitBlocks& all, int melds) {
    int best = 8;
    for (int p = 0; p < 2; ++p)
        for (int m = 0; m + melds < 5; ++m) {
            const int t = all.partial[p][m] - 1;
            if (t < 0) continue;
            const int sets = m + melds;
            best = std::min(best, 8 - 2 * sets - std::min(t, 4 - sets) - p);
        }
    return best;
}

// finish(combine(a, b), melds) without the table between.
int finishWith(const SuitBlocks& a, const SuitBlocks& b, int melds) {
    int best = 8;
    for (unsigned ra = a.present; ra != 0; ra &= ra - 1) {
        const int ia = std::countr_zero(ra), p = ia / 5, m = ia % 5;
        const int ta = a.partial[p][m];
        for (unsigned rb = b.present; rb != 0; rb &= rb - 1) {
            const int ib = std::countr_zero(rb), q = ib / 5, n = ib % 5;
            const int sets = m + n + melds;
            if (p + q > 1 || sets > 4) continue;
            best = std::min(best, 8 - 2 * sets - std::min(ta + b.partial[q][n] - 2, 4 - sets) - p - q);
        }
    }
    return best;
}

SuitBlocks groupBlocks(const Counts& hand, int g) { return g < 3 ? suitBlocks(&hand[9 * g]) : honourBlocks(&hand[27]); }

bool isOrphan(int k) { return k >= 27 || k % 9 == 0 || k % 9 == 8; }

}  // namespace

Shape::Shape(const Counts& hand, int melds) : hand_(hand), melds_(melds) {
    for (int g = 0; g < 4; ++g) blocks_[g] = groupBlocks(hand, g);
    buildOthers();
}

Shape::Shape(const Shape& base, int k, int delta) : hand_(base.hand_), melds_(base.melds_) {
    hand_[k] = static_cast<std::uint8_t>(hand_[k] + delta);
    const int changed = k < 27 ? k / 9 : 3;
    for (int g = 0; g < 4; ++g) blocks_[g] = g == changed ? groupBlocks(hand_, g) : base.blocks_[g];
    buildOthers();
}

void Shape::buildOthers() {
    // Others of group g: the groups before it and the groups after it, combined.
    SuitBlocks before[5]{}, after[5]{};
    before[0].partial[0][0] = 1;
    after[4].partial[0][0] = 1;
    before[0] = sealed(before[0]);
    after[4] = sealed(after[4]);
    for (int g = 0; g < 4; ++g) before[g + 1] = combine(before[g], blocks_[g]);
    for (int g = 3; g >= 0; --g) after[g] = combine(after[g + 1], blocks_[g]);
    for (int g = 0; g < 4; ++g) others_[g] = combine(before[g], after[g + 1]);
    whole_ = before[4];
    for (int g = 0; g < 3; ++g) keys_[g] = suitKey(&hand_[9 * g]);
    for (int k = 0; k < kKinds; ++k) {
        kinds_ += hand_[k] > 0 ? 1 : 0;
        pairs_ += hand_[k] >= 2 ? 1 : 0;
    }
    for (TileCode t : tiles::kYaochu) {
        orphanKinds_ += hand_[t.index()] > 0 ? 1 : 0;
        orphanPair_ += hand_[t.index()] >= 2 ? 1 : 0;
    }
}

int Shape::shanten() const {
    int s = finish(whole_, melds_);
    if (melds_ == 0) s = std::min({s, 6 - pairs_ + std::max(0, 7 - kinds_), 13 - orphanKinds_ - (orphanPair_ > 0 ? 1 : 0)});
    return s;
}

int Shape::shantenWith(int k, int delta) const {
    int s;
    if (k < 27) {
        s = finishWith(others_[k / 9], suitBlocksByKey(keys_[k / 9] + delta * kWeight[k % 9]), melds_);
    } else {
        std::array<std::uint8_t, 7> honours;
        std::copy(&hand_[27], &hand_[27] + 7, honours.begin());
        honours[k - 27] = static_cast<std::uint8_t>(honours[k - 27] + delta);
        s = finishWith(others_[3], honourBlocks(honours.data()), melds_);
    }
    if (melds_ == 0) {
        const int before = hand_[k], after = before + delta;
        const int kinds = kinds_ + (after > 0) - (before > 0);
        const int pairs = pairs_ + (after >= 2) - (before >= 2);
        int orphanKinds = orphanKinds_, orphanPair = orphanPair_;
        if (isOrphan(k)) {
            orphanKinds += (after > 0) - (before > 0);
            orphanPair += (after >= 2) - (before >= 2);
        }
        s = std::min({s, 6 - pairs + std::max(0, 7 - kinds), 13 - orphanKinds - (orphanPair > 0 ? 1 : 0)});
    }
    return s;
}

int setsShanten(const Counts& hand, int melds) {
    SuitBlocks all{};
    all.partial[0][0] = 1;
    all = sealed(all);
    for (int g = 0; g < 4; ++g) all = combine(all, groupBlocks(hand, g));
    return finish(all, melds);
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

}  // namespace

std::array<bool, kKinds> Shape::improvingTiles() const {
    std::array<bool, kKinds> out{};
    const int current = shanten();
    // Far tiles can only help the special forms, and only when one of them is the best reading.
    const bool pairsCount = melds_ == 0 && kinds_ < 7 && 6 - pairs_ + (7 - kinds_) == current;
    const bool orphansCount = melds_ == 0 && 13 - orphanKinds_ - (orphanPair_ > 0 ? 1 : 0) == current;
    for (int k = 0; k < kKinds; ++k) {
        if (hand_[k] >= 4) continue;
        if (!nearHeld(hand_, k) && !pairsCount && !(orphansCount && isOrphan(k))) continue;
        out[k] = shantenWith(k, +1) < current;
    }
    return out;
}

int Shape::ukeire(const Counts& visible) const {
    const auto better = improvingTiles();
    int n = 0;
    for (int k = 0; k < kKinds; ++k)
        if (better[k]) n += 4 - visible[k];
    return n;
}

int Shape::bestAfterDiscard() const {
    int best = 8;
    for (int k = 0; k < kKinds; ++k)
        if (hand_[k] > 0) best = std::min(best, shantenWith(k, -1));
    return best;
}

std::array<bool, kKinds> improvingTiles(const Counts& hand, int melds) { return Shape(hand, melds).improvingTiles(); }

std::uint64_t improvingKinds(const Counts& hand, int melds, int* shantenOut) {
    struct Entry {
        Counts hand;
        std::int8_t melds = -1;
        std::int8_t shanten = 8;
        std::uint64_t kinds = 0;
    };
    static std::array<Entry, 4096> recent{};
    std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(melds);
    for (std::uint8_t c : hand) h = (h ^ c) * 16777619u;
    Entry& e = recent[(h ^ (h >> 15)) & (recent.size() - 1)];
    if (e.melds != melds || e.hand != hand) {
        const Shape shape(hand, melds);
        const auto better = shape.improvingTiles();
        std::uint64_t kinds = 0;
        for (int k = 0; k < kKinds; ++k)
            if (better[k]) kinds |= std::uint64_t{1} << k;
        e = {hand, static_cast<std::int8_t>(melds), static_cast<std::int8_t>(shape.shanten()), kinds};
    }
    if (shantenOut) *shantenOut = e.shanten;
    return e.kinds;
}

int ukeire(const Counts& hand, int melds, const Counts& visible) {
    int n = 0;
    for (std::uint64_t kinds = improvingKinds(hand, melds); kinds != 0; kinds &= kinds - 1)
        n += 4 - visible[std::countr_zero(kinds)];
    return n;
}

}  // namespace zenvale::strong
