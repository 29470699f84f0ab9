// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_search.h"

#include <cstdlib>

namespace tessaro {

namespace {

// One search between the first tile and the second cell. The three segment walks are named
// after the steps of the rule: fnLinkCheckWork leaves the first tile, fnLinkCheckWork2 runs from
// the first turn, fnLinkCheckWork3 from the second turn.
class LinkSearch {
public:
    LinkSearch(Board& board, int iSecondIndex)
        : board_(board),
          cells_(board.iBoard),
          second_(iSecondIndex),
          code_(board.iBoard[board.iFirstIndex]),
          x2_(columnOf(iSecondIndex)),
          y2_(rowOf(iSecondIndex)) {}

    bool fnLinkCheckWork(int iX1, int iY1, int iCountPlusX, int iCountPlusY) {
        int x = iX1, y = iY1;
        for (;;) {
            x += iCountPlusX;
            y += iCountPlusY;
            const int c = fnGetIndexCode(x, y);
            if (isSecondTile(c)) return reach();
            if (cells_[c] != kEmpty) return false;
            if (iCountPlusX != 0) {
                if (iY1 > y2_ && fnLinkCheckWork2(x, y, 0, -1)) return true;
                if (iY1 < y2_ && fnLinkCheckWork2(x, y, 0, 1)) return true;
            } else {
                if (iX1 > x2_ && fnLinkCheckWork2(x, y, -1, 0)) return true;
                if (iX1 < x2_ && fnLinkCheckWork2(x, y, 1, 0)) return true;
            }
        }
    }

private:
    bool fnLinkCheckWork2(int cx, int cy, int iCountPlusX, int iCountPlusY) {
        int x = cx, y = cy;
        for (;;) {
            x += iCountPlusX;
            y += iCountPlusY;
            const int d = fnGetIndexCode(x, y);
            if (isSecondTile(d)) {
                board_.linkPath.corner1 = point(cx, cy);
                return reach();
            }
            if (cells_[d] != kEmpty) return false;
            bool found = false;
            if (iCountPlusX != 0) {
                if (cy > y2_) found = fnLinkCheckWork3(x, y, 0, -1);
                else if (cy < y2_) found = fnLinkCheckWork3(x, y, 0, 1);
            } else {
                if (cx > x2_) found = fnLinkCheckWork3(x, y, -1, 0);
                else if (cx < x2_) found = fnLinkCheckWork3(x, y, 1, 0);
            }
            if (found) {
                board_.linkPath.corner1 = point(cx, cy);
                return true;
            }
        }
    }

    bool fnLinkCheckWork3(int dx, int dy, int iCountPlusX, int iCountPlusY) {
        int x = dx, y = dy;
        for (;;) {
            x += iCountPlusX;
            y += iCountPlusY;
            const int e = fnGetIndexCode(x, y);
            if (isSecondTile(e)) {
                board_.linkPath.corner2 = point(dx, dy);
                return reach();
            }
            if (cells_[e] != kEmpty) return false;
        }
    }

    bool isSecondTile(int cell) const { return cell == second_ && cells_[cell] == code_; }

    bool reach() {
        fnErase(board_, second_);
        return true;
    }

    static CellPoint point(int x, int y) {
        return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }

    Board& board_;
    const std::array<std::int16_t, kCells>& cells_;
    const int second_;
    const std::int16_t code_;
    const int x2_, y2_;
};

}  // namespace

int fnLinkCheckMain(Board& board, int iSecondIndex) {
    const int first = board.iFirstIndex;
    const int x1 = columnOf(first), y1 = rowOf(first);
    const int x2 = columnOf(iSecondIndex), y2 = rowOf(iSecondIndex);
    board.linkPath = {};
    board.linkPath.start = {static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1)};
    board.linkPath.end = {static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)};

    const std::int16_t code = board.iBoard[first];
    // No walk can end on a cell that does not hold the first tile's kind, so the result is 0
    // without walking. An empty or border first cell is no tile to link.
    if (!isTile(code) || board.iBoard[iSecondIndex] != code) return 0;
    const int distance = std::abs(x1 - x2) + std::abs(y1 - y2);

    LinkSearch search(board, iSecondIndex);
    static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};  // up, down, right, left
    for (const auto& step : kSteps) {
        const int n = fnGetIndexCode(x1 + step[0], y1 + step[1]);
        if (board.iBoard[n] != kEmpty && !board.bNeed[n]) continue;
        if (search.fnLinkCheckWork(x1, y1, step[0], step[1])) return distance;
    }
    return 0;
}

}  // namespace tessaro
