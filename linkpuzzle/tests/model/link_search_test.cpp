// SPDX-License-Identifier: GPL-3.0-or-later
// The link path search: which pairs link, the distance it returns and the path it records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deal.h"
#include "link_search.h"
#include "support.h"

namespace tessaro {
namespace {

using testing::openBoard;
using testing::packedBoard;
using testing::pt;
using testing::Put;

constexpr std::int16_t Z = 35;  // the kind of the pair under test
// Marks a cell cleared inside the packed block.
constexpr std::int16_t E = kEmpty;

// result is the distance that fnLinkCheckMain returns, 0 when the pair is refused; path is the
// link path it leaves on the board.
struct Case {
    std::string name;
    Board board;
    CellPoint first, second;
    int result;
    LinkPath path;
};

// The distance is the column gap plus the row gap between the tiles, not the path's length: the U
// from (4, 2) to (9, 2) scores 5, like the straight line; the ring route from (2, 2) to (19, 2)
// scores 17; and (5, 5) to (10, 8) scores 5 + 3 = 8. none, a default point, marks an unused
// corner, and a refused pair leaves both corners unused.
std::vector<Case> cases() {
    const CellPoint none{};
    return {
        {"neighbours in the packed block", packedBoard({{8, 5, Z}, {9, 5, Z}}), pt(8, 5), pt(9, 5), 1,
         {pt(8, 5), none, none, pt(9, 5)}},
        {"neighbours one above the other", packedBoard({{8, 5, Z}, {8, 6, Z}}), pt(8, 6), pt(8, 5), 1,
         {pt(8, 6), none, none, pt(8, 5)}},
        {"straight when the cells above and below are blocked",
         packedBoard({{4, 5, Z}, {5, 5, E}, {6, 5, E}, {7, 5, E}, {8, 5, E}, {9, 5, Z}}), pt(4, 5), pt(9, 5), 5,
         {pt(4, 5), none, none, pt(9, 5)}},
        {"U over the top wins over the open straight line",
         packedBoard({{4, 2, Z}, {5, 2, E}, {6, 2, E}, {7, 2, E}, {8, 2, E}, {9, 2, Z}}), pt(4, 2), pt(9, 2), 5,
         {pt(4, 2), pt(4, 1), pt(9, 1), pt(9, 2)}},
        {"ends of the top row through the empty ring", packedBoard({{2, 2, Z}, {19, 2, Z}}), pt(2, 2), pt(19, 2),
         17, {pt(2, 2), pt(2, 1), pt(19, 1), pt(19, 2)}},
        {"ends of the bottom row leave downward", packedBoard({{19, 9, Z}, {2, 9, Z}}), pt(19, 9), pt(2, 9), 17,
         {pt(19, 9), pt(19, 10), pt(2, 10), pt(2, 9)}},
        {"the turn nearest the first tile wins over a later L",
         openBoard({{5, 5, Z}, {9, 8, Z}, {5, 4, 1}, {4, 5, 1}, {5, 6, 1}}), pt(5, 5), pt(9, 8), 7,
         {pt(5, 5), pt(6, 5), pt(6, 8), pt(9, 8)}},
        {"L with one corner when the nearer turns are blocked",
         openBoard({{5, 5, Z}, {9, 8, Z}, {5, 4, 1}, {4, 5, 1}, {5, 6, 1}, {6, 6, 2}, {7, 6, 2}, {8, 6, 2}}),
         pt(5, 5), pt(9, 8), 7, {pt(5, 5), pt(9, 5), none, pt(9, 8)}},
        {"three segments around a wall",
         openBoard({{5, 5, Z}, {4, 5, 1}, {6, 5, 2}, {5, 6, 3}, {10, 8, Z}, {9, 8, 4}, {11, 8, 5}}), pt(5, 5),
         pt(10, 8), 8, {pt(5, 5), pt(5, 4), pt(10, 4), pt(10, 8)}},
        {"sideways first, then up and across",
         openBoard({{5, 8, Z}, {5, 7, 1}, {5, 9, 2}, {4, 8, 3}, {9, 4, Z}}), pt(5, 8), pt(9, 4), 8,
         {pt(5, 8), pt(6, 8), pt(6, 4), pt(9, 4)}},
        {"four segments are refused",
         openBoard({{5, 5, Z}, {4, 5, 1}, {6, 5, 2}, {5, 6, 3}, {10, 8, Z}, {9, 8, 4}, {11, 8, 5}, {10, 7, 6}}),
         pt(5, 5), pt(10, 8), 0, {pt(5, 5), none, none, pt(10, 8)}},
        {"the same cell twice", openBoard({{5, 5, Z}, {6, 5, Z}}), pt(5, 5), pt(5, 5), 0,
         {pt(5, 5), none, none, pt(5, 5)}},
        {"different kinds on a clear line", openBoard({{5, 5, Z}, {8, 5, 3}}), pt(5, 5), pt(8, 5), 0,
         {pt(5, 5), none, none, pt(8, 5)}},
        {"an empty second cell", openBoard({{5, 5, Z}}), pt(5, 5), pt(8, 5), 0, {pt(5, 5), none, none, pt(8, 5)}},
        {"a closed-in pair of the same kind", packedBoard({{5, 4, Z}, {12, 7, Z}}), pt(5, 4), pt(12, 7), 0,
         {pt(5, 4), none, none, pt(12, 7)}},
    };
}

// With bHintSearch off, a linked pair is taken and both of its cells become kEmpty, while a
// refused pair leaves the board as it was.
TEST(LinkSearch, FindsThePathTheSearchOrderPrefersAndRemovesThePair) {
    for (Case c : cases()) {
        SCOPED_TRACE(c.name);
        Board& b = c.board;
        const int first = fnGetIndexCode(c.first.x, c.first.y);
        const int second = fnGetIndexCode(c.second.x, c.second.y);
        const auto before = b.iBoard;
        b.iFirstIndex = static_cast<std::int16_t>(first);
        b.bHintSearch = false;
        EXPECT_EQ(fnLinkCheckMain(b, second), c.result);
        EXPECT_EQ(b.linkPath, c.path);
        auto expected = before;
        if (c.result > 0) expected[first] = expected[second] = kEmpty;
        EXPECT_EQ(b.iBoard, expected);
    }
}

// The same table with bHintSearch on: the result and path match the taking search, but the board
// keeps every tile.
TEST(LinkSearch, HintModeFindsTheSameResultAndPathButKeepsTheTiles) {
    for (Case c : cases()) {
        SCOPED_TRACE(c.name);
        Board& b = c.board;
        const auto before = b.iBoard;
        b.iFirstIndex = fnGetIndexCode(c.first.x, c.first.y);
        b.bHintSearch = true;
        EXPECT_EQ(fnLinkCheckMain(b, fnGetIndexCode(c.second.x, c.second.y)), c.result);
        EXPECT_EQ(b.linkPath, c.path);
        EXPECT_EQ(b.iBoard, before);
    }
}

// Whatever path is drawn, its legs are straight, run through empty cells only and meet at
// the corners; checked on every linkable pair of a few fresh deals in hint mode.
TEST(LinkSearch, EveryPathFoundIsAtMostThreeStraightLegsThroughEmptyCells) {
    // Three deals spread over the number range.
    for (int gameNo : {3, 1000, 20000}) {
        Board b = dealBoard(gameNo);
        b.bHintSearch = true;
        int linked = 0;
        for (int i = kFirstTileCell; i <= kLastTileCell; ++i) {
            for (int j = kFirstTileCell; j <= kLastTileCell; ++j) {
                // Only tiles flagged in bNeed are tried as the first tile; a j of another kind, or
                // an empty j, returns 0 and is skipped.
                if (i == j || !isTile(b.iBoard[i]) || !b.bNeed[i]) continue;
                b.iFirstIndex = static_cast<std::int16_t>(i);
                if (fnLinkCheckMain(b, j) == 0) continue;
                ++linked;
                const LinkPath& p = b.linkPath;
                // The path's points in order, with absent corners dropped: two to four points, so
                // one to three legs.
                std::vector<CellPoint> pts{p.start};
                if (p.corner1.present()) pts.push_back(p.corner1);
                if (p.corner2.present()) pts.push_back(p.corner2);
                pts.push_back(p.end);
                for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
                    const CellPoint a = pts[k], z = pts[k + 1];
                    ASSERT_TRUE(a.x == z.x || a.y == z.y) << i << "->" << j;
                    // dx and dy are the sign of each step, −1, 0 or 1, so the walk visits only the
                    // cells strictly between a and z.
                    const int dx = (z.x > a.x) - (z.x < a.x), dy = (z.y > a.y) - (z.y < a.y);
                    for (int x = a.x + dx, y = a.y + dy; !(x == z.x && y == z.y); x += dx, y += dy)
                        ASSERT_EQ(b.fnGetPaiCode(x, y), kEmpty) << i << "->" << j;
                }
                // Corners are turns through free cells, so they must be empty as well.
                for (std::size_t k = 1; k + 1 < pts.size(); ++k)
                    ASSERT_EQ(b.fnGetPaiCode(pts[k].x, pts[k].y), kEmpty);
                ASSERT_EQ(b.iBoard[i], b.iBoard[j]);
            }
        }
        // Each deal must link at least one pair, so the checks cannot pass on a loop that found
        // nothing.
        EXPECT_GT(linked, 0) << gameNo;
    }
}

}  // namespace
}  // namespace tessaro
