// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's recorder (recorder.h) that builds a GameRecord as the game goes. A hand joins the
// record when it ends; `onHandClosed` is then called (and at the game's end and when it is given
// up), so the owner can write the file after every hand.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game_record.h"
#include "recorder.h"

namespace zenvale::records {

class GameRecorder final : public Recorder {
  public:
    // `title` is the record's title line: program and version, then the start time text.
    explicit GameRecorder(std::vector<std::string> title = {}) : title_(std::move(title)) {}

    // Called after each finished hand, at the game's end and when the game is given up.
    std::function<void(const GameRecord&)> onHandClosed;

    const GameRecord& record() const { return record_; }
    // Sets the title for the next game (the start time of each game differs).
    void setTitle(std::vector<std::string> title) { title_ = std::move(title); }
    // Per-seat strength names to note in the next game's record (table seats 1..4; empty: none).
    void setStrength(const std::array<std::string, 5>& bySeat) { strength_ = bySeat; }

    void gameStarted(const GameState& st) override;
    void handDealt(const GameState& st) override;
    void tileDrawn(int seat, TileCode tile) override;
    void tileDiscarded(int seat, TileCode tile, bool rightmost) override;
    void riichiDeclared(int seat) override;
    void meldMade(int seat, MeldKind kind, TileCode tile, int from, const TileCode (&chi)[3]) override;
    void doraTurned(const GameState& st) override;
    void handWon(const GameState& st, int winner, int from) override;
    void exhaustiveDraw(const GameState& st) override;
    void penaltyPaid(const GameState& st, int offender, PenaltyKind kind) override;
    void gameEnded(const GameState& st, const int (&finalScores)[5], const int (&placings)[5],
                   int topBonus) override;
    void gameAbandoned(const GameState& st) override;

  private:
    int recordSeat(int seat) const;
    // The hand's point changes per record seat: scores now less the scores at the deal and the
    // riichi deposits of the hand.
    void fillChanges(const GameState& st);
    void closeHand();
    // hand_ empty for a new hand, on the storage of a spare hand when there is one.
    void freshHand();

    std::vector<std::string> title_;
    std::array<std::string, 5> strength_{};
    GameRecord record_;
    HandRecord hand_;
    std::vector<HandRecord> spare_;  // hands of the last game, their storage reused
    bool inGame_ = false;
    bool inHand_ = false;
    int startOya_ = 1;
    std::array<std::optional<TileCode>, 4> lastDraw_{};  // per record seat: the take to be thrown
    std::array<int, 4> riichiPaid_{};
};

}  // namespace zenvale::records
