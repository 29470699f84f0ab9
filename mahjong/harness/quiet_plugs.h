// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table on which nothing happens beyond the turn cycle itself, for tests of the cycle: nobody
// calls, no kan is ever possible, nobody declares riichi (a riichi pressed by the human is
// simply taken back), a computer seat discards its rightmost tile (after a draw, the tile drawn),
// and a declared win only moves the hand counters, fills the standings and shows the score window.
// The closed-hand test is the game's own.

#include "plugs.h"

namespace zenvale {

Plugs quietPlugs();

}  // namespace zenvale
