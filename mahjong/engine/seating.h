// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dealer, the seat winds and the labels of a hand, from the game values iStartOya, iKyoku,
// iOya and iHonba.

#include <string>

#include "tile.h"

namespace zenvale {

struct GameState;

// The dealer of hand iKyoku: the first dealer moves on by one seat per hand.
int dealerOfHand(const GameState& st);
// Seat wind of a seat in the hand dealt by iOya: 東 for the dealer, then 南, 西, 北 in turn order.
TileCode seatWind(const GameState& st, int seat);
// The seat wind as the table writes it: "東家", "南家", ...
std::string houseLabel(const GameState& st, int seat);
// Round wind: 東 for East 1..4, 南 from South 1 on.
TileCode roundWind(const GameState& st);
// "東場" or "南場".
std::string roundName(const GameState& st);
// Number of the hand within its round, 1..4.
int handNumber(const GameState& st);
// The table's hand label, "東場  1局".
std::string handLabel(const GameState& st);
// The honba count as "1本場", empty for none.
std::string honbaLabel(const GameState& st);

}  // namespace zenvale
