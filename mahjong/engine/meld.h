// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Executing pon, chi and kan: the tiles leave the caller's hand slots and form a meld in the
// caller's next meld slot, with a type text recording where the claimed tile came from (the
// discarder's seat for a call on a discard, the own seat for a kan from the hand; a chi adds
// "(", the claimed tile and ")"; an added kan appends the own seat as a second entry).
//
// The caller sets iFromPlace first and guarantees that the hand holds the tiles.

#include <string>

#include "tile.h"

namespace zenvale {

struct Table;
struct GameState;

// Meld slot 1..4 a new meld goes into: the first of slots 1..3 that is free, else slot 4.
int nakiSlotFor(const GameState& st, int iPlace);

// Pon of the claimed tile: two copies leave the hand.
void fnPonErase(Table& t, TileCode sPai, int iPlace);
// Chi of the claimed tile with the combination sPais (three codes ascending, "3M4M5M"): the two
// codes other than the claimed tile leave the hand.
void fnTiiErase(Table& t, TileCode sSutehai, const std::string& sPais, int iPlace);
// Kan: every copy in the hand leaves it; a pon of the tile grows to four, else a new kan meld.
void fnKanErase(Table& t, TileCode sPai, int iPlace);
// Kan from the own hand: fnKanErase, one more kan, the replacement draw (with its win test).
void fnKanWork(Table& t, TileCode sPai, int iPlace);
// After the human's kan from the hand: prompt for the discard again, kan button when another
// kan is possible. Nothing when the replacement draw ended the hand.
void fnSutehaiAfterKan(Table& t);

}  // namespace zenvale
