// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand progression and end of game: the standings window and the OK buttons between hands.

namespace zenvale {

struct GameState;
struct Table;

// Fills the standings after a hand (and at game start) and ends the game after South 4 or when
// a score is below zero.
void fnDispInfo(Table& t);
// End of the game: top bonus, placings, record counters.
void fnHanchanEnd(Table& t);

// The OKs that lead on after a hand (table, score and standings windows) are inputs (input.h).

}  // namespace zenvale
