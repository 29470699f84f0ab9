// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results to show in the windows around the table, made by the engine itself: score sheets of
// real wins scored by the scoring run, and standings filled by the standings procedures. Used by
// the window tests and by the screenshots.

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "headless_view.h"
#include "platform.h"
#include "progress.h"
#include "score_scenario.h"
#include "state.h"
#include "table.h"

namespace zenvale::samples {

// "1M 2M 東" as tile codes.
inline std::vector<TileCode> tilesOf(const std::string& text) {
    std::vector<TileCode> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        const TileCode c = TileCode::parse(w);
        if (c.isEmpty()) throw std::invalid_argument("not a tile code: " + w);
        out.push_back(c);
    }
    return out;
}

// The score sheet of a win, scored as the game scores it.
inline ScoreSheet scored(const WinScenario& w) {
    auto st = std::make_unique<GameState>();
    const std::string err = buildWinState(w, *st);
    if (!err.empty()) throw std::invalid_argument(err);
    scoreWinHeadless(*st);
    return st->score;
}

// Seat 1 (North) draws 8S to 6S 7S: pinfu and the closed self-draw, 20 fu without an extra.
inline WinScenario selfDrawnPinfu() {
    WinScenario w;
    w.hand = tilesOf("2M 3M 4M 5P 6P 7P 3S 4S 5S 6S 7S 9M 9M");
    w.win = TileCode::parse("8S");
    w.tsumo = true;
    w.dealer = 2;
    w.dora = tilesOf("1P");
    return w;
}

// Seat 1 (North) after riichi takes 6S from seat 3 (South) with a concealed triplet of 1M:
// 20 + 8 + 0 + 10 (the closed ron's "加符") = 38, rounded 40.
inline WinScenario closedRon() {
    WinScenario w;
    w.hand = tilesOf("1M 1M 1M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M");
    w.win = TileCode::parse("6S");
    w.from = 3;
    w.dealer = 2;
    w.riichi = true;
    w.riichiSeats = {1};
    w.dora = tilesOf("4P");
    w.ura = tilesOf("9P");
    return w;
}

// Seven pairs by ron on 南 from seat 2, the winner seat 1 the dealer: 4 han with the dora, a limit hand.
inline WinScenario sevenPairs() {
    WinScenario w;
    w.hand = tilesOf("1M 1M 3P 3P 5P 5P 7S 7S 9S 9S 白 白 南");
    w.win = TileCode::parse("南");
    w.from = 2;
    w.dealer = 1;
    w.dora = tilesOf("2P");
    return w;
}

// Thirteen orphans self-drawn by seat 1 (West) in the South round, after the first go-around.
inline WinScenario thirteenOrphans() {
    WinScenario w;
    w.hand = tilesOf("1M 9M 1P 9P 1S 9S 東 南 西 北 白 發 中");
    w.win = TileCode::parse("中");
    w.tsumo = true;
    w.dealer = 3;
    w.southRound = true;
    w.dora = tilesOf("5S");
    return w;
}

// Seat 1 (North) self-draws 7M after riichi: riichi, ryanpeikou, tanyao, chinitsu, the self-draw
// and two dora, 14 han: the highest ordinary limit, sanbaiman.
inline WinScenario sanbaiman() {
    WinScenario w;
    w.hand = tilesOf("2M 3M 4M 2M 3M 4M 5M 6M 7M 5M 6M 8M 8M");
    w.win = TileCode::parse("7M");
    w.tsumo = true;
    w.dealer = 2;
    w.riichi = true;
    w.riichiSeats = {1};
    w.dora = tilesOf("1M");
    w.ura = tilesOf("1P");
    return w;
}

// A table without windows whose standings procedures fill an InfoBoard.
struct StandingsTable {
    FakeClock clock;
    SilentView view{clock};
    ConstantRandom rnd{0.0};
    Table t{view, rnd, clock};

    StandingsTable() {
        const char* names[5] = {"", "あなた", "Orvena", "Lusvenna", "Pimmra"};
        for (int s = 1; s <= 4; ++s) {
            t.st.sPlayerName[s] = names[s];
            t.screen.info.hidden[s].lblName = names[s];
        }
    }
    void scores(int a, int b, int c, int d) {
        t.st.lScore = {0, a, b, c, d};
    }
};

// The standings before South 2, one honba, seat 3 the first dealer, the last hand won by seat 2
// from seat 1; the first draw waits for the OK.
inline InfoBoard betweenHands() {
    StandingsTable s;
    GameState& st = s.t.st;
    st.iStartOya = 3;
    st.iKyoku = 6;
    st.iHonba = 1;
    s.scores(18700, 37300, 24000, 20000);
    st.lblPlusMinus = {"", "-5800", "+5800", "", ""};
    fnDispInfo(s.t);
    InfoBoard& info = s.t.screen.info;
    info.lblMessage = "OKを押して下さい。";
    info.bOkShown = true;
    return info;
}

// The final standings after South 4: 41000, 30100, 19900 and 9000 points.
inline InfoBoard endOfGame() {
    StandingsTable s;
    GameState& st = s.t.st;
    st.iStartOya = 2;
    st.iKyoku = 9;
    s.scores(30100, 41000, 9000, 19900);
    fnDispInfo(s.t);
    return s.t.screen.info;
}

}  // namespace zenvale::samples
