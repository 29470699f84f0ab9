// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link path search: can the tile at iFirstIndex and the tile at a second cell be taken
// together? They must be of one kind and joined by one, two or three straight segments through
// empty cells. The search records the path it finds in the board's linkPath and removes the pair
// (unless a hint search runs). It allocates nothing and stops at the first path found.

#include "board.h"

namespace tessaro {

// Returns 0 when no path exists, else the Manhattan distance between the two tiles (at least 1).
//
// Which path is found when several exist: the first segment leaves the first tile up, down,
// right, left, in that order, and only through a neighbour that is empty or open; along it the
// turn nearest the first tile is tried first, and after each turn the next turn nearest to it.
// At every cell the test for the second tile comes before any turn. The second and third
// segments always head toward the second tile.
int fnLinkCheckMain(Board& board, int iSecondIndex);

}  // namespace tessaro
