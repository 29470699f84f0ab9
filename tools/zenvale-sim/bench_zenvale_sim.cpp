// Half-games per second of the whole engine, four computer seats (seat 1 plays as they do),
// single thread, fake clock. Prints the figure of each of five runs and their median; never
// fails on time.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "sim.h"

int main(int argc, char** argv) {
    using namespace zenvale::sim;
    const long games = argc > 1 ? std::atol(argv[1]) : 1000;
    std::vector<double> rates;
    long hands = 0;
    for (int run = 0; run < 5; ++run) {
        SimOptions o;
        o.games = games;
        o.seed = 1000u + static_cast<unsigned>(run);
        o.human = HumanKind::Cpu;
        const SimResult r = runGames(o);
        rates.push_back(r.games / r.seconds);
        hands += r.counts.hands;
        std::printf("run %d: %ld half-games, %ld hands in %.3f s: %.0f half-games/s\n", run + 1, r.games,
                    r.counts.hands, r.seconds, r.games / r.seconds);
    }
    std::sort(rates.begin(), rates.end());
    std::printf("zenvale-sim --human cpu: median %.0f half-games/s (%.1f hands per half-game)\n", rates[2],
                static_cast<double>(hands) / (5.0 * games));
    return 0;
}
