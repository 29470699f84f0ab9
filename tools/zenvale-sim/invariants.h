// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks the simulator makes while it plays. Each returns an empty text when the state is sound,
// else a message naming the breach.

#include <string>

namespace zenvale {
struct GameState;
struct InfoBoard;
}

namespace zenvale::sim {

// After a discard: 136 tiles among wall, hands, melds and the discards not claimed, and every
// hand holding 13 - 3m tiles for its m melds.
std::string checkTiles(const GameState& st);
// At the end of a hand: every kind four times among wall, hands, melds and the discards not
// claimed.
std::string checkTileKinds(const GameState& st);
// At a hand start: the points of the four seats plus 1000 per stick in the pot make 100000.
std::string checkPoints(const GameState& st);
// At the end of the game: the final rows are in order of points, equal points share a placing
// and the next lower score takes the next number, and the points add up to the pot-less total
// plus the top bonus.
std::string checkPlacings(const GameState& st, const InfoBoard& info);

}  // namespace zenvale::sim
