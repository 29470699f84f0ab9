// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_file.h"

#include <limits>

namespace zenvale::records {

namespace {

// Turns the counters into text and back: parseRecord walks the text word by word and hands each
// word to countOf, formatRecord writes one line per counter, and recordOf and applyRecord move
// counters between file positions and GameState in the same order, so parse then apply loads a
// record and recordOf then format saves one. The clamp limit is the largest int16_t, 32767.
constexpr int kMaxCount = std::numeric_limits<std::int16_t>::max();

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// One word of the file as a count: an optional sign and decimal digits, clamped to 0..32767;
// anything else reads as 0.
std::int16_t countOf(std::string_view word) {
    bool negative = false;
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
        negative = word.front() == '-';
        word.remove_prefix(1);
    }
    if (word.empty()) return 0;
    long value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') return 0;
        // Digits after the value passes 32767 are still checked but no longer added, so a long run
        // cannot overflow: "1234567" stops growing at 123456 and clamps to 32767.
        if (value <= kMaxCount) value = value * 10 + (c - '0');
    }
    // Tested only after every character, so "-12" and "-x" both read 0.
    if (negative) return 0;
    return static_cast<std::int16_t>(value > kMaxCount ? kMaxCount : value);
}

}  // namespace

RecordNumbers parseRecord(std::string_view text) {
    RecordNumbers numbers{};
    std::size_t pos = 0;
    for (int k = 0; k < kRecordNumbers; ++k) {
        while (pos < text.size() && isSeparator(text[pos])) ++pos;
        if (pos >= text.size()) break;
        const std::size_t start = pos;
        while (pos < text.size() && !isSeparator(text[pos])) ++pos;
        // Slots with no word left keep the 0 from numbers{}.
        numbers[k] = countOf(text.substr(start, pos - start));
    }
    return numbers;
}

std::string formatRecord(const RecordNumbers& numbers) {
    std::string text;
    text.reserve(kRecordNumbers * 8);
    for (const std::int16_t n : numbers) {
        // A non-negative number gets a blank where a sign would stand: 12 is written " 12", -3 as
        // "-3".
        if (n >= 0) text += ' ';
        text += std::to_string(n);
        text += "\r\n";
    }
    return text;
}

RecordNumbers recordOf(const GameState& st) {
    RecordNumbers numbers{};
    for (int no = 1; no <= 100; ++no) numbers[no - 1] = st.iYakuCount[no];
    numbers[100] = st.iTotalKyoku;
    numbers[101] = st.iWinKyoku;
    numbers[102] = st.iTotalHanchan;
    for (int r = 1; r <= 4; ++r) numbers[102 + r] = st.iRankCount[r];
    return numbers;
}

void applyRecord(const RecordNumbers& numbers, GameState& st) {
    for (int no = 1; no <= 100; ++no) st.iYakuCount[no] = numbers[no - 1];
    st.iTotalKyoku = numbers[100];
    st.iWinKyoku = numbers[101];
    st.iTotalHanchan = numbers[102];
    for (int r = 1; r <= 4; ++r) st.iRankCount[r] = numbers[102 + r];
}

}  // namespace zenvale::records
