// SPDX-License-Identifier: GPL-3.0-or-later
// Half-games per second of the whole engine, four computer seats (seat 1 plays as they do),
// single thread, fake clock, every invariant of the simulator checked. Prints each of five runs
// and their medians, by wall time and by the thread's CPU time (the machine may be shared);
// never fails on time.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "sim.h"

namespace {

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zenvale::sim;
    const long games = argc > 1 ? std::atol(argv[1]) : 1000;
    std::vector<double> wallRates, cpuRates;
    long hands = 0;
    for (int run = 0; run < 5; ++run) {
        SimOptions o;
        o.games = games;
        o.seed = 1000u + static_cast<unsigned>(run);
        o.human = HumanKind::Cpu;
        const double cpu0 = threadCpuSeconds();
        const SimResult r = runGames(o);
        const double cpu = threadCpuSeconds() - cpu0;
        wallRates.push_back(r.games / r.seconds);
        cpuRates.push_back(r.games / cpu);
        hands += r.counts.hands;
        std::printf("run %d: %ld half-games, %ld hands: wall %.3f s (%.0f half-games/s), cpu %.3f s (%.0f half-games/s)\n",
                    run + 1, r.games, r.counts.hands, r.seconds, r.games / r.seconds, cpu, r.games / cpu);
    }
    std::sort(wallRates.begin(), wallRates.end());
    std::sort(cpuRates.begin(), cpuRates.end());
    std::printf("zenvale-sim --human cpu, single thread: median %.0f half-games/s by wall time, %.0f by cpu time "
                "(%.1f hands per half-game)\n",
                wallRates[2], cpuRates[2], static_cast<double>(hands) / (5.0 * games));
    return 0;
}
