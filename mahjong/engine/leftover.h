// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Leftover-tile search of a computer hand: runs found by 20 random probes, then triplets,
// two-tile runs and pairs are taken away from a copy of the sorted hand; what stays is left in
// lstSuteTenpaiChk. A stage after the runs that would leave nothing is undone, except the pairs.

#include "lists.h"

namespace zenvale {

struct Table;
class Random;

using LeftoverList = TileList<14>;

// The search on the sorted slots 1..14. `back` is the snapshot list lstSuteTenpaiChkBack.
void suteTenpaiChk(const HandSlots& sTehai, Random& rnd, LeftoverList& list, LeftoverList& back);

// Rebuilds lstSuteTenpaiChk for the seat from sTehai(iPlace) and pumps events once.
void fnSuteTenpaiChk(Table& t, int iPlace);

}  // namespace zenvale
