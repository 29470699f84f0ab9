// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a hand is worth to the seat that holds it: whether a win would carry a yaku (asked of the
// rules' own scoring pass, on a table rebuilt from the seat's view), its winning tiles and
// furiten, and a rough count of the han a hand in the making can expect.

#include "seat_view.h"

namespace zenvale::strong {

// The winning tiles of 3n + 1 concealed tiles beside `melds` melds.
std::array<bool, kKinds> winningTiles(const Counts& hand, int melds);
// A winning tile of the hand lies among the seat's own discards (a ron would be void).
bool furiten(const SeatView& v, const Counts& hand);
// The first scoring pass finds a yaku in the win of `win` on the concealed 3n + 1 tiles `hand`
// and the seat's melds, by self-draw or by ron, with or without a riichi in force.
bool winHasYaku(const SeatView& v, const Counts& hand, TileCode win, bool tsumo, bool riichi);
// Unseen winning tiles of the hand that would be won with a yaku (a closed hand that will
// declare riichi counts every one).
int liveWinningTiles(const SeatView& v, const Counts& hand, bool riichi);

// A sure source of a yaku for an open hand: a value-tile meld or concealed triplet, all simples
// within reach, or one suit within reach.
bool keepsYaku(const SeatView& v, const Counts& hand, const std::array<SeenMeld, 4>& melds, int meldCount);
// Rough han a hand can expect beyond its shape: dora held and melded, value triplets and pairs,
// all simples, one suit, and a riichi for a closed hand.
double expectedHan(const SeatView& v, const Counts& hand, const std::array<SeenMeld, 4>& melds, int meldCount);

}  // namespace zenvale::strong
