// SPDX-License-Identifier: GPL-3.0-or-later
// The deal of a numbered game and the open flags.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "deal.h"
#include "support.h"

namespace tessaro {
namespace {

using testing::boardFromText;

// The board is 22 columns by 12 rows: the outer border has 2·22 + 2·10 = 64 cells, the empty ring
// inside it 2·20 + 2·8 = 56, and the remaining 18·8 = 144 cells hold tiles, four of each kind.
TEST(Deal, LaysBorderEmptyRingAndFourTilesOfEachKind) {
    // 1 and 32000 are the ends of the range the game-number dialog accepts.
    for (int gameNo : {1, 2, 777, 31999, 32000}) {
        const Board b = dealBoard(gameNo);
        int border = 0, empty = 0;
        std::array<int, kKinds> kinds{};
        for (int i = 0; i < kCells; ++i) {
            const int x = columnOf(i), y = rowOf(i);
            const auto v = b.iBoard[i];
            const bool outer = x == 0 || x == 21 || y == 0 || y == 11;
            const bool ring = !outer && (x == 1 || x == 20 || y == 1 || y == 10);
            if (outer) {
                EXPECT_EQ(v, kBorder) << i;
                ++border;
            } else if (ring) {
                EXPECT_EQ(v, kEmpty) << i;
                ++empty;
            } else {
                // An ASSERT, not an EXPECT: a value outside 0..kKinds-1 would index past the kinds
                // array on the next line.
                ASSERT_TRUE(v >= 0 && v < kKinds) << i;
                ++kinds[v];
            }
        }
        EXPECT_EQ(border, 64);
        EXPECT_EQ(empty, 56);
        for (int k = 0; k < kKinds; ++k) EXPECT_EQ(kinds[k], 4) << "kind " << k << " game " << gameNo;
    }
}

TEST(Deal, SameNumberSameBoardOtherNumberOtherBoard) {
    EXPECT_EQ(dealBoard(1234).iBoard, dealBoard(1234).iBoard);
    // Neighbouring numbers must give different boards, so the seed really depends on the number.
    EXPECT_NE(dealBoard(1234).iBoard, dealBoard(1235).iBoard);
}

// Pins the generator, its conversion and the deck shuffle: a change to any of them changes the
// boards every game number deals.
TEST(Deal, GameOneLaysItsKnownFirstRow) {
    const Board b = dealBoard(1);
    std::vector<int> row;
    // Row 2, columns 2..19, is the first row of tiles, just inside the empty ring.
    for (int x = 2; x <= 19; ++x) row.push_back(b.fnGetPaiCode(x, 2));
    const std::vector<int> expected = {4, 16, 5, 23, 32, 12, 13, 25, 32, 6, 8, 2, 21, 8, 31, 22, 9, 35};
    EXPECT_EQ(row, expected);
}

// The deck is shuffled by exactly 301 swaps, 602 draws: the shuffle can be replayed by hand.
TEST(Deal, DeckShuffleIsThreeHundredAndOneSwapsOfTwoDraws) {
    // Two generators seeded alike: one feeds shuffledDeck, the other replays the expected draws by
    // hand.
    MtRandom random, replay;
    random.seedFromNumber(99);
    replay.seedFromNumber(99);
    const Deck deck = shuffledDeck(random);
    Deck expected{};
    // The unshuffled deck holds kinds in order, four copies each: cells 0..3 hold kind 0, cells
    // 4..7 kind 1, and so on.
    for (int i = 0; i < kTiles; ++i) expected[i] = static_cast<std::int16_t>(i / 4);
    for (int s = 0; s < 301; ++s) {
        // Both indices range over all 144 cards; a draw where a equals b swaps a card with itself,
        // which still counts as one of the 301 swaps.
        const int a = replay.below(144);
        const int b = replay.below(144);
        std::swap(expected[a], expected[b]);
    }
    EXPECT_EQ(deck, expected);
    // Equal next values show the two generators stand at the same position, so shuffledDeck drew
    // no more and no fewer than the replay.
    EXPECT_EQ(random.next(), replay.next());  // both have drawn exactly 602 values
}

// A packed block in which no two neighbours share a kind, except the pair 'x' at (4, 4) and
// (5, 4), with one hole at (10, 6).
Board packedBlock() {
    // Tiles fill every inner cell except one, so only cells touching the ring, the hole or a tile
    // of their own kind can be open.
    return boardFromText({
        "######################",
        "#....................#",
        "#.abcdefghijklmnopqr.#",
        "#.bcdefghijklmnopqrs.#",
        "#.cdxxghijklmnopqrst.#",
        "#.defghijklmnopqrstu.#",
        "#.efghijkl.nopqrstuv.#",
        "#.fghijklmnopqrstuvw.#",
        "#.ghijklmnopqrstuvwx.#",
        "#.hijklmnopqrstuvwxy.#",
        "#....................#",
        "######################",
    });
}

TEST(OpenFlags, OuterTilesAreOpenAndAMiddleTileOnlyBesideAHoleOrItsOwnKind) {
    const Board b = packedBlock();
    for (int x = 2; x <= 19; ++x) {
        // Rows 2 and 9 and columns 2 and 19 border the empty ring, so each of their tiles is open.
        EXPECT_TRUE(b.bNeed[fnGetIndexCode(x, 2)]) << x;
        EXPECT_TRUE(b.bNeed[fnGetIndexCode(x, 9)]) << x;
    }
    for (int y = 2; y <= 9; ++y) {
        EXPECT_TRUE(b.bNeed[fnGetIndexCode(2, y)]) << y;
        EXPECT_TRUE(b.bNeed[fnGetIndexCode(19, y)]) << y;
    }
    struct Case {
        int x, y;
        bool open;
    };
    // (4,4) and (5,4) are the x pair and open each other; the four cells around the hole at (10,6)
    // are open; (6,4) and (4,5) touch the x pair but hold other kinds and stay closed, as do (7,5)
    // and (12,6).
    for (Case c : {Case{4, 4, true}, Case{5, 4, true}, Case{10, 5, true}, Case{10, 7, true}, Case{9, 6, true},
                   Case{11, 6, true}, Case{7, 5, false}, Case{12, 6, false}, Case{6, 4, false}, Case{4, 5, false}})
        EXPECT_EQ(b.bNeed[fnGetIndexCode(c.x, c.y)], c.open) << c.x << "," << c.y;
}

TEST(OpenFlags, EraseEmptiesBothCellsAndMarksOnlyTheirNeighbours) {
    Board b = packedBlock();
    // fnErase is called directly, so the two cells need not be a pair that links.
    const int first = fnGetIndexCode(7, 5), second = fnGetIndexCode(13, 7);
    const auto before = b.bNeed;
    b.iFirstIndex = static_cast<std::int16_t>(first);
    // With a hint search running, fnErase must return false and change neither the cells nor the
    // open flags.
    b.bHintSearch = true;
    EXPECT_FALSE(fnErase(b, second));
    EXPECT_TRUE(isTile(b.iBoard[first]));
    EXPECT_EQ(b.bNeed, before);
    b.bHintSearch = false;
    EXPECT_TRUE(fnErase(b, second));
    EXPECT_EQ(b.iBoard[first], kEmpty);
    EXPECT_EQ(b.iBoard[second], kEmpty);
    for (int i = 0; i < kCells; ++i) {
        // A row is 22 cells long, so ±22 are the cells above and below and ±1 those beside. For
        // example (7,4) was closed before and must now be open, since it borders the emptied
        // (7,5).
        const bool neighbour = i == first - 22 || i == first + 22 || i == first - 1 || i == first + 1 ||
                               i == second - 22 || i == second + 22 || i == second - 1 || i == second + 1;
        if (neighbour) EXPECT_TRUE(b.bNeed[i]) << i;
        else EXPECT_EQ(b.bNeed[i], before[i]) << i;
    }
}

}  // namespace
}  // namespace tessaro
