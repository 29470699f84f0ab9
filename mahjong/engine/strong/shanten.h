// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a hand is from waiting (shanten: 0 waiting, -1 complete) and which draws bring it
// closer. Four sets and a pair are read suit by suit from a table of every suit pattern, filled
// as patterns are met; seven pairs and thirteen orphans count for a hand without melds.

#include "seat_view.h"

namespace zenvale::strong {

// Shanten of the concealed tiles `hand` (3n + 1 or 3n + 2 of them) beside `melds` melds, over
// the four-sets form only.
int setsShanten(const Counts& hand, int melds);
// Seven pairs and thirteen orphans (hands without melds only).
int pairsShanten(const Counts& hand);
int orphansShanten(const Counts& hand);
// The best of the forms open to the hand.
int shanten(const Counts& hand, int melds);

// Number of unseen tiles (4 less the copies `visible`) whose draw lowers the shanten of a hand
// of 3n + 1 tiles; `current` is its shanten. Tiles that cannot join any group are not tried.
int ukeire(const Counts& hand, int melds, int current, const Counts& visible);
// The kinds whose draw lowers the shanten, as flags.
std::array<bool, kKinds> improvingTiles(const Counts& hand, int melds, int current);

}  // namespace zenvale::strong
