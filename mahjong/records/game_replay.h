// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaying a hand of a game record: the walk rebuilds the turn order from the dealer onward,
// following calls, and gives the steps of the hand and the table after each step. This is what a
// record viewer draws from; the reader uses the same walk to check a hand.
//
// Seats are record seats 0..3 (game_record.h).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game_record.h"
#include "game_record_json.h"
#include "lists.h"

namespace zenvale::records {

enum class StepKind {
    deal,     // the hands are dealt (the state before any turn)
    draw,     // `seat` drew `tile`
    discard,  // `seat` threw `tile` (fromDraw: straight from the draw; riichi: declaring)
    chi,
    pon,
    openKan,  // `seat` claimed `tile` from `from`
    closedKan,
    addedKan,        // `seat` made a kan of `tile` from its hand
    win,             // `seat` won from `from` (itself for a self-draw)
    exhaustiveDraw,  // the wall ran out
    penalty,         // `seat` paid a penalty
    otherDraw,       // a foreign log's other draw
};

struct Step {
    StepKind kind = StepKind::deal;
    int seat = -1;
    RecordTile tile;
    int from = -1;
    bool fromDraw = false;  // discard: the taken tile thrown at once
    bool riichi = false;    // discard: declares riichi
    int winIndex = -1;      // win: index into the result's wins
};

// A discard as it lies in a river.
struct RiverTile {
    RecordTile tile;
    bool riichi = false;    // lies sideways (the riichi declaration)
    bool claimed = false;   // taken by a call
    bool fromDraw = false;  // thrown straight from the draw
};

// A meld on the table.
struct Meld {
    CallKind kind = CallKind::chi;
    std::vector<RecordTile> tiles;  // 3 or 4, in the order they lie (left to right)
    RecordTile claimed;             // the claimed tile (closed kan: the kan's tile)
    int from = -1;                  // record seat it came from (own seat for a closed kan)
    int sideways = -1;              // index of the sideways tile in `tiles` (-1: none)
    int added = -1;                 // added kan: index of the added tile, lying on the sideways one
};

struct SeatState {
    std::vector<RecordTile> hand;     // concealed tiles, sorted; the drawn tile apart while held
    std::optional<RecordTile> drawn;  // the tile just taken, not yet thrown
    std::vector<RiverTile> river;
    std::vector<Meld> melds;
    int score = 0;
    bool riichi = false;  // its riichi stick lies on the table
};

struct TableState {
    int round = 0, honba = 0, sticks = 0;
    int wallLeft = 0;              // live tiles left
    std::vector<RecordTile> dora;  // indicators shown so far
    std::vector<RecordTile> ura;   // shown at the end of a riichi win
    std::array<SeatState, 4> seats;
    int turn = -1;       // the seat whose turn it is (-1 after the end)
    Step last;           // the step that led here
    bool ended = false;  // the hand's result is shown
};

struct HandReplay {
    std::vector<Step> steps;           // steps[0] is the deal
    std::vector<TableState> states;    // states[i]: the table after steps[i]
    std::optional<RecordError> error;  // the walk stopped here (the steps before stay valid)
};

// Walks hand `index` of the record. The last step is the result unless the hand is faulty.
HandReplay replayHand(const GameRecord& g, int index);

// Checks a hand without keeping the states; fills in the tiles of its fromDraw discards.
std::optional<RecordError> checkHand(GameRecord& g, int index);

// The melds of a seat in the engine's form (meld_layout.h): slots 1..4 and their type texts, with
// seats as table seats (tableSeat), so the table window lays them out as in play.
void engineMelds(const GameRecord& g, int recordSeat, const std::vector<Meld>& melds,
                 std::array<MeldList, 5>& naki, std::array<TextList, 5>& types);

}  // namespace zenvale::records
