// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Callable-tile lists of a seat: the discards it could pon, make an open kan with, or chi.
// Built from the hand slots 1..13 (sorted and packed); empty slots never produce an entry.

#include "lists.h"

namespace zenvale {

struct Table;

// Plain forms on the slots.
void nakeruPaiPon(const HandSlots& sTehai, CallList& out);
void nakeruPaiKan(const HandSlots& sTehai, CallList& out);
// `work1` receives lstWork1 (the distinct suited kinds of the hand).
void nakeruPaiTii(const HandSlots& sTehai, CallList& work1, CallList& out);

void fnNakeruPaiPonChk(Table& t, int iPlace);
void fnNakeruPaiKanChk(Table& t, int iPlace);
void fnNakeruPaiTiiChk(Table& t, int iPlace);
// After a seat's discard (and at the deal): its winning tiles (fnTenpaiChk) and the tiles it
// could kan, pon and chi, renewed in that order.
void renewWaitsAndCalls(Table& t, int iPlace);
// True when any of the seat's four meld lists holds an entry.
bool fnChkSudeNaki(const Table& t, int iPlace);

}  // namespace zenvale
