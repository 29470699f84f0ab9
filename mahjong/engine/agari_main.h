// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The declared win: the single entry of every self-drawn win and every ron. It applies the
// furiten rule, fills the score sheet with the winning hand, runs the two scoring passes (or
// the no-yaku penalty), moves the hand counters and shows the score window.

#include "tile.h"

namespace zenvale {

struct GameState;
struct ScoreSheet;
struct Table;

// Winner iPlace, winning tile sSutehai (the tile drawn or the discard). The caller has set
// bKyokuEnd, bTumoAgari and, for a ron, iFromPlace, and put up the big captions.
void fnAgariMain(Table& t, int iPlace, TileCode sSutehai);

// The counters after a win of seat iPlace: a non-dealer's win passes the deal (next hand, no
// honba); the dealer's win plays the hand again with one more honba.
void moveCountersAfterWin(GameState& st, int iPlace);

// Steps of the declared win that fill the score sheet from the state: lblReach, lstDoraBase,
// lblBa and the round wind, lblHouse and the winner's seat wind, lblFurikomi, the sorted winning
// hand, lblAgariHai and the meld copies.
void fnAgariSheetFill(GameState& st, int iPlace, TileCode sSutehai);

}  // namespace zenvale
