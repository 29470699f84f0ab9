// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table for tests: fake clock, scripted view, a chosen generator, the quiet plugs (nobody
// calls, computer seats discard what they draw) and the start-up tables loaded.

#include <memory>
#include <string>

#include "game_start.h"
#include "quiet_plugs.h"
#include "input.h"
#include "notation.h"
#include "scripted_view.h"
#include "sort.h"
#include "table.h"

namespace zenvale::test {

struct CoreTable {
    explicit CoreTable(std::unique_ptr<Random> r = std::make_unique<ConstantRandom>(), std::vector<int> answers = {})
        : rnd(std::move(r)), view(clock, std::move(answers)), t(view, *rnd, clock) {
        t.plug = quietPlugs();
        fnLoadIni(t);
    }
    FakeClock clock;
    std::unique_ptr<Random> rnd;
    ScriptedView view;
    Table t;
    GameState& st() { return t.st; }

    // Seat s holds these tiles, sorted, in its slots and its list.
    void setHand(int s, const std::string& codes) {
        st().sTehai[s] = slotsOf(codes);
        fnRiPai(t, s);
    }
    // The wall: these codes first, then `filler` copies of "9S" up to `size` tiles.
    void setWall(const std::string& front, int size) {
        st().lstPaiBase.clear();
        for (TileCode c : tilesOf(front)) st().lstPaiBase.push_back(c);
        while (st().lstPaiBase.size() < size) st().lstPaiBase.push_back(TileCode::parse("9S"));
    }
};

}  // namespace zenvale::test
