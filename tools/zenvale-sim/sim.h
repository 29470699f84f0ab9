// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole half-games of Zenvale played headless on the engine: the engine's own computer seats,
// seat 1 played by a HumanPlayer, the fake clock, invariants checked throughout.

#include <array>
#include <cstdint>
#include <string>

#include "sim_view.h"

namespace zenvale::sim {

enum class HumanKind { Cpu, Random };

struct SimOptions {
    long games = 1;
    std::uint32_t seed = 1;
    HumanKind human = HumanKind::Cpu;
    // Seats played by the stronger players (seat 1 through the human's inputs); none by default.
    PerSeat<bool> strong{};
    bool anyStrong() const { return strong[1] || strong[2] || strong[3] || strong[4]; }
};

struct SimResult {
    long games = 0;
    double seconds = 0;  // wall time of the play
    Counts counts;
    std::array<std::array<long, 5>, 5> placings{};  // [seat][place 1..4]
    std::array<double, 5> pointsSum{};              // final points (top bonus included) by seat
};

// Plays the games. Throws Breach on the first broken invariant.
SimResult runGames(const SimOptions& options);

// The result as one JSON object.
std::string toJson(const SimOptions& options, const SimResult& result);

}  // namespace zenvale::sim
