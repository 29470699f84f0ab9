// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything one seat at the table can see, and nothing else: its own hand, every discard, every
// meld, the riichi declarations and when they were made, the dora indicators shown, the points,
// the hand and its counters, the live tiles left. The stronger players decide from a SeatView
// only, so they cannot read another seat's concealed tiles or the wall.

#include <array>
#include <cstdint>

#include "lists.h"
#include "seat.h"
#include "tile.h"

namespace zenvale {
struct Table;
}

namespace zenvale::strong {

// Copies of each kind: index TileCode::index() 0..33.
using Counts = std::array<std::uint8_t, kKinds>;

struct SeenMeld {
    MeldList tiles;        // as laid down: three or four codes, a chi ascending
    TextList types;        // the meld's type entries as the table keeps them
    int from = 0;          // the seat the claimed tile came from; the own seat for a closed kan
    bool chi = false;
    bool closedKan = false;
    bool operator==(const SeenMeld&) const = default;
};

struct SeatView {
    int seat = 1;
    // Own concealed tiles (a discard is awaited when they number 3n + 2) and the hand in slot order.
    Counts hand{};
    int handTiles = 0;
    TileCode drawn;  // the tile just drawn (slot 14), empty after a call
    // Per seat: melds, discards, riichi.
    PerSeat<std::array<SeenMeld, 4>> melds{};
    PerSeat<int> meldCount{};
    PerSeat<RiverList> river{};
    PerSeat<bool> riichi{};
    PerSeat<int> riichiDiscard{};               // index of the declaring discard in the river, -1
    PerSeat<PerSeat<int>> riverAtRiichi{};      // [r][s]: length of seat s's river when r declared
    // Table.
    TileList<8> doraIndicators;
    PerSeat<int> score{};
    int round = 1;  // hand number 1..8 (East 1 .. South 4)
    int dealer = 1;
    int honba = 0;
    int sticks = 0;
    int tilesLeft = 0;
    TileCode seatWind;
    TileCode roundWind;
    // Every copy this seat can see: own hand, all discards (a claimed tile once), all melds and
    // the dora indicators.
    Counts visible{};

    bool operator==(const SeatView&) const = default;

    bool closed() const;  // no meld but closed kans
    int unseen(TileCode t) const { return t.isTile() ? 4 - visible[t.index()] : 0; }
    bool isValueTile(TileCode t) const;  // a dragon, the seat wind or the round wind
    int doraCount(TileCode t) const;     // how many indicators point at t
};

// The view of seat `seat` of the table now.
SeatView makeSeatView(const Table& t, int seat);

}  // namespace zenvale::strong
