// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view: the engine tells it which region of the screen model changed (screen.h) and lets it
// pump window events where the rules pump them. The program's windows implement it; tests and the
// simulator extend HeadlessView (headless_view.h). A view that lacks one of the three methods
// does not compile.
//
// Waiting for the human: the asker sets iAnswer := 0, shows the question, then calls
// waitForEvents until iAnswer is set (waitForAnswer in turn.h). Windows answer through the entry
// points of input.h on the table given to bind().

#include "platform.h"

namespace zenvale {

struct Table;

// A region of the screen model. Regions marked "per seat" come with the seat 1..4; the others
// with seat 0.
enum class Region {
    newHand,        // hand start: the whole table window afresh (every region below)
    windows,        // Screen::windows: show and hide windows as the flags say
    cursor,         // Screen::busy
    labels,         // Screen::table: lblKyoku, lblHonba, lblReachCount, lblPaiRest
    prompt,         // Screen::table: lblTebanInfo and the question kind
    compass,        // Screen::table.turnSeat
    controls,       // Screen::controls
    seat,           // per seat: Screen::seats[seat] and GameState::bReach, sPlayerName of the seat
    hand,           // per seat: GameState::lstHaiPai[seat], faces as Screen::seats[seat].handFaceUp
    discards,       // per seat: GameState::lstSuteHai[seat] and Screen::seats[seat].reachDiscard
    melds,          // per seat: Screen::seats[seat].naki
    dora,           // Screen::dora and Screen::ura
    choices,        // Screen::choices
    banner,         // Screen::ryuKyokuShown
    info,           // Screen::info, the standings window
    scoreSheet,     // GameState::score, the score window (right before it is shown)
    handWindow,     // the hand window re-reads GameState::lstHaiPai[1] and Screen::handCaption
    handWindowRow,  // the hand window re-reads the hand and puts every tile back in its row
};

class View : public EventPump {
public:
    ~View() override = default;

    // Called by the Table that uses this view.
    void bind(Table& t) { table_ = &t; }
    Table* table() const { return table_; }

    // The engine changed `region` of the screen model (of seat `seat` for a per-seat region).
    virtual void changed(Region region, int seat) = 0;
    // EventPump: process pending events; block until an event arrives or maxSeconds passed.
    void pumpEvents() override = 0;
    void waitForEvents(double maxSeconds) override = 0;

protected:
    Table* table_ = nullptr;
};

}  // namespace zenvale
