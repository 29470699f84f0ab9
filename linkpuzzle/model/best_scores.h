// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best scores of Tessaro: the ten best won games of a player, best first, with the text form
// they are kept in. Reading is forgiving: a short or damaged text gives the games that can still
// be read, never an error.

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

constexpr int kBestScoresKept = 10;

// One won game.
struct BestScore {
    long score = 0;
    int longestChain = 0;
    int timeLeft = 0;   // seconds on the clock when the last pair was taken
    int gameNo = 0;
    std::string date;   // the day it was won, "YYYY-MM-DD"
    friend bool operator==(const BestScore&, const BestScore&) = default;
};

class BestScoreTable {
public:
    // Best first: a higher score ranks above a lower one; of equal scores, the game entered
    // earlier stays above.
    const std::vector<BestScore>& rows() const { return rows_; }

    // Puts a won game in its place and keeps the ten best. Returns its row (0 is the best), or
    // -1 when it does not make the ten.
    int enter(const BestScore& game);
    void clear() { rows_.clear(); }

    // One game a line after a comment line: score, longest chain, time left, game number, date,
    // separated by blanks.
    std::string toText() const;
    // Every well-formed game line of `text`, ranked, the ten best. Comment lines (starting with
    // '#'), blank lines and damaged lines are skipped.
    static BestScoreTable fromText(std::string_view text);

private:
    std::vector<BestScore> rows_;
};

// Whether a line of the kept text describes a game that can have been played: a score of at
// most 63072 (every pair at the greatest distance, all in one chain), a chain of at most 71, a
// clock of 0..32767 seconds, a game number 1..32000 and a real date.
bool plausible(const BestScore& game);

}  // namespace tessaro
