// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How likely a discard is to be won on, as the seat can judge it: against a riichi, tiles the
// riichi seat has thrown and tiles let pass since the declaration are safe (a winning tile among
// one's own discards voids a ron, and a seat in riichi keeps its waits); suji and walls rule out
// two-sided waits; honours grow safer as their copies show. An open hand of three melds, or of
// two melds in one colour or with a value triplet, is a lesser threat judged the same way.

#include "seat_view.h"

namespace zenvale::strong {

// How much seat `other` threatens: 1 for a riichi, less for an open hand near its end, 0 none.
double threatOf(const SeatView& v, int other);
// Rough chance that seat `other` waits on `t` (0 for a tile it cannot win on).
double waitChance(const SeatView& v, int other, TileCode t);
// The threat-weighted chance over all other seats.
double danger(const SeatView& v, TileCode t);
// The largest threat at the table.
double strongestThreat(const SeatView& v);

}  // namespace zenvale::strong
