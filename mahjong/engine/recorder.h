// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recorder: the engine tells it each event of a game as it happens, so that it can keep a
// record of the half-game. It only reads; nothing it does reaches back into the game. A Table
// without a recorder (the default) plays exactly as with one.
//
// Seats are the engine's seats 1..4. Every event comes after the state shows it: a drawn tile is
// in the hand, a discard in the river, a meld in the meld lists, a payment in the scores.

#include "tile.h"

namespace zenvale {

struct GameState;
struct Table;

// How a hand ended in a penalty.
enum class PenaltyKind { furiten, noYaku };

// What kind of meld a call or kan made.
enum class MeldKind { chi, pon, openKan, closedKan, addedKan };

class Recorder {
  public:
    virtual ~Recorder() = default;

    // A new game: names, first dealer (iStartOya) and the starting scores are set.
    virtual void gameStarted(const GameState& st) = 0;
    // A hand is dealt: the four sorted hands, the first dora indicator, round, honba, sticks and
    // scores at its start.
    virtual void handDealt(const GameState& st) = 0;
    // Seat `seat` drew `tile` (also the replacement tile after a kan).
    virtual void tileDrawn(int seat, TileCode tile) = 0;
    // Seat `seat` threw `tile`; `rightmost` when it was the last hand position (the drawn tile
    // before any sorting).
    virtual void tileDiscarded(int seat, TileCode tile, bool rightmost) = 0;
    // The seat's riichi stands, declared with its last discard (its 1000 points are paid).
    virtual void riichiDeclared(int seat) = 0;
    // Seat `seat` made a meld of `kind` on `tile` (the claimed tile, or the kan's tile), claimed
    // from seat `from` (the own seat for a kan from the hand). A chi's three tiles, ascending,
    // are chi[0..2]; empty codes otherwise.
    virtual void meldMade(int seat, MeldKind kind, TileCode tile, int from, const TileCode (&chi)[3]) = 0;
    // A kan turned a new dora indicator (the last of st's iKanCount + 1).
    virtual void doraTurned(const GameState& st) = 0;
    // Seat `winner` won from seat `from` (the winner for a self-draw): the score sheet is full and
    // the points have moved.
    virtual void handWon(const GameState& st, int winner, int from) = 0;
    // The live wall ran out: tenpai seats (bTenpai) are known and the payments made.
    virtual void exhaustiveDraw(const GameState& st) = 0;
    // Seat `offender` paid a penalty of `kind`; the payments are made.
    virtual void penaltyPaid(const GameState& st, int offender, PenaltyKind kind) = 0;
    // The game is over: `finalScores` (top bonus included), `placings` 1..4 and the bonus paid to
    // each top seat, per seat 1..4.
    virtual void gameEnded(const GameState& st, const int (&finalScores)[5], const int (&placings)[5],
                           int topBonus) = 0;
    // The game was given up; the hand in play (if any) does not count.
    virtual void gameAbandoned(const GameState& st) = 0;
};

}  // namespace zenvale
