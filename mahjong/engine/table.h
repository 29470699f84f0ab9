// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The context every engine procedure takes: the game state, the screen model the windows show,
// the view, the random generator and the clock, the recorder (none unless one is attached), and
// the plug points through which the turn cycle
// reaches the procedures of calls, riichi, the computer's discard choice and the declared win.

#include "platform.h"
#include "plugs.h"
#include "recorder.h"
#include "screen.h"
#include "state.h"
#include "view.h"

namespace zenvale {

struct Table {
    Table(View& v, Random& r, Clock& c) : view(v), rnd(r), clock(c), plug(defaultPlugs()) { view.bind(*this); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    GameState st;
    Screen screen;
    View& view;
    Random& rnd;
    Clock& clock;
    Plugs plug;
    Recorder* recorder = nullptr;

    // Int(Rnd * n) + k, as the rules draw random numbers.
    int randInt(int n, int k) { return static_cast<int>(rnd.next() * n) + k; }
};

}  // namespace zenvale
