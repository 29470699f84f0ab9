// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Move availability and the shuffle: the hint search that finds the first pair that can be
// taken now, and the one shuffle a game allows.

#include "board.h"
#include "platform.h"

namespace tessaro {

constexpr int kShuffleAttempts = 300;

// Tries the pairs of open tiles in row-major order of the first tile, then of the second, and
// stops at the first that links. Returns whether one links; then iFirstIndex is its first tile
// and linkPath its path. The caller sets bHintSearch around it so that nothing is removed.
bool fnPick(Board& board);

// 300 attempts, each drawing two cells of the whole board and swapping them when both hold
// tiles; the open flags are recomputed afterwards. The tiles stay on the cells that held tiles.
void shuffleTiles(Board& board, Random& random);

}  // namespace tessaro
