// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the turn cycle and the claims ask a computer seat for a decision, a seat chosen strong
// (GameState::strength) answers through the stronger player, which sees only its SeatView.
// Seats left standard never reach these functions.

#include "tile.h"

namespace zenvale {

struct GameState;
struct Table;

// A computer seat (2..4) chosen strong.
bool isStrongSeat(const GameState& st, int seat);

// The hand position (1-based, as fnSuteHai takes it) of the tile the strong seat throws.
int strongDiscardIndex(const Table& t, int seat);
// The strong seat's discard through fnSuteHai.
void strongSuteSelect(Table& t, int seat);
// After its discard left a closed hand waiting.
bool strongDeclaresRiichi(const Table& t, int seat);
// A win on `tile`: the tile just drawn (tsumo) or the last discard (ron).
bool strongTakesWin(const Table& t, int seat, TileCode tile, bool tsumo);
// Claims on the discard `tile`.
bool strongTakesOpenKan(const Table& t, int seat, TileCode tile);
bool strongTakesPon(const Table& t, int seat, TileCode tile);
// The chi combination (1-based entry of lstTiiSelect) or 0 for no chi.
int strongChiChoice(const Table& t, int seat, TileCode tile);
// A kan from the hand: an entry of lstNakeruPaiKan(seat), or the empty code for none.
TileCode strongOwnKan(const Table& t, int seat);

}  // namespace zenvale
