// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal of a numbered game: a deck of four tiles of each kind, shuffled with 301 random swaps,
// laid row by row into the middle of a board with a border ring and an empty ring around it.

#include <array>
#include <cstdint>

#include "board.h"
#include "platform.h"

namespace tessaro {

constexpr int kLowestGameNo = 1;
constexpr int kHighestGameNo = 32000;
constexpr int kDealSwaps = 301;

using Deck = std::array<std::int16_t, kTiles>;

// The kinds in order, each four times, mixed by 301 swaps of two entries drawn at random.
Deck shuffledDeck(Random& random);

// Border, empty ring, and the deck laid from cell 46 (row 2, column 2) to cell 217; open flags
// recomputed.
void layDeck(Board& board, const Deck& deck);

// The board that game `gameNo` lays: the generator seeded with the number, then the deck.
Board dealBoard(int gameNo);

}  // namespace tessaro
