// SPDX-License-Identifier: GPL-3.0-or-later
// The record file's text: the reader's tolerance and the writer's exact form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_file.h"

using namespace zenvale;
using namespace zenvale::records;

namespace {

// One input for the reader and the counters it must give back. Only the leading counters are
// listed, so a short list also asserts that every later counter stays 0.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<int> first;  // the first numbers expected; all later ones are 0
};

// Builds the writer's own line form, one number per line starting at from; numbersText(1, 3) gives
// " 1\r\n 2\r\n 3\r\n".
std::string numbersText(int from, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        s += ' ';
        s += std::to_string(from + i);
        s += "\r\n";
    }
    return s;
}

// A line the reader cannot read as a number still takes its slot and counts as 0, but a blank line
// takes no slot. A value above 32767 is read as 32767, however many digits it has.
const std::vector<ParseCase> kParseCases = {
    {"empty file", "", {}},
    {"short file", " 5\r\n 7\r\n", {5, 7}},
    {"word keeps its place", " 5\r\nabc\r\n 9\r\n", {5, 0, 9}},
    {"number glued to a word", " 5\r\n12ab\r\n 9\r\n", {5, 0, 9}},
    {"blank lines are skipped", " 5\r\n\r\n\r\n 9\r\n", {5, 9}},
    {"trailing blanks and tabs", "5   \r\n9\t \r\n", {5, 9}},
    {"no leading blank, LF ends", "5\n6\n", {5, 6}},
    {"negative reads as 0", "-3\r\n 4\r\n", {0, 4}},
    {"huge numbers stop at 32767", " 32767\r\n 32768\r\n 99999\r\n 123456789012345678901234567890\r\n 1",
     {32767, 32767, 32767, 32767, 1}},
    {"no final line end", " 1\r\n 2", {1, 2}},
    {"binary junk", std::string("\x00\x01\xff\xfe\r\n 7\r\n\x80\x81", 12), {0, 7, 0}},
    {"sign alone", "+\r\n-\r\n 3", {0, 0, 3}},
};

}  // namespace

TEST(RecordFileTest, ReaderToleratesDamagedText) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.name);
        const RecordNumbers n = parseRecord(c.text);
        for (int k = 0; k < kRecordNumbers; ++k) {
            // The expected list is padded with zeros to kRecordNumbers, so leftover data from a
            // bad parse is also caught.
            const int expected = k < static_cast<int>(c.first.size()) ? c.first[k] : 0;
            ASSERT_EQ(n[k], expected) << "number " << k + 1;
        }
    }
}

TEST(RecordFileTest, ReaderTakesTheFirst107NumbersOnly) {
    // 120 lines are given; index 106 must hold 107, so the reader takes them in order and leaves
    // the 13 lines after the 107th unread.
    const RecordNumbers n = parseRecord(numbersText(1, 120));
    EXPECT_EQ(n[0], 1);
    EXPECT_EQ(n[106], 107);
}

TEST(RecordFileTest, WriterPutsABlankBeforeNonNegativeNumbersAndEndsLinesWithCrLf) {
    RecordNumbers n{};
    n[0] = 3;
    n[1] = 32767;
    n[2] = -2;  // never made by the game, but written as it stands
    const std::string text = formatRecord(n);
    EXPECT_EQ(text.substr(0, 20), " 3\r\n 32767\r\n-2\r\n 0\r\n");
    // The length is " 3\r\n" (4) plus " 32767\r\n" (8) plus "-2\r\n" (4), then 104 lines of "
    // 0\r\n" (4 each), which makes 107 lines in all.
    EXPECT_EQ(text.size(), 4u + 8u + 4u + 104u * 4u);
    EXPECT_EQ(text.substr(text.size() - 4), " 0\r\n");
}

TEST(RecordFileTest, WrittenTextReadsBackTheSameCounters) {
    RecordNumbers n{};
    // The modulo keeps every value in 0..32767, so each fits int16 and stays at or below the
    // reader's upper limit; for k = 106, 32966 % 32768 gives 198.
    for (int k = 0; k < kRecordNumbers; ++k) n[k] = static_cast<std::int16_t>((k * 311) % 32768);
    EXPECT_EQ(parseRecord(formatRecord(n)), n);
}

TEST(RecordFileTest, FileOrderOfTheCounters) {
    GameState st;
    st.iYakuCount[1] = 11;
    st.iYakuCount[26] = 26;
    st.iYakuCount[62] = 62;
    st.iYakuCount[100] = 100;
    st.iTotalKyoku = 1001;
    st.iWinKyoku = 1002;
    st.iTotalHanchan = 1003;
    st.iRankCount = {0, 1041, 1042, 1043, 1044};
    const RecordNumbers n = recordOf(st);
    const std::vector<std::pair<int, int>> lineValue = {{1, 11},     {26, 26},    {62, 62},    {100, 100},
                                                        {101, 1001}, {102, 1002}, {103, 1003}, {104, 1041},
                                                        {105, 1042}, {106, 1043}, {107, 1044}, {2, 0}};
    for (const auto& [line, value] : lineValue) EXPECT_EQ(n[line - 1], value) << "line " << line;

    // applyRecord must be the exact inverse of recordOf: filling a fresh state and reading it back
    // reproduces every counter.
    GameState back;
    applyRecord(n, back);
    EXPECT_EQ(recordOf(back), n);
    EXPECT_EQ(back.iYakuCount[26], 26);
    EXPECT_EQ(back.iRankCount[4], 1044);
}
