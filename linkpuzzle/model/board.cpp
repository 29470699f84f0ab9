// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

namespace tessaro {

int Board::tileCount() const {
    int n = 0;
    for (auto v : iBoard) n += isTile(v) ? 1 : 0;
    return n;
}

void clearBoard(Board& board) {
    board.iBoard.fill(kEmpty);
    board.bNeed.fill(false);
}

void NeedCheckAll(Board& board) {
    board.bNeed.fill(false);
    auto& cells = board.iBoard;
    // Tile cells lie inside the border ring, so i ± 22 and i ± 1 never leave the array here.
    for (int i = kFirstTileCell; i <= kLastTileCell; ++i) {
        if (!isTile(cells[i])) continue;
        for (int n : {i - kColumns, i + kColumns, i - 1, i + 1}) {
            // Both cells get the flag. Two touching tiles of one kind open each other, and an
            // empty neighbour is flagged as well.
            if (cells[n] == kEmpty || cells[n] == cells[i]) {
                board.bNeed[i] = true;
                board.bNeed[n] = true;
            }
        }
    }
}

void fnNeedCheck(Board& board, int iCheckIndex) {
    for (int n : {iCheckIndex - kColumns, iCheckIndex + kColumns, iCheckIndex + 1, iCheckIndex - 1}) {
        if (n < 0 || n >= kCells) continue;  // only a cell of the outer border has such neighbours
        // Any non-empty neighbour is flagged, border included; only a tile's flag is read as open.
        if (board.iBoard[n] != kEmpty) board.bNeed[n] = true;
    }
}

bool fnErase(Board& board, int iSecondIndex) {
    // During a hint search the cells are left as they are, so pairs can be tested without changing
    // the board.
    if (board.bHintSearch) return false;
    board.iBoard[board.iFirstIndex] = kEmpty;
    board.iBoard[iSecondIndex] = kEmpty;
    // Both cells are emptied before either neighbour update. When the pair touches, neither freed
    // cell is then flagged as a non-empty neighbour of the other.
    fnNeedCheck(board, board.iFirstIndex);
    fnNeedCheck(board, iSecondIndex);
    return true;
}

}  // namespace tessaro
