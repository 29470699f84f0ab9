// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one game-state object of Zenvale. Every procedure of the engine reads and writes it
// directly; the windows only show it. Items keep the names the rules give them. Per-seat arrays
// are indexed by the seat 1..4 (slot 0 unused); meld lists are indexed [k][seat] so that
// lstNaki[k][s] reads as "lstNaki k of seat s". What the windows show beyond these items (texts,
// buttons, pictures, standings) is the screen model of screen.h.

#include <array>
#include <cstdint>
#include <string>

#include "lists.h"
#include "score_sheet.h"
#include "seat.h"
#include "strength.h"
#include "tile.h"

namespace zenvale {

// Answer codes of iAnswer.
constexpr int kAnswerNone = 0;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// A short list of one-digit numbers read as decimal texts (the discard choice's
// lstToituChk and lstChkLevel). Entry i reads as its text, "" past the end; rebuilding the list
// never allocates.
class DigitList {
public:
    int size() const { return n_; }
    bool empty() const { return n_ == 0; }
    void clear() { n_ = 0; }
    // Appends v, clamped to 0..9; ignored when full.
    void append(int v) {
        if (n_ < static_cast<int>(d_.size())) d_[n_++] = static_cast<char>('0' + (v < 0 ? 0 : v > 9 ? 9 : v));
    }
    // Replaces the content with the values [first, last), as clear() and append of each would.
    void assign(const int* first, const int* last) {
        std::array<char, 16> d{};
        int n = 0;
        for (; first != last && n < static_cast<int>(d.size()); ++first)
            d[n++] = static_cast<char>('0' + (*first < 0 ? 0 : *first > 9 ? 9 : *first));
        d_ = d;
        n_ = n;
    }
    std::string operator[](int i) const { return i >= 0 && i < n_ ? std::string(1, d_[i]) : std::string(); }
    int value(int i) const { return i >= 0 && i < n_ ? d_[i] - '0' : 0; }
    // All entries side by side ("00001000002").
    std::string text() const { return std::string(d_.data(), static_cast<std::size_t>(n_)); }

private:
    std::array<char, 16> d_{};
    int n_ = 0;
};

// A change of points as the labels write it: "+3000", "-1000", "0".
inline std::string pointChangeText(long change) {
    std::string text = change > 0 ? "+" : "";
    text += std::to_string(change);
    return text;
}

struct GameState {
    // ---- Tile table and fixed lists (filled once by fnLoadIni) ----
    std::array<std::string, kKinds + 1> sPaiTable{};  // 1..34
    std::array<TileCode, 5> sKaze{TileCode(), tiles::Ton, tiles::Nan, tiles::Sha, tiles::Pei};  // 1..4
    std::array<TileCode, 4> sSangen{TileCode(), tiles::Haku, tiles::Hatsu, tiles::Chun};       // 1..3

    // ---- Game values ----
    std::int16_t iKyoku = 1;  // 1..4 East, 5..8 South, 9 one past South 4
    SeatNo iStartOya = 1;
    SeatNo iOya = 1;
    std::int16_t iHonba = 0;
    std::int16_t iReachStick = 0;
    std::int16_t iKanCount = 0;
    std::int16_t iTurnPlace = 1;
    SeatNo iFromPlace = 1;
    std::int16_t iAnswer = 0;
    bool bKyokuEnd = false;
    bool bTumoAgari = false;
    bool bHanchanEnd = false;
    bool bHumanReach = false;
    bool bReachDeclare = false;
    bool bEnemyOpen = false;
    // The game was given up (return to the title, quit): nothing more of it is played, paid or
    // recorded. A new game clears it.
    bool bAbandoned = false;
    std::string sAppPath;

    // ---- Per seat ----
    PerSeat<std::string> sPlayerName{};
    PerSeat<std::int32_t> lScore{};
    std::array<SeatNo, 5> iJyun{0, 0, 2, 3, 4};  // iJyun(k), k = 2..4: seat of opponent k
    PerSeat<bool> bTenpai{};
    PerSeat<bool> bReach{};  // the riichi stick image of the seat is shown
    PerSeat<bool> bIppatu{};
    PerSeat<bool> bDoubleReach{};
    PerSeat<std::string> lblPlusMinus{};  // change of the last hand, "+3000", "-1000" or empty
    // How each computer seat plays, chosen before a half-game; seat 1 always asks the human.
    PerSeat<Strength> strength{};
    // The length of every seat's discards when seat r declared riichi: riverAtRiichi[r][s].
    PerSeat<PerSeat<std::int16_t>> riverAtRiichi{};

    // ---- Hands, melds, discards, wall ----
    PerSeat<HandSlots> sTehai{};     // sTehai[s][1..14]
    PerSeat<HandList> lstHaiPai{};   // list form of the hand, kept in step with sTehai
    std::array<PerSeat<MeldList>, 5> lstNaki{};      // lstNaki[k][s], k = 1..4
    std::array<PerSeat<TextList>, 5> lstNakiType{};  // lstNakiType[k][s], k = 1..4
    PerSeat<RiverList> lstSuteHai{};
    WallList lstPaiBase;
    std::array<TileCode, 137> sYama{};  // 1..136

    // ---- Lists derived from the hands ----
    PerSeat<WaitList> lstTenpaiChk{};
    PerSeat<CallList> lstNakeruPaiPon{};
    PerSeat<CallList> lstNakeruPaiTii{};
    PerSeat<CallList> lstNakeruPaiKan{};
    TextList lstTiiSelect;  // chi combinations, each six characters ("1M2M3M")

    // ---- Work areas (contents do not survive a procedure call) ----
    HandSlots sTehaiWork{};
    std::array<bool, kKinds + 1> bNeedPai{};  // 1..34
    CallList lstWork1;
    DigitList lstToituChk;  // copies - 1 per kind of the discard choice
    DigitList lstChkLevel;  // level per kind of the discard choice
    TileList<14> lstSuteTenpaiChk;
    TileList<14> lstSuteTenpaiChkBack;

    // ---- Record counters of the human (countUp adds to them) ----
    std::int16_t iTotalKyoku = 0;
    std::int16_t iWinKyoku = 0;
    std::int16_t iTotalHanchan = 0;
    std::array<std::int16_t, 5> iRankCount{};    // 1..4
    std::array<std::int16_t, 101> iYakuCount{};  // 1..100

    // ---- The human's discard ----
    int iHaiPaiSelect = -1;  // selected position of lstHaiPai(1)

    // ---- Score window ----
    ScoreSheet score;  // frmScore: the record of the last win, filled by fnAgariMain and scoring
};

// Number of seats whose riichi stick lies on the table (0..4).
inline int fnReachCount(const GameState& st) {
    int n = 0;
    for (int s = 1; s <= 4; ++s) n += st.bReach[s] ? 1 : 0;
    return n;
}

// Live tiles left in the wall: tiles in lstPaiBase less the dead wall of 14, plus one per kan.
inline int liveTilesLeft(const GameState& st) { return st.lstPaiBase.size() - 14 + st.iKanCount; }

// Adds one to a record counter of the human; a counter stops at the largest 16-bit value.
inline void countUp(std::int16_t& counter) {
    if (counter < INT16_MAX) ++counter;
}

}  // namespace zenvale
