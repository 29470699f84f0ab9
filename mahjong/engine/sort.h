// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand sorting into tile-table order. Empty entries are dropped: the sorted codes stand packed
// in slots 1..n and slots n+1..14 are empty.

#include "lists.h"

namespace zenvale {

struct Table;

// Sorts slots 1..14 in place (the bucket pass of the rules; stable, count unchanged) and returns
// the number of codes, which now stand in slots 1..n.
int sortSlots(HandSlots& slots);

// Sorts sTehai(iPlace) and rebuilds lstHaiPai(iPlace) with exactly its non-empty slots.
void fnRiPai(Table& t, int iPlace);
// Sorts the work hand sTehaiWork.
void fnTempRiPai(Table& t);
// Sorts a winning-hand list (the score window's lstHaiPai) in place, dropping empty entries.
void fnAgariRiPai(HandList& lstHaiPai);

}  // namespace zenvale
