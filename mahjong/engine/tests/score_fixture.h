// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wins for the scoring tests, written in the tile notation: a scenario builder, the state it
// gives, and short texts of what the score sheet holds.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "notation.h"
#include "score_scenario.h"
#include "score_sheet.h"
#include "state.h"

namespace zenvale::test {

inline ScenarioMeld meld(const std::string& tiles, std::vector<std::string> types) {
    return ScenarioMeld{tilesOf(tiles), std::move(types)};
}

// A win by seat 1 on the dealer's East round, unless told otherwise. The dora indicator
// defaults to 發 (dora 中) per indicator needed.
struct Win {
    WinScenario w;

    Win(const std::string& hand, const std::string& win) {
        w.hand = tilesOf(hand);
        w.win = tileOf(win);
        w.tsumo = true;
        w.seat = 1;
        w.dealer = 2;
    }
    Win& tsumo() { w.tsumo = true; return *this; }
    Win& ron(int from) { w.tsumo = false; w.from = from; return *this; }
    Win& seat(int s) { w.seat = s; return *this; }
    Win& dealer(int d) { w.dealer = d; return *this; }
    Win& south() { w.southRound = true; return *this; }
    Win& with(const ScenarioMeld& m) { w.melds.push_back(m); return *this; }
    Win& riichi() { w.riichi = true; return *this; }
    Win& doubleRiichi() { w.riichi = true; w.doubleRiichi = true; return *this; }
    Win& ippatsu() { w.ippatsu = true; return *this; }
    Win& firstTurn() { w.firstTurn = true; return *this; }
    Win& dora(const std::string& t) { w.dora = tilesOf(t); return *this; }
    Win& ura(const std::string& t) { w.ura = tilesOf(t); return *this; }
    Win& honba(int n) { w.honba = n; return *this; }
    Win& sticks(int n) { w.sticks = n; return *this; }
    Win& riichiSeats(std::vector<int> s) { w.riichiSeats = std::move(s); return *this; }

    WinScenario scenario() const {
        WinScenario s = w;
        int kans = 0;
        for (const auto& m : s.melds) kans += m.tiles.size() == 4 ? 1 : 0;
        if (s.dora.empty()) s.dora.assign(kans + 1, tileOf("發"));
        if (s.riichi && s.ura.empty()) s.ura.assign(kans + 1, tileOf("發"));
        return s;
    }

    // The state of the win with the score sheet filled, not yet scored.
    std::unique_ptr<GameState> state() const {
        auto st = std::make_unique<GameState>();
        const std::string err = buildWinState(scenario(), *st);
        EXPECT_EQ(err, "");
        return st;
    }
    // The state after both scoring passes (or the no-yaku penalty); `result` gets pass 1's value.
    std::unique_ptr<GameState> scored(int* result = nullptr) const {
        auto st = state();
        const int r = scoreWinHeadless(*st);
        if (result) *result = r;
        return st;
    }
};

// "1M 1M 1M" for a set or pair.
template <typename List>
std::string tilesText(const List& l) {
    return textOf(l);
}

// The four sets as "1M 1M 1M | 2M 3M 4M | ...", empty slots left out.
inline std::string setsText(const ScoreSheet& s) {
    std::string out;
    for (int k = 1; k <= 4; ++k) {
        if (s.lstKumi[k].empty()) continue;
        if (!out.empty()) out += " | ";
        out += textOf(s.lstKumi[k]);
    }
    return out;
}

// Concealment marks of the sets as "暗暗明暗".
inline std::string anMinText(const ScoreSheet& s) {
    std::string out;
    for (int k = 1; k <= 4; ++k)
        if (!s.lstKumi[k].empty()) out += std::string(s.lblAnMin[k]);
    return out;
}

// The yaku grid as "立直 1 / 平和 1".
inline std::string gridText(const ScoreSheet& s) {
    std::string out;
    for (int n = 0; n < s.iYakuDispCount; ++n) {
        if (!out.empty()) out += " / ";
        out += s.lblYaku(n) + " " + s.lblYakuHan(n);
    }
    return out;
}

// Whether the hidden trace holds the entry `text`.
inline bool traced(const ScoreSheet& s, const std::string& text) {
    for (int i = 0; i < s.lstYakuCount(); ++i)
        if (s.lstYakuText(i) == text) return true;
    return false;
}

}  // namespace zenvale::test
