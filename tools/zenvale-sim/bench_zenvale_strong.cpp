// SPDX-License-Identifier: GPL-3.0-or-later
// The stronger players measured: one strong seat against three of the game's own players over
// 20 000 seeded half-games (placing, wins, deal-ins, riichi, calls and points per strength),
// half-games per second with four strong seats, and the time of one strong discard choice on
// random positions. Prints figures; never fails on them.
//
//   bench_zenvale_strong [half-games against the standard seats, default 20000]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim.h"
#include "strong/seat_view.h"
#include "strong/strong_player.h"

namespace {

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

void printStrength(const char* name, const nlohmann::json& f) {
    std::printf("  %-8s seats %-9s placing %.3f  win %.4f  deal-in %.4f  riichi %.4f  call %.4f  points %.1f\n", name,
                f["seats"].dump().c_str(), f["placing"].get<double>(), f["win_rate"].get<double>(),
                f["deal_in_rate"].get<double>(), f["riichi_rate"].get<double>(), f["call_rate"].get<double>(),
                f["average_points"].get<double>());
}

// A random position: seat 2 has just drawn 14 tiles; the others have thrown up to twelve tiles
// each, seat 3 in riichi every other time.
zenvale::strong::SeatView randomPosition(std::mt19937& gen) {
    using namespace zenvale;
    std::vector<int> wall;
    for (int k = 0; k < kKinds; ++k)
        for (int n = 0; n < 4; ++n) wall.push_back(k);
    std::shuffle(wall.begin(), wall.end(), gen);
    strong::SeatView v;
    v.seat = 2;
    std::size_t next = 0;
    for (int i = 0; i < 14; ++i) {
        const int k = wall[next++];
        ++v.hand[k];
        ++v.visible[k];
    }
    v.handTiles = 14;
    v.drawn = TileCode::fromPos(wall[next - 1] + 1);
    for (int s = 1; s <= 4; ++s) {
        const int n = s == 2 ? 0 : static_cast<int>(gen() % 13);
        for (int i = 0; i < n; ++i) {
            const int k = wall[next++];
            v.river[s].push_back(TileCode::fromPos(k + 1));
            ++v.visible[k];
        }
        v.score[s] = 25000;
        v.riichiDiscard[s] = -1;
    }
    if (gen() % 2 == 0 && !v.river[3].empty()) {
        v.riichi[3] = true;
        v.riichiDiscard[3] = v.river[3].size() - 1;
        for (int s = 1; s <= 4; ++s) v.riverAtRiichi[3][s] = v.river[s].size();
    }
    const int indicator = wall[next++];
    v.doraIndicators.push_back(TileCode::fromPos(indicator + 1));
    ++v.visible[indicator];
    v.round = 1;
    v.dealer = 1;
    v.tilesLeft = 40;
    v.seatWind = tiles::Nan;
    v.roundWind = tiles::Ton;
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zenvale::sim;
    const long games = argc > 1 ? std::atol(argv[1]) : 20000;

    // One strong seat (2) against three standard ones.
    {
        SimOptions o;
        o.games = games;
        o.seed = 20261213u;
        o.strong[2] = true;
        const double cpu0 = threadCpuSeconds();
        const SimResult r = runGames(o);
        const double cpu = threadCpuSeconds() - cpu0;
        const auto j = nlohmann::json::parse(toJson(o, r));
        std::printf("one strong seat against three standard, %ld half-games (%ld hands), cpu %.1f s:\n", r.games,
                    r.counts.hands, cpu);
        printStrength("standard", j["by_strength"]["standard"]);
        printStrength("strong", j["by_strength"]["strong"]);
    }

    // Four strong seats: a first run fills the shanten table, the next ones find it filled.
    for (int run = 0; run < 3; ++run) {
        SimOptions o;
        o.games = 500;
        o.seed = 300u + static_cast<unsigned>(run);
        o.strong = {false, true, true, true, true};
        const double cpu0 = threadCpuSeconds();
        const SimResult r = runGames(o);
        const double cpu = threadCpuSeconds() - cpu0;
        std::printf("four strong seats, run %d: %ld half-games, wall %.2f s (%.0f half-games/s), cpu %.2f s (%.0f "
                    "half-games/s on one core)\n",
                    run + 1, r.games, r.seconds, r.games / r.seconds, cpu, r.games / cpu);
    }

    // One discard choice on random positions.
    {
        std::mt19937 gen(77);
        std::vector<double> micros;
        for (int i = 0; i < 20000; ++i) {
            const zenvale::strong::SeatView v = randomPosition(gen);
            // The thread's CPU time: a shared machine's pauses do not count against the choice.
            const double t0 = threadCpuSeconds();
            const zenvale::TileCode tile = zenvale::strong::chooseDiscard(v);
            micros.push_back((threadCpuSeconds() - t0) * 1e6);
            if (!tile.isTile()) std::abort();
        }
        std::sort(micros.begin(), micros.end());
        double sum = 0;
        for (double m : micros) sum += m;
        std::printf("one strong discard choice (thread cpu time), %zu random positions: mean %.1f us, median %.1f us, 99%% %.1f us, "
                    "max %.1f us\n",
                    micros.size(), sum / micros.size(), micros[micros.size() / 2], micros[micros.size() * 99 / 100],
                    micros.back());
    }
    return 0;
}
