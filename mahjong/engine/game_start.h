// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program, game and hand start.

namespace zenvale {

struct Table;

// Start-up: seeds the generator from the clock, fills sKaze, sSangen and the tile table,
// sPlayerName(1) := "Player".
void fnLoadIni(Table& t);
void fnPaiTableMake(Table& t);
// Game start ("スタート(&S)"), cmdInitialize_Click, is an input (input.h).
// Seats of the three opponents: 51 random exchanges of iJyun(2..4).
void fnMakeJyun(Table& t);
// Hand start: clears the per-hand state, new wall, dealer and seat winds.
void fnInitialize(Table& t);
// Dealer of the hand and the seat winds.
void fnOyaGime(Table& t);

}  // namespace zenvale
