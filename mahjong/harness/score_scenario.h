// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A win described from outside the game (the hand calculator, tests, benchmarks): the state a
// real win would leave, built so that the score sheet is filled as the declared win fills it.
// Only the winner holds tiles and melds; seat winds follow from the dealer, every score is
// 25000, the dead wall holds the given indicators where the dora rules read them.

#include <string>
#include <vector>

#include "lists.h"

namespace zenvale {

struct GameState;

struct ScenarioMeld {
    std::vector<TileCode> tiles;     // 3 or 4 codes as stored (a chi in ascending order)
    std::vector<std::string> types;  // type entries, e.g. {"3"}, {"4(3M)"}, {"2", "1"}
};

struct WinScenario {
    std::vector<TileCode> hand;  // concealed tiles before the winning tile: 13 - 3 x melds
    std::vector<ScenarioMeld> melds;
    TileCode win;
    bool tsumo = false;
    int seat = 1;
    int from = 0;  // discarder of a ron
    int dealer = 1;
    bool southRound = false;
    bool riichi = false;
    bool doubleRiichi = false;
    bool ippatsu = false;
    bool firstTurn = false;
    std::vector<TileCode> dora;  // indicators: 1 + number of kans
    std::vector<TileCode> ura;   // as many; read only after a riichi
    int honba = 0;
    int sticks = 0;                 // sticks already on the table
    std::vector<int> riichiSeats;  // seats whose stick lies on the table in this hand
};

// Checks the scenario and builds the state of its win into `st` (a fresh state is expected),
// the score sheet filled as the declared win fills it. Returns an error text, or empty.
std::string buildWinState(const WinScenario& w, GameState& st);

// Runs both scoring passes on a state built by buildWinState, without any display: the points
// and change labels move; a win without yaku pays the no-yaku penalty instead and leaves the
// sticks of the hand in the pool. Returns the first pass's result.
int scoreWinHeadless(GameState& st);

}  // namespace zenvale
