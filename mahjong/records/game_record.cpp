// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_record.h"

#include <mutex>
#include <unordered_set>

namespace zenvale::records {

namespace {

// The log format's suit digit of a tile kind: 1 characters, 2 circles, 3 bamboo, 4 honours.
constexpr int kSuitDigit[] = {0, 1, 2, 3};

// Honour tile numbers 41..47 are 東 南 西 北 白 發 中; the engine's table has 白 發 中 東 南 西 北.
constexpr int kHonourNumber[] = {45, 46, 47, 41, 42, 43, 44};  // by position 28..34

// Texts that a score sheet read from a file points to: kept for the program's life, each once.
// The number of distinct texts is bounded, so a hostile file cannot grow the pool without limit.
std::string_view keepText(const std::string& text) {
    // The pool is shared by every caller, so a mutex guards it. unordered_set elements keep their
    // addresses across rehashes, so a returned view stays valid as the pool grows. A text already
    // present is returned from its entry, so duplicates take one slot.
    static std::mutex lock;
    static std::unordered_set<std::string> pool;
    constexpr std::size_t kMaxTexts = 4096;
    std::lock_guard<std::mutex> guard(lock);
    auto found = pool.find(text);
    if (found != pool.end()) return *found;
    // At the cap, a new text is not stored and an empty view is returned.
    if (pool.size() >= kMaxTexts) return {};
    return *pool.insert(text).first;
}

std::vector<TileCode> tilesOf(const TileList<4>& list) {
    return {list.begin(), list.end()};
}

template <int Cap>
void fill(TileList<Cap>& list, const std::vector<TileCode>& tiles) {
    list.clear();
    for (TileCode c : tiles) list.push_back(c);
}

}  // namespace

// Suited tiles give ten times the suit digit plus the number: digit 2 and number 7 give 27. A red
// five instead gives 50 plus the digit, so 53 for digit 3. Honours go through kHonourNumber by
// position; anything else gives 0.
int tileNumber(RecordTile tile) {
    const TileCode c = tile.code;
    if (c.isSuited()) {
        if (tile.red && c.number() == 5) return 50 + kSuitDigit[c.suit()];
        return 10 * kSuitDigit[c.suit()] + c.number();
    }
    if (c.isHonour()) return kHonourNumber[c.pos() - 28];
    return 0;
}

RecordTile tileFromNumber(int number) {
    if (number >= 51 && number <= 53) return {TileCode::suited(number - 50, 5), true};
    const int suit = number / 10, n = number % 10;
    if (suit >= 1 && suit <= 3) return {TileCode::suited(suit, n), false};
    if (suit == 4 && n >= 1 && n <= 7) {
        for (int p = 28; p <= 34; ++p)
            if (kHonourNumber[p - 28] == number) return {TileCode::fromPos(p), false};
    }
    return {};
}

std::string roundLabel(int round) {
    // round / 4 picks the wind and round % 4 + 1 the number, so round 5 gives kWinds[1] with 2.
    if (round < 0 || round > 15) return "?";
    static const char* const kWinds[] = {"東", "南", "西", "北"};
    return std::string(kWinds[round / 4]) + std::to_string(round % 4 + 1) + "局";
}

std::string handLabel(const HandRecord& h) {
    std::string label = roundLabel(h.round);
    if (h.honba > 0) label += " " + std::to_string(h.honba) + "本場";
    return label;
}

int tableSeat(const GameRecord& g, int recordSeat) {
    // A human seat outside 0..3 counts as 0. With humanSeat 2, record seat 2 gives table seat 1,
    // and record seat 1 gives ((-1 % 4 + 4) % 4) + 1 = 4; the +4 keeps the remainder of a negative
    // difference non-negative.
    const int human = g.humanSeat >= 0 && g.humanSeat <= 3 ? g.humanSeat : 0;
    return ((recordSeat - human) % 4 + 4) % 4 + 1;
}

int recordSeatAt(const GameRecord& g, int tableSeatNo) {
    // Inverse of tableSeat: with humanSeat 2, table seat 4 gives (3 + 2) % 4 = 1.
    const int human = g.humanSeat >= 0 && g.humanSeat <= 3 ? g.humanSeat : 0;
    return ((tableSeatNo - 1 + human) % 4 + 4) % 4;
}

std::optional<std::array<int, 4>> finalScoresOf(const GameRecord& g) {
    if (g.finalScores) return g.finalScores;
    if (g.hands.empty()) return std::nullopt;
    // Only the last hand is used: a seat starting at 25000 that declared riichi and gained 3900
    // ends at 25000 + 3900 - 1000 = 27900.
    const HandRecord& h = g.hands.back();
    std::array<int, 4> scores = h.startScores;
    for (int s = 0; s < 4; ++s) {
        scores[s] += h.result.changes[s];
        for (const Discard& d : h.discards[s]) scores[s] -= d.riichi ? 1000 : 0;
    }
    // The deposit of a riichi is paid apart from the changes (a win's changes take the sticks back).
    return scores;
}

int humanPlacing(const GameRecord& g) {
    if (!g.placings || g.humanSeat < 0 || g.humanSeat > 3) return 0;
    return (*g.placings)[g.humanSeat];
}

WinSheet fromScoreSheet(const ScoreSheet& s) {
    WinSheet w;
    w.ba = s.lblBa;
    w.house = s.lblHouse;
    w.furikomi = s.lblFurikomi;
    w.paiDisplay = s.paiDisplay;
    w.pair = tilesOf(s.lstAtama);
    // Sheet indices 1..4 become record indices 0..3.
    for (int k = 0; k < 4; ++k) w.sets[k] = tilesOf(s.lstKumi[k + 1]);
    w.row.assign(s.lstHaiPai.begin(), s.lstHaiPai.end());
    for (int k = 0; k < 4; ++k) w.setFu[k] = s.lblKumi[k + 1];
    w.pairFu = s.lblAtama;
    w.waitFu = s.lblAgariType;
    w.setFuTotal = s.lblKumiTotal;
    w.otherName = s.lblOtherName;
    w.lastName = s.lblLastName;
    w.other = s.lblOther;
    w.last = s.lblLast;
    for (int i = 0; i < 4; ++i) w.signs[i] = s.lblPlus2[i];
    w.baseFu = s.iTotalKiriage;
    w.baseFixed = s.bKihonFixed;
    w.han = s.lblHansuu;
    // Only the shown cells are copied, bounded by the cell capacity as well, and a cell of 0 han
    // is read as a yakuman.
    for (int n = 0; n < s.iYakuDispCount && n < ScoreSheet::kCellCapacity; ++n)
        w.yaku.push_back({std::string(s.yakuCells[n].name), s.yakuCells[n].han, s.yakuCells[n].han == 0});
    w.yakumanCount = s.iYakumanCount;
    w.limit = s.lblManganName;
    w.dealerPays = s.lblOyaBarai;
    w.nonDealerPays = s.lblKoBarai;
    w.total = s.lblHitoriBarai;
    w.lastAgariScore = s.iLastAgariScore;
    w.fuRowShown = s.bFuRowShown;
    w.baseShown = s.bKihonShown;
    w.yakumanCaption = s.bDekaYakuman;
    return w;
}

void toScoreSheet(const WinSheet& w, ScoreSheet& s) {
    // Starts from a default sheet so nothing of the previous win remains.
    s = ScoreSheet{};
    s.lblBa = w.ba;
    s.lblHouse = w.house;
    s.lblFurikomi = w.furikomi;
    s.paiDisplay = w.paiDisplay;
    fill(s.lstAtama, w.pair);
    for (int k = 0; k < 4; ++k) fill(s.lstKumi[k + 1], w.sets[k]);
    fill(s.lstHaiPai, w.row);
    for (int k = 0; k < 4; ++k) s.lblKumi[k + 1] = w.setFu[k];
    s.lblAtama = w.pairFu;
    s.lblAgariType = w.waitFu;
    s.lblKumiTotal = w.setFuTotal;
    s.lblOtherName = keepText(w.otherName);
    s.lblLastName = keepText(w.lastName);
    s.lblOther = w.other;
    s.lblLast = w.last;
    for (int i = 0; i < 4; ++i) s.lblPlus2[i] = keepText(w.signs[i]);
    s.iTotalKiriage = w.baseFu;
    s.bKihonFixed = w.baseFixed;
    s.lblHansuu = w.han;
    // The cell count is reset before each yaku is passed to fnYakuDisp; a yakuman is passed with 0
    // han, the value fromScoreSheet reads back as a yakuman.
    s.iYakuDispCount = 0;
    for (const YakuEntry& y : w.yaku) s.fnYakuDisp(keepText(y.name), y.yakuman ? 0 : y.han);
    s.iYakumanCount = w.yakumanCount;
    s.lblManganName = keepText(w.limit);
    s.lblOyaBarai = w.dealerPays;
    s.lblKoBarai = w.nonDealerPays;
    s.lblHitoriBarai = w.total;
    s.iLastAgariScore = w.lastAgariScore;
    s.bFuRowShown = w.fuRowShown;
    s.bKihonShown = w.baseShown;
    s.bDekaYakuman = w.yakumanCaption;
}

}  // namespace zenvale::records
