// SPDX-License-Identifier: GPL-3.0-or-later
#include "moves.h"

#include <utility>

#include "link_search.h"

namespace tessaro {

// Tries each pair of open tiles as first and second and stops at the first for which
// fnLinkCheckMain returns a nonzero distance; on success iFirstIndex and linkPath describe that
// pair.
bool fnPick(Board& board) {
    // Reset first, so a false result leaves iFirstIndex at 0 rather than at the last pair tried.
    board.iFirstIndex = 0;
    const auto& cells = board.iBoard;
    // The first tile stops one cell short of kLastTileCell because the second tile always lies
    // after it.
    for (int i = kFirstTileCell; i < kLastTileCell; ++i) {
        if (!board.bNeed[i] || !isTile(cells[i])) continue;
        for (int j = i + 1; j <= kLastTileCell; ++j) {
            if (!board.bNeed[j] || !isTile(cells[j])) continue;
            // fnLinkCheckMain reads its first tile from board.iFirstIndex, so this must be set
            // before each call.
            board.iFirstIndex = static_cast<std::int16_t>(i);
            if (fnLinkCheckMain(board, j) != 0) return true;
        }
    }
    return false;
}

void shuffleTiles(Board& board, Random& random) {
    auto& cells = board.iBoard;
    // Each attempt draws two values even when it swaps nothing, so the generator always advances
    // by 600 draws and fewer than 300 swaps may happen.
    for (int attempt = 0; attempt < kShuffleAttempts; ++attempt) {
        const int a = random.below(kCells);
        const int b = random.below(kCells);
        // Cells are drawn from the whole board, border and empty ring included; such a draw wastes
        // the attempt.
        if (!isTile(cells[a]) || !isTile(cells[b])) continue;
        std::swap(cells[a], cells[b]);
    }
    // Tiles have moved, so every open flag must be recomputed from the new layout.
    NeedCheckAll(board);
}

}  // namespace tessaro
