// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's recorder on disk: it builds each half-game's record (game_recorder.h) and writes it
// into the log folder after every finished hand, at the game's end and when the game is given up,
// each time whole to a temporary file renamed over the last. The file is named by the game's
// start time (game_logs.h) and never replaces another game's file. A failed write is reported
// once per game through onWriteFailed; the game plays on.

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "game_recorder.h"

namespace zenvale::records {

class GameLogWriter final : public Recorder {
public:
    // `folder`: where the records go; `program`: the title's first entry ("Zenvale 0.20").
    GameLogWriter(std::filesystem::path folder, std::string program);

    // The file could not be written: its path and the reason.
    std::function<void(const std::string& path, const std::string& reason)> onWriteFailed;
    // The local time a game starts at (replaced in tests).
    std::function<std::tm()> now;

    const GameRecord& record() const { return recorder_.record(); }
    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Per-seat strength names for the next game's record (table seats 1..4).
    void setStrength(const std::array<std::string, 5>& bySeat) { recorder_.setStrength(bySeat); }

    void gameStarted(const GameState& st) override;
    void handDealt(const GameState& st) override { recorder_.handDealt(st); }
    void tileDrawn(int seat, TileCode tile) override { recorder_.tileDrawn(seat, tile); }
    void tileDiscarded(int seat, TileCode tile, bool rightmost) override {
        recorder_.tileDiscarded(seat, tile, rightmost);
    }
    void riichiDeclared(int seat) override { recorder_.riichiDeclared(seat); }
    void meldMade(int seat, MeldKind kind, TileCode tile, int from, const TileCode (&chi)[3]) override {
        recorder_.meldMade(seat, kind, tile, from, chi);
    }
    void doraTurned(const GameState& st) override { recorder_.doraTurned(st); }
    void handWon(const GameState& st, int winner, int from) override { recorder_.handWon(st, winner, from); }
    void exhaustiveDraw(const GameState& st) override { recorder_.exhaustiveDraw(st); }
    void penaltyPaid(const GameState& st, int offender, PenaltyKind kind) override {
        recorder_.penaltyPaid(st, offender, kind);
    }
    void gameEnded(const GameState& st, const int (&finalScores)[5], const int (&placings)[5],
                   int topBonus) override {
        recorder_.gameEnded(st, finalScores, placings, topBonus);
    }
    void gameAbandoned(const GameState& st) override { recorder_.gameAbandoned(st); }

private:
    void write(const GameRecord& g);

    std::filesystem::path folder_;
    std::string program_;
    std::filesystem::path path_;
    bool reported_ = false;
    GameRecorder recorder_;
};

}  // namespace zenvale::records
