// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dora: the tiles that follow the indicators revealed in the dead wall, one han per copy in the
// winning hand. A winner in riichi also gets the ura-dora indicators under them.

#include "score_sheet.h"

namespace zenvale {

struct GameState;

// The dora that an indicator points to: the next number of its suit (9 to 1), the next wind
// (東 南 西 北 東), the next dragon (白 發 中 白). The empty code gives the empty code.
TileCode doraOf(TileCode indicator);
// lstDoraMake := the dora of every entry of lstDoraBase, in order.
void fnDoraWork(ScoreSheet& s);
// Copies of the dora in the all-tiles list lstHaiPaiTemp, added over all entries of lstDoraMake.
int fnDoraPaiChk(const ScoreSheet& s);
// lstDoraBase from the wall: for i = 0..iKanCount the entry W-1-i, and after a riichi
// (lblReach "立直") the entry W-5-i right after it; W is the length of lstPaiBase.
void fnDoraBaseMake(ScoreSheet& s, const GameState& st);

}  // namespace zenvale
