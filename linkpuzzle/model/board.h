// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle board: 22 columns by 12 rows of cells, a border ring, an empty ring inside it and
// 8 rows of 18 tiles in the middle, with the open flags and the link state that the path search,
// the hint search and the player's selection share.

#include <array>
#include <cstdint>

namespace tessaro {

constexpr int kColumns = 22;
constexpr int kRows = 12;
constexpr int kCells = kColumns * kRows;  // 264
constexpr int kKinds = 36;
constexpr int kTiles = 144;                // four of each kind
constexpr int kFirstTileCell = 46;         // row 2, column 2
constexpr int kLastTileCell = 217;         // row 9, column 19
constexpr std::int16_t kBorder = 249;      // never passable, never a tile
constexpr std::int16_t kEmpty = 250;       // passable

// A cell value below the border value is a tile of that kind.
constexpr bool isTile(std::int16_t value) { return value < kBorder; }

// Cell index x + 22 y of column x, row y.
constexpr std::int16_t fnGetIndexCode(int iX, int iY) { return static_cast<std::int16_t>(iX + kColumns * iY); }
constexpr int columnOf(int index) { return index % kColumns; }
constexpr int rowOf(int index) { return index / kColumns; }

// A cell as column and row; (0, 0) stands for "no such point" in a link path, which is safe
// because column 0 is border and a real corner never lies there.
struct CellPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool present() const { return x != 0; }
    friend bool operator==(CellPoint, CellPoint) = default;
};

// The last link found: the two tiles and the cells where the path turned.
struct LinkPath {
    CellPoint start, corner1, corner2, end;
    friend bool operator==(const LinkPath&, const LinkPath&) = default;
};

struct Board {
    std::array<std::int16_t, kCells> iBoard{};
    // Open flag per tile cell: at least one orthogonal neighbour is empty or of the same kind.
    // Set on some empty and border cells too, where it means nothing.
    std::array<bool, kCells> bNeed{};
    // First tile of a pending selection; the hint search writes it too.
    std::int16_t iFirstIndex = 0;
    // While set, a link found does not remove the pair.
    bool bHintSearch = false;
    LinkPath linkPath;

    std::int16_t fnGetPaiCode(int iX, int iY) const { return iBoard[fnGetIndexCode(iX, iY)]; }
    int tileCount() const;
};

// All cells empty (the state before the first deal).
void clearBoard(Board& board);

// Recomputes every open flag from the cells.
void NeedCheckAll(Board& board);

// Marks the neighbours of a cell that has just become empty as open.
void fnNeedCheck(Board& board, int iCheckIndex);

// Removes the tile at iFirstIndex and the tile at iSecondIndex, unless a hint search runs.
// Returns whether it removed them.
bool fnErase(Board& board, int iSecondIndex);

}  // namespace tessaro
