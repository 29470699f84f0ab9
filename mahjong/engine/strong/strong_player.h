// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stronger computer player. Every decision is taken from the seat's view alone:
// - discards by shanten and the unseen tiles that improve the hand, weighed by the han the hand
//   can expect; against a riichi or an open hand near its end, push or fold from the own
//   shanten, value and the threat, folding with the safest tile;
// - riichi when waiting, unless a quiet hand already worth a limit is better off unannounced;
// - pon, chi and kans only when the hand keeps a yaku and gets closer or more valuable;
// - every win that the rules let stand (not furiten for a ron, with a yaku) is taken.
// All choices are deterministic.

#include <vector>

#include "seat_view.h"

namespace zenvale::strong {

// The tile to discard from a hand of 3n + 2 concealed tiles. In riichi: the tile just drawn.
TileCode chooseDiscard(const SeatView& v);
// After a discard that leaves a closed hand waiting: declare riichi?
bool declareRiichi(const SeatView& v);
// A win on `tile`: by self-draw (tile already in hand) or by ron on a discard.
bool takeWin(const SeatView& v, TileCode tile, bool tsumo);
// A pon or an open kan of the discard `tile`.
bool takePon(const SeatView& v, TileCode tile);
bool takeOpenKan(const SeatView& v, TileCode tile);
// A chi of `tile`: the index (0-based) of the chosen pair among `pairs` (the two hand tiles of
// each possible run), or -1 for no chi.
int chooseChi(const SeatView& v, TileCode tile, const std::vector<std::array<TileCode, 2>>& pairs);
// A kan from the hand among `candidates` (closed or added), or the empty code for none.
TileCode chooseOwnKan(const SeatView& v, const std::vector<TileCode>& candidates);

}  // namespace zenvale::strong
