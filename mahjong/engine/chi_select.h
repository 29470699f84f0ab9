// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chi combinations of a claimed tile: which two held tiles go with it. At most three, in the
// order claimed tile highest, middle, lowest; each a text of three codes ascending ("1M2M3M").

#include <string>

#include "lists.h"

namespace zenvale {

struct Table;

// True when the hand slots, read from slot 1 up to the first empty one, hold both codes.
bool tiiSelectWork(const HandSlots& sTehai, TileCode sChk1, TileCode sChk2);
// The combinations for the claimed (suited) tile, in the order of the rules.
void tiiCombinations(const HandSlots& sTehai, TileCode sSutehaiTemp, TextList& out);

bool fnTiiSelectWork(Table& t, TileCode sChk1, TileCode sChk2, int iPlace);
// Rebuilds lstTiiSelect for the seat and the claimed tile.
void fnTiiSelect(Table& t, int iPlace, TileCode sSutehaiTemp);

}  // namespace zenvale
