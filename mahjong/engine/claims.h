// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ron and claim arbitration: every discard (the last entry of lstSuteHai(iTurnPlace)) is offered
// in a fixed order: ron by seats 1, 2, 3, 4 (the discarder skipped), the discarder's riichi
// settled by the turn cycle, then open kan, pon (lower seat first) and chi (the next seat only).
// A seat in riichi is offered only the ron. The human is asked; the computer seats follow their
// call policy. A computer seat that pons or chis discards at once, and its discard is offered the
// same way, nested inside the call.

#include "tile.h"

namespace zenvale {

struct Table;
struct GameState;

// The tile now offered: the discarder's last discard.
TileCode offeredTile(const Table& t);

// Ron: the first seat in seat order that accepts wins (the human is asked once per matching
// entry of its winning tiles). Always false; a ron sets bKyokuEnd.
bool fnWhoRon(Table& t);
// Open kan, pon, chi: true when the call was made (iTurnPlace then tells where play goes on).
bool fnWhoKan(Table& t);
bool fnWhoPon(Table& t);
bool fnWhoTii(Table& t);
// The calls on the discard just made, after its ron test: open kan, else pon, else chi (through
// the table's plugs); true when one was made.
bool offerCalls(Table& t);
// Value tile for the seat (a dragon, its seat wind or the round wind); sets its remark.
bool fnChkFanpai(Table& t, TileCode sSutehaiTemp, int iPlace);
// The same test without the remark.
bool isValueTile(const GameState& st, TileCode sPai, int iPlace);

}  // namespace zenvale
