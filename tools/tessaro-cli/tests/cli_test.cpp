// SPDX-License-Identifier: GPL-3.0-or-later
// tessaro-cli's operations on JSON objects.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "deal.h"
#include "ops.h"

namespace tessaro::cli {
namespace {

using nlohmann::json;

// Each request is dumped to text and parsed again, so the tests take the same path a line read by
// main takes.
json ask(const json& request) { return answer(request.dump()); }

// The expected board is built from dealBoard in the same cell order as the tool's own output, so
// the tests compare against the library's deal and not a copied table.
json cells(const Board& b) {
    json a = json::array();
    for (auto v : b.iBoard) a.push_back(v);
    return a;
}

// Game 4242 is an arbitrary number inside the accepted range.
TEST(Cli, DealGivesTheBoardOfTheGameNumber) {
    const json out = ask({{"op", "deal"}, {"game", 4242}});
    ASSERT_TRUE(out.contains("board")) << out;
    EXPECT_EQ(out["board"], cells(dealBoard(4242)));
    EXPECT_EQ(out["board"].size(), 264u);
}

TEST(Cli, LinkRemovesThePairUnlessHintAndReportsThePath) {
    const Board dealt = dealBoard(1);
    // Game 1's first row holds kind 32 at columns 6 and 10, both open below the empty ring:
    // linked up, across row 1 and down.
    const int first = 46 + 4, second = 46 + 8;
    ASSERT_EQ(dealt.iBoard[first], 32);
    ASSERT_EQ(dealt.iBoard[second], 32);
    // Both hint values must report the same result and path. Only the returned board differs:
    // unchanged with hint, and both cells set to 250 without it.
    for (bool hint : {true, false}) {
        const json out = ask({{"op", "link"}, {"board", cells(dealt)}, {"first", first}, {"second", second}, {"hint", hint}});
        ASSERT_TRUE(out.contains("result")) << out;
        EXPECT_EQ(out["result"], 4);
        EXPECT_EQ(out["path"], json::parse("[[6,2],[6,1],[10,1],[10,2]]"));
        json expected = cells(dealt);
        if (!hint) expected[first] = expected[second] = 250;
        EXPECT_EQ(out["board"], expected) << hint;
    }
    // Linking a tile with itself gives result 0. The path has start and end both at (6,2) with
    // [0,0] corners, and the board is left as dealt.
    const json same = ask({{"op", "link"}, {"board", cells(dealt)}, {"first", first}, {"second", first}, {"hint", false}});
    EXPECT_EQ(same["result"], 0);
    EXPECT_EQ(same["path"], json::parse("[[6,2],[0,0],[0,0],[6,2]]"));
    EXPECT_EQ(same["board"], cells(dealt));
}

TEST(Cli, HintFindsTheFirstPairAndSaysSoWhenThereIsNone) {
    const json fresh = ask({{"op", "hint"}, {"board", cells(dealBoard(1))}});
    ASSERT_TRUE(fresh.contains("found")) << fresh;
    EXPECT_EQ(fresh["found"], true);
    EXPECT_EQ(fresh["first"], 50);  // (6, 2), the first tile of the row with a partner in reach
    EXPECT_EQ(fresh["result"], 4);
    EXPECT_EQ(fresh["path"], json::parse("[[6,2],[6,1],[10,1],[10,2]]"));

    // This board has a border ring, every inner cell empty, and two tiles of different kinds (7
    // and 8). No pair exists, so found is false, result stays 0, and first is left at the last
    // tile fnPick reached.
    Board stuck;
    for (int i = 0; i < kCells; ++i) {
        const int x = columnOf(i), y = rowOf(i);
        stuck.iBoard[i] = (x == 0 || x == 21 || y == 0 || y == 11) ? kBorder : kEmpty;
    }
    stuck.iBoard[fnGetIndexCode(5, 5)] = 7;
    stuck.iBoard[fnGetIndexCode(9, 9)] = 8;
    const json none = ask({{"op", "hint"}, {"board", cells(stuck)}});
    EXPECT_EQ(none["found"], false);
    EXPECT_EQ(none["result"], 0);
    EXPECT_EQ(none["first"], fnGetIndexCode(5, 5));
}

// Each line breaks exactly one rule. Examples are an empty line, a non-object array, a missing op,
// game numbers 0 and 32001 outside the range, a text cell, value 251, a short board, cell 3 (in
// row 0) opened to 250, index 264, index -1, and a hint given as 1.
TEST(Cli, BadRequestsGetAnErrorEach) {
    json shortBoard = cells(dealBoard(2));
    shortBoard.erase(shortBoard.begin());
    json badValue = cells(dealBoard(2));
    badValue[100] = 251;
    json openEdge = cells(dealBoard(2));
    openEdge[3] = 250;
    json textCell = cells(dealBoard(2));
    textCell[60] = "7";
    const json board = cells(dealBoard(2));
    const std::string lines[] = {
        "not json",
        "",
        "[1,2]",
        R"({"game":1})",
        R"({"op":"fly"})",
        R"({"op":"deal"})",
        R"({"op":"deal","game":0})",
        R"({"op":"deal","game":32001})",
        R"({"op":"deal","game":"5"})",
        json({{"op", "hint"}, {"board", shortBoard}}).dump(),
        json({{"op", "hint"}, {"board", badValue}}).dump(),
        json({{"op", "hint"}, {"board", openEdge}}).dump(),
        json({{"op", "hint"}, {"board", textCell}}).dump(),
        json({{"op", "link"}, {"board", board}, {"first", 264}, {"second", 50}}).dump(),
        json({{"op", "link"}, {"board", board}, {"first", 50}, {"second", -1}}).dump(),
        json({{"op", "link"}, {"board", board}, {"first", 50}, {"second", 60}, {"hint", 1}}).dump(),
    };
    for (const auto& line : lines) {
        const json out = answer(line);
        // Requiring size() == 1 makes sure an error answer carries no partial result next to the
        // "error" member.
        EXPECT_TRUE(out.contains("error") && out["error"].is_string() && out.size() == 1) << line << " -> " << out;
    }
}

}  // namespace
}  // namespace tessaro::cli
