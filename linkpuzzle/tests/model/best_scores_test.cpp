// SPDX-License-Identifier: GPL-3.0-or-later
// The best-scores table: its order, the cut at ten, and reading kept texts, damaged ones too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "best_scores.h"

namespace tessaro {
namespace {

// Only score and game number matter to most tests; the other fields get fixed defaults so that
// rows still compare whole.
BestScore game(long score, int gameNo, int chain = 3, int timeLeft = 200, std::string date = "2024-06-01") {
    return {score, chain, timeLeft, gameNo, std::move(date)};
}

// Reduces the table to its game numbers in rank order, so one vector comparison checks the whole
// order.
std::vector<int> gameNumbers(const BestScoreTable& t) {
    std::vector<int> n;
    for (const auto& g : t.rows()) n.push_back(g.gameNo);
    return n;
}

// enter returns the 0-based rank the new game takes. Trace: 500 ranks 0; 900 ranks 0 and pushes
// 500 to 1; 700 ranks 1; the second 700 goes below the first at 2; 100 goes last at 4 of 5 rows.
TEST(BestScores, RanksHigherScoresFirstAndKeepsEarlierGamesAboveEqualOnes) {
    BestScoreTable t;
    EXPECT_EQ(t.enter(game(500, 1)), 0);
    EXPECT_EQ(t.enter(game(900, 2)), 0);
    EXPECT_EQ(t.enter(game(700, 3)), 1);
    EXPECT_EQ(t.enter(game(700, 4)), 2);  // equal to game 3, entered later: below it
    EXPECT_EQ(t.enter(game(100, 5)), 4);
    EXPECT_EQ(gameNumbers(t), (std::vector<int>{2, 3, 4, 1, 5}));
}

TEST(BestScores, KeepsTheTenBestAndTurnsAwayGamesBelowThem) {
    BestScoreTable t;
    // Scores 100, 200, …, 1000 arrive rising, so each new game takes rank 0 and game 1, with 100,
    // ends tenth.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(t.enter(game(100 * i, i)), 0);  // each the best so far
    ASSERT_EQ(t.rows().size(), 10u);
    EXPECT_EQ(t.enter(game(99, 11)), -1);    // below the tenth
    EXPECT_EQ(t.enter(game(100, 12)), -1);   // equal to the tenth, which was there first
    EXPECT_EQ(t.rows().size(), 10u);
    EXPECT_EQ(t.rows().back().gameNo, 1);
    // 101 beats only the tenth score, 100, so it takes rank 9 and game 1 leaves the table.
    EXPECT_EQ(t.enter(game(101, 13)), 9);    // pushes game 1 out
    EXPECT_EQ(t.enter(game(5000, 14)), 0);   // pushes game 13 out again
    EXPECT_EQ(gameNumbers(t), (std::vector<int>{14, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST(BestScores, TextRoundTripKeepsEveryField) {
    BestScoreTable t;
    // These rows hold the largest score, chain, time and game number that the damaged-text cases
    // show are still read; a leap day checks date parsing.
    t.enter(game(63072, 32000, 71, 32767, "2000-02-29"));
    t.enter(game(0, 1, 0, 0, "1999-12-31"));
    t.enter(game(1234, 77, 12, 345, "2024-06-01"));
    const std::string text = t.toText();
    // The first line is skipped as a header; the rows follow in rank order, not in the order
    // entered, one game per line as score, chain, time, game number, date.
    EXPECT_EQ(text.substr(text.find('\n') + 1), "63072 71 32767 32000 2000-02-29\n1234 12 345 77 2024-06-01\n0 0 0 1 1999-12-31\n");
    EXPECT_EQ(BestScoreTable::fromText(text).rows(), t.rows());
    // An empty text gives an empty table rather than failing.
    EXPECT_TRUE(BestScoreTable::fromText("").rows().empty());
}

// Each case lists the game numbers fromText must return: a line that cannot be read, or holds a
// value out of range, is dropped while the other lines survive, and the "#" line is skipped.
TEST(BestScores, DamagedTextsGiveTheGamesThatCanBeRead) {
    // The two good rows give games 7 and 8; most cases append one bad row that must be ignored.
    const std::string good = "# comment\n1500 4 100 7 2024-05-05\n900 2 50 8 2024-05-06\n";
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> games;
    } cases[] = {
        {"cut in the last line", good + "800 1 40 9 2024-0", {7, 8}},
        {"cut inside a number", "1500 4 100 7 2024-05-05\n900 2", {7}},
        {"no line break at the end", "1500 4 100 7 2024-05-05", {7}},
        {"Windows line ends", "1500 4 100 7 2024-05-05\r\n900 2 50 8 2024-05-06\r\n", {7, 8}},
        {"a field too many", good + "700 1 1 9 2024-05-07 x\n", {7, 8}},
        {"letters in a number", good + "7OO 1 1 9 2024-05-07\n", {7, 8}},
        {"a negative time", good + "700 1 -5 9 2024-05-07\n", {7, 8}},
        {"game number 0", good + "700 1 5 0 2024-05-07\n", {7, 8}},
        {"game number above 32000", good + "700 1 5 32001 2024-05-07\n", {7, 8}},
        {"a score no game reaches", good + "63073 1 5 9 2024-05-07\n", {7, 8}},
        {"a chain longer than 71", good + "700 72 5 9 2024-05-07\n", {7, 8}},
        {"a number past 64 bits", good + "99999999999999999999 1 5 9 2024-05-07\n", {7, 8}},
        {"no such day", good + "700 1 5 9 2023-02-29\n", {7, 8}},
        {"a date of another form", good + "700 1 5 9 07.05.2024\n", {7, 8}},
        {"binary rubbish", std::string("\0\xff\xfe\x01garbage\n", 12) + good, {7, 8}},
        {"out of order, eleven games", "1 0 0 1 2024-01-01\n2 0 0 2 2024-01-01\n3 0 0 3 2024-01-01\n4 0 0 4 2024-01-01\n"
                                       "5 0 0 5 2024-01-01\n6 0 0 6 2024-01-01\n7 0 0 7 2024-01-01\n8 0 0 8 2024-01-01\n"
                                       "9 0 0 9 2024-01-01\n10 0 0 10 2024-01-01\n11 0 0 11 2024-01-01\n",
         {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
        {"nothing but rubbish", "\x89PNG\r\n\x1a\n", {}},
    };
    // The case name is printed with a failure, since many cases share one loop; "binary rubbish"
    // is built with an explicit length of 12 so that its leading zero byte is kept.
    for (const auto& c : cases) EXPECT_EQ(gameNumbers(BestScoreTable::fromText(c.text)), c.games) << c.what;
}

}  // namespace
}  // namespace tessaro
