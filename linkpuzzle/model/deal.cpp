// SPDX-License-Identifier: GPL-3.0-or-later
#include "deal.h"

#include <utility>

namespace tessaro {

Deck shuffledDeck(Random& random) {
    Deck deck{};
    // Entry i holds kind i / 4: entries 0..3 are kind 0, and entries 140..143 are kind 35.
    for (int i = 0; i < kTiles; ++i) deck[i] = static_cast<std::int16_t>(i / 4);
    for (int s = 0; s < kDealSwaps; ++s) {
        const int a = random.below(kTiles);
        // Two independent draws per swap; when they match, the swap changes nothing.
        const int b = random.below(kTiles);
        std::swap(deck[a], deck[b]);
    }
    return deck;
}

void layDeck(Board& board, const Deck& deck) {
    auto& cells = board.iBoard;
    cells.fill(kEmpty);
    // Border on rows 0 and 11 and on columns 0 and 21. Rows 1 and 10 and columns 1 and 20 stay
    // empty as the inner ring.
    for (int x = 0; x < kColumns; ++x) {
        cells[fnGetIndexCode(x, 0)] = kBorder;
        cells[fnGetIndexCode(x, kRows - 1)] = kBorder;
    }
    for (int y = 1; y < kRows - 1; ++y) {
        cells[fnGetIndexCode(0, y)] = kBorder;
        cells[fnGetIndexCode(kColumns - 1, y)] = kBorder;
    }
    int next = 0;
    // 8 rows of 18 cells take all 144 deck entries in order.
    for (int y = 2; y <= 9; ++y)
        for (int x = 2; x <= 19; ++x) cells[fnGetIndexCode(x, y)] = deck[next++];
    NeedCheckAll(board);
}

Board dealBoard(int gameNo) {
    // A generator of its own, so dealing here leaves every other generator untouched.
    MtRandom random;
    random.seedFromNumber(gameNo);
    Board board;
    layDeck(board, shuffledDeck(random));
    return board;
}

}  // namespace tessaro
