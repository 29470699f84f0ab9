// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kans a seat could make from its own hand (closed kans of four held tiles, then added kans
// of a held tile onto the seat's own pon) and the choice among them: the human picks on the
// table window, a computer seat picks at random.

#include "lists.h"

namespace zenvale {

struct Table;

// The kans possible from the hand slots 1..14 and the seat's melds: closed kans in table order,
// then added kans in meld-slot order. `work` receives the copy of the slots the test reads.
void kanCandidates(const HandSlots& sTehai, const std::array<MeldList, 5>& naki, HandSlots& work,
                   CallList& out);

// Rebuilds lstNakeruPaiKan(iPlace) with the kans possible now; true when there is one.
bool fnKanChk(Table& t, int iPlace);
// The human's kan: asks for the candidate when there are several ("カ組"), then fnKanWork.
void fnKanSelect(Table& t);
// A computer seat's pick: entry Int(Rnd x count) of lstNakeruPaiKan(iPlace).
TileCode fnKanSelectCPU(Table& t, int iPlace);

}  // namespace zenvale
