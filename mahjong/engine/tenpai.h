// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tenpai detection: the winning tiles of a seat's 13-tile hand, in the order four-sets
// candidates (table order), then the seven-pairs tile, then the thirteen-orphans tiles.
// Duplicates are kept; a kind held four times is still listed when a fifth copy would win.

#include "lists.h"

namespace zenvale {

struct Table;

// The winning tiles of a hand given as its slots 1..13 (sorted and packed). `haiPai12` is entry 12
// of the seat's lstHaiPai (empty when the hand has made a call): seven pairs and thirteen orphans
// are only tried when it is a tile.
void tenpaiWaits(const HandSlots& sTehai, TileCode haiPai12, WaitList& out);

// The parts, appending to `out` as the rules say (fnTenpaiChkWork clears it first).
void tenpaiChkWork(const HandSlots& sTehai, WaitList& out);
void tenpaiChkTiiToitu(const HandSlots& sTehai, TileCode haiPai12, WaitList& out);
void tenpaiChkKokusi(const HandSlots& sTehai, TileCode haiPai12, WaitList& out);

// Marks the candidates next to one tile in bNeedPai (1..34); never clears.
void fnChkNeedWork(std::array<bool, kKinds + 1>& bNeedPai, TileCode sPai);

// Renews lstTenpaiChk(iPlace) and bTenpai(iPlace).
void fnTenpaiChk(Table& t, int iPlace);
void fnTenpaiChkWork(Table& t, int iPlace);
void fnTenpaiChkTiiToitu(Table& t, int iPlace);
void fnTenpaiChkKokusi(Table& t, int iPlace);

}  // namespace zenvale
