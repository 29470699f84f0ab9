// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing the human's side without windows: the engine returns to its caller whenever it
// prompts the human for a discard ("打牌"); a driver (test or simulator) then picks the discard.

#include <functional>

namespace zenvale {

struct Table;

// Picks the hand position (1-based, as a click on the table) of the human's discard.
using HumanDiscardPolicy = std::function<int(const Table&)>;

// Discards the rightmost tile (the drawn one after a draw), as Enter does.
int discardRightmost(const Table& t);

// Answers every discard prompt with `policy` until the hand is over.
void playHumanTurns(Table& t, const HumanDiscardPolicy& policy = discardRightmost);

// Game start and the first hand up to its end. The hand must be followed by finishHand.
void startGame(Table& t);
// After a hand ended: presses the OK that leads on (score window or table window) — the next hand
// is then dealt, or the game ends.
void finishHand(Table& t);

}  // namespace zenvale
