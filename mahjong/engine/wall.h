// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wall, shuffle, deal and dora.

#include "tile.h"

namespace zenvale {

struct Table;
struct GameState;

void fnYamaMake(Table& t);   // sYama(1..136) in fixed order
void fnPaiMix(Table& t);     // exactly 200 random exchanges, then lstPaiBase := sYama
void fnHaiPai(Table& t);     // deals 13 tiles to seats 1..4 in seat order and sorts the hands
void fnHaipaiStart(Table& t);  // hides the table, deals, shows dora, first turn
void fnDispDora(Table& t);     // dora images 1..iKanCount+1
void fnDispUraDora(Table& t);  // ura-dora images 1..iKanCount+1

// Dora indicator i (1..iKanCount+1): position count - i of lstPaiBase.
TileCode doraIndicator(const GameState& st, int i);
// Ura-dora indicator i: position count - 4 - i.
TileCode uraDoraIndicator(const GameState& st, int i);

// True when the live wall is used up; then the exhaustive draw has been played (fnRyuKyoku).
bool fnChkRyuKyoku(Table& t);

}  // namespace zenvale
