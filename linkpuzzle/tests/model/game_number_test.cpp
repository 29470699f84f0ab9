// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the game number typed into the game-number dialog.
#include <gtest/gtest.h>

#include <string>

#include "game_number.h"

namespace tessaro {
namespace {

// Leading spaces and tabs are skipped, digits are read up to the first other character ("7x" gives
// 7) and halves round to even ("2.5" gives 2, "3.5" gives 4), while "2.51" gives 3; the
// six-character "123456" and "     1" give 0.
TEST(GameNumber, ReadsTheNumberAtTheStartOfShortAnswers) {
    struct Case {
        std::string answer;
        int number;
    } cases[] = {
        {"77", 77},        {"  77", 77},     {"\t12", 12},     {"2.5", 2},      {"3.5", 4},
        {"0.5", 0},        {"1.5", 2},       {"2.51", 3},      {"32000", 32000}, {"32001", 32001},
        {"12345", 12345},  {"123456", 0},    {"     1", 0},    {"7x", 7},       {"x7", 0},
        {"abc", 0},        {"", 0},          {"   ", 0},       {"-5", -5},      {"+9", 9},
        {"00042", 42},     {"1 2", 1},       {"ゲーム12", 0},  {"１２", 0},     {"12あいう", 12},
    };
    // The answer is printed in quotes so that a failing case shows its spaces.
    for (const auto& c : cases) EXPECT_EQ(parseGameNumber(c.answer), c.number) << '"' << c.answer << '"';
}

}  // namespace
}  // namespace tessaro
