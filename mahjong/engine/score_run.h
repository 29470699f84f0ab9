// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first scoring pass: shape, yaku and yakuman of the win on the score sheet of the state.
// The second pass (points) is fnCalcMain2 in payment.h.

namespace zenvale {

struct GameState;
struct Table;

// Returns 100 for a yakuman, otherwise the han total less the dora count (0: the win has no
// yaku). Counts the human's win and yaku in the record counters.
int fnCalcMain1(GameState& st);
// The same inside the game: lets pending window events run before the yaku are tested.
int fnCalcMain1(Table& t);

// One more win of yaku number iYakuNo in the record when the winner (iTurnPlace) is seat 1;
// a counter stops at the largest 16-bit value.
void fnPrivateCount(GameState& st, int iYakuNo);

}  // namespace zenvale
