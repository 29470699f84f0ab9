// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a hand is from waiting (shanten: 0 waiting, -1 complete) and which draws bring it
// closer. Four sets and a pair are read suit by suit from a table of every suit pattern, filled
// as patterns are met; seven pairs and thirteen orphans count for a hand without melds.

#include "seat_view.h"

namespace zenvale::strong {

// Shanten of the concealed tiles `hand` (3n + 1 or 3n + 2 of them) beside `melds` melds, over
// the four-sets form only.
int setsShanten(const Counts& hand, int melds);
// Seven pairs and thirteen orphans (hands without melds only).
int pairsShanten(const Counts& hand);
int orphansShanten(const Counts& hand);
// The best of the forms open to the hand.
int shanten(const Counts& hand, int melds);

// What one suit (or the honours) offers: for "a pair is kept as the head" p = 0, 1 and m
// complete sets, the most partial groups (pairs, neighbours, gaps) beside them, stored plus one;
// 0 when impossible.
struct SuitBlocks {
    std::int8_t partial[2][5];
    std::uint16_t present;  // bit 5p + m set when partial[p][m] is possible
};

// A hand of concealed tiles read once, so that the hand one tile longer or shorter is read
// again in one suit only.
class Shape {
public:
    Shape(const Counts& hand, int melds);
    // `base` with one copy of kind k added (+1) or taken (-1), reading only that group again.
    Shape(const Shape& base, int k, int delta);
    int shanten() const;
    // The shanten of the hand with one copy of kind k (TileCode index) added (+1) or taken (-1).
    int shantenWith(int k, int delta) const;
    // For 3n + 1 tiles: the kinds whose draw lowers the shanten, and the unseen copies of them
    // (4 less the copies `visible`). Tiles that cannot join any group are not tried.
    std::array<bool, kKinds> improvingTiles() const;
    int ukeire(const Counts& visible) const;
    // For 3n + 2 tiles: the best shanten after one discard.
    int bestAfterDiscard() const;

private:
    using Blocks = SuitBlocks;
    Counts hand_;
    int melds_;
    Blocks blocks_[4]{};  // per group: M, P, S, honours
    Blocks others_[4]{};  // per group: the other three combined
    Blocks whole_{};      // all four combined
    int keys_[3]{};       // the suits' keys in the table of patterns
    void buildOthers();
    int kinds_ = 0, pairs_ = 0, orphanKinds_ = 0, orphanPair_ = 0;
};

std::array<bool, kKinds> improvingTiles(const Counts& hand, int melds);
// The improving kinds of a hand of 3n + 1 tiles as bits (bit k: TileCode index k), remembered
// for the hands met lately: the same hand comes back turn after turn.
// `shantenOut`, when given, receives the hand's shanten.
std::uint64_t improvingKinds(const Counts& hand, int melds, int* shantenOut = nullptr);
// Unseen copies of the improving kinds.
int ukeire(const Counts& hand, int melds, const Counts& visible);

}  // namespace zenvale::strong
