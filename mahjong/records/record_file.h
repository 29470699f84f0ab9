// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The personal record file "Zenvale.Dat": 107 counters of the human player, one decimal number
// per line, in this order: the wins per yaku number 1..100, the hands played, the hands won,
// the games completed and the games finished 1st, 2nd, 3rd and 4th. The writer puts a blank
// before a non-negative number and ends every line with CR LF.
//
// The reader takes the numbers in order and skips blanks and line ends around them. It never
// fails: a word or junk where a number should stand reads as 0 and keeps its place, numbers
// missing at the end read as 0, a count below 0 reads as 0 and one above 32767 as 32767, and
// anything after the 107th number is ignored.
//
// This part is plain C++ on texts; record_store.h reads and writes the file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state.h"

namespace zenvale::records {

inline constexpr int kRecordNumbers = 107;
inline constexpr char kRecordFileName[] = "Zenvale.Dat";

// The counters in file order.
using RecordNumbers = std::array<std::int16_t, kRecordNumbers>;

RecordNumbers parseRecord(std::string_view text);
std::string formatRecord(const RecordNumbers& numbers);

// Between the file order and the counters of the game state.
RecordNumbers recordOf(const GameState& st);
void applyRecord(const RecordNumbers& numbers, GameState& st);

}  // namespace zenvale::records
