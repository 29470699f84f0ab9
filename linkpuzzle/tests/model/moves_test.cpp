// SPDX-License-Identifier: GPL-3.0-or-later
// The hint search and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "deal.h"
#include "link_search.h"
#include "moves.h"
#include "support.h"

namespace tessaro {
namespace {

using testing::openBoard;
using testing::pt;

TEST(Hint, FindsThePairOfTheFirstTileInRowMajorOrderThenItsFirstPartner) {
    // (2, 2) has no partner; (4, 3) links with (10, 3) and (4, 7); (2, 5) with (3, 5).
    Board b = openBoard({{2, 2, 4}, {4, 3, 1}, {10, 3, 1}, {4, 7, 1}, {2, 5, 2}, {3, 5, 2}});
    const auto before = b.iBoard;
    b.bHintSearch = true;
    ASSERT_TRUE(fnPick(b));
    EXPECT_EQ(b.iFirstIndex, fnGetIndexCode(4, 3));
    EXPECT_EQ(b.linkPath.start, pt(4, 3));
    EXPECT_EQ(b.linkPath.end, pt(10, 3));
    EXPECT_EQ(b.iBoard, before);
}

TEST(Hint, FindsNoPairOnAStuckBoard) {
    // One pair of kind 35 that would need four segments, walled in by tiles of distinct kinds.
    Board b = openBoard({{5, 5, 35}, {4, 5, 1}, {6, 5, 2}, {5, 6, 3}, {10, 8, 35}, {9, 8, 4}, {11, 8, 5}, {10, 7, 6}});
    b.bHintSearch = true;
    EXPECT_FALSE(fnPick(b));
    // Opening the wall above the second tile makes it the hint.
    b.iBoard[fnGetIndexCode(10, 7)] = kEmpty;
    NeedCheckAll(b);
    EXPECT_TRUE(fnPick(b));
    EXPECT_EQ(b.iFirstIndex, fnGetIndexCode(5, 5));
}

TEST(Hint, EveryFreshDealHasAPairAndTheHintPairReallyLinks) {
    for (int gameNo : {1, 500, 12345, 32000}) {
        Board b = dealBoard(gameNo);
        b.bHintSearch = true;
        ASSERT_TRUE(fnPick(b)) << gameNo;
        const int first = b.iFirstIndex;
        const int second = fnGetIndexCode(b.linkPath.end.x, b.linkPath.end.y);
        EXPECT_EQ(b.iBoard[first], b.iBoard[second]);
        b.bHintSearch = false;
        EXPECT_GT(fnLinkCheckMain(b, second), 0);
    }
}

std::vector<std::int16_t> sortedKinds(const Board& b) {
    std::vector<std::int16_t> kinds;
    for (auto v : b.iBoard)
        if (isTile(v)) kinds.push_back(v);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

TEST(Shuffle, KeepsTheShapeOfTheBlockAndTheKindsButMovesTiles) {
    for (int gameNo : {7, 8888}) {
        Board b = dealBoard(gameNo);
        // Take out a diagonal and a column so that the remaining block has holes.
        for (int k = 0; k < 8; ++k) b.iBoard[fnGetIndexCode(3 + k, 2 + k)] = kEmpty;
        for (int y = 2; y <= 9; ++y) b.iBoard[fnGetIndexCode(15, y)] = kEmpty;
        NeedCheckAll(b);
        const Board before = b;
        MtRandom random;
        random.seedFromNumber(gameNo);
        shuffleTiles(b, random);
        for (int i = 0; i < kCells; ++i) EXPECT_EQ(isTile(b.iBoard[i]), isTile(before.iBoard[i])) << i;
        for (int i = 0; i < kCells; ++i)
            if (!isTile(before.iBoard[i])) {
                EXPECT_EQ(b.iBoard[i], before.iBoard[i]) << i;
            }
        EXPECT_EQ(sortedKinds(b), sortedKinds(before));
        EXPECT_NE(b.iBoard, before.iBoard);
        Board recomputed = b;
        NeedCheckAll(recomputed);
        EXPECT_EQ(b.bNeed, recomputed.bNeed);
    }
}

}  // namespace
}  // namespace tessaro
