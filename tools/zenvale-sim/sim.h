// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole half-games of Zenvale played headless on the engine: the engine's own computer seats,
// seat 1 played by a HumanPlayer, the fake clock, invariants checked throughout.

#include <array>
#include <cstdint>
#include <string>

#include "sim_view.h"

namespace zenvale {
class Recorder;
}

namespace zenvale::sim {

enum class HumanKind { Cpu, Random };

struct SimOptions {
    long games = 1;
    std::uint32_t seed = 1;
    HumanKind human = HumanKind::Cpu;
    // Seats played by the stronger players (seat 1 through the human's inputs); none by default.
    PerSeat<bool> strong{};
    bool anyStrong() const { return strong[1] || strong[2] || strong[3] || strong[4]; }
    // When set, each half-game's record (牌譜) is written into this folder, one file per game.
    std::string logFolder;
    // The record's title line: the program and its version.
    std::string program = "Zenvale";
    // A recorder to attach instead (tests, benchmarks); logFolder is then not written.
    Recorder* recorder = nullptr;
};

struct SimResult {
    long games = 0;
    double seconds = 0;  // wall time of the play
    Counts counts;
    std::array<std::array<long, 5>, 5> placings{};  // [seat][place 1..4]
    std::array<double, 5> pointsSum{};              // final points (top bonus included) by seat
    long logsWritten = 0;
    std::string logError;  // the first failed write of a record, empty when none failed
};

// Plays the games. Throws Breach on the first broken invariant.
SimResult runGames(const SimOptions& options);

// The result as one JSON object.
std::string toJson(const SimOptions& options, const SimResult& result);

}  // namespace zenvale::sim
