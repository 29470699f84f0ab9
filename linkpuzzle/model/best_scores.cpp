// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_scores.h"

#include <charconv>
#include <sstream>

namespace tessaro {

namespace {

// Upper bounds that plausible() checks a read game against; the score bound is explained where
// plausible is declared.
constexpr long kHighestScore = 63072;
constexpr int kLongestChain = 71;
constexpr int kMostTime = 32767;
constexpr int kHighestGameNo = 32000;

template <typename T>
bool readNumber(std::string_view field, T& out) {
    const char* end = field.data() + field.size();
    const auto [p, ec] = std::from_chars(field.data(), end, out);
    return ec == std::errc() && p == end;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool isDate(std::string_view d) {
    // Exactly ten characters with dashes at offsets 4 and 7. Each number part must then read
    // completely, so a month slot of "1x" fails.
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    int year = 0, month = 0, day = 0;
    if (!readNumber(d.substr(0, 4), year) || !readNumber(d.substr(5, 2), month) || !readNumber(d.substr(8, 2), day))
        return false;
    // February is allowed 29 days here. The last line then refuses the 29th outside leap years,
    // where a century year counts only when divisible by 400.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
    return !(month == 2 && day == 29 && !isLeapYear(year));
}

// The blank-separated fields of a line.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

bool readGame(std::string_view line, BestScore& game) {
    const auto f = fieldsOf(line);
    // Needs exactly five fields, the first four numbers. The date stays text until plausible()
    // checks it.
    if (f.size() != 5 || !readNumber(f[0], game.score) || !readNumber(f[1], game.longestChain) ||
        !readNumber(f[2], game.timeLeft) || !readNumber(f[3], game.gameNo))
        return false;
    game.date = std::string(f[4]);
    return plausible(game);
}

}  // namespace

bool plausible(const BestScore& game) {
    return game.score >= 0 && game.score <= kHighestScore && game.longestChain >= 0 &&
           game.longestChain <= kLongestChain && game.timeLeft >= 0 && game.timeLeft <= kMostTime &&
           game.gameNo >= 1 && game.gameNo <= kHighestGameNo && isDate(game.date);
}

int BestScoreTable::enter(const BestScore& game) {
    std::size_t row = 0;
    while (row < rows_.size() && rows_[row].score >= game.score) ++row;
    // A place past the last kept row means the game does not rank, and the table is left
    // unchanged.
    if (row >= static_cast<std::size_t>(kBestScoresKept)) return -1;
    rows_.insert(rows_.begin() + static_cast<long>(row), game);
    // Inserting into a full table pushes the eleventh row out.
    if (rows_.size() > static_cast<std::size_t>(kBestScoresKept)) rows_.resize(kBestScoresKept);
    return static_cast<int>(row);
}

std::string BestScoreTable::toText() const {
    std::ostringstream out;
    // The first line starts with '#', so fromText skips it when the text is read back.
    out << "# Tessaro best scores: score, longest chain, seconds left, game number, date\n";
    for (const BestScore& g : rows_)
        out << g.score << ' ' << g.longestChain << ' ' << g.timeLeft << ' ' << g.gameNo << ' ' << g.date << '\n';
    return out.str();
}

BestScoreTable BestScoreTable::fromText(std::string_view text) {
    BestScoreTable table;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline is still read, and npos ends the loop after it.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        BestScore game;
        // Each game goes through enter, so lines in any order come out ranked. Equal scores keep
        // their text order, and past ten lines only the best are kept.
        if (!line.empty() && line.front() != '#' && readGame(line, game)) table.enter(game);
    }
    return table;
}

}  // namespace tessaro
