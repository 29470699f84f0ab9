// SPDX-License-Identifier: GPL-3.0-or-later
// What game records cost: zenvale-sim's half-games per second with and without the recorder
// attached (thread CPU time, medians of alternating runs), and the time to load one half-game's
// record (read and check the JSON, then replay every hand) and to write it. Prints figures; never
// fails on time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "game_record_json.h"
#include "game_recorder.h"
#include "game_replay.h"
#include "sim.h"

namespace {

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zenvale;
    using namespace zenvale::sim;
    const long games = argc > 1 ? std::atol(argv[1]) : 300;

    // Recording cost: the same seeded games with and without the recorder, alternating.
    constexpr int kRuns = 11;
    std::vector<double> plainRates, recordedRates;
    records::GameRecord longest;
    for (int run = 0; run < kRuns; ++run) {
        for (bool record : {false, true}) {
            SimOptions o;
            o.games = games;
            o.seed = 500u + static_cast<unsigned>(run);
            records::GameRecorder recorder;
            recorder.onHandClosed = [&](const records::GameRecord& g) {
                if (g.finished() && g.hands.size() > longest.hands.size()) longest = g;
            };
            if (record) o.recorder = &recorder;
            const double cpu0 = threadCpuSeconds();
            const SimResult r = runGames(o);
            const double cpu = threadCpuSeconds() - cpu0;
            (record ? recordedRates : plainRates).push_back(r.games / cpu);
        }
    }
    const double plain = median(plainRates), recorded = median(recordedRates);
    std::printf("zenvale-sim --human cpu, %ld half-games per run, %d runs each: %.0f half-games/s without the "
                "recorder, %.0f with it (cpu time medians): recording costs %.1f %%\n",
                games, kRuns, plain, recorded, 100.0 * (plain - recorded) / plain);

    // Loading: read and check the longest half-game's record, then replay every hand.
    const std::string text = records::writeGameRecord(longest);
    std::vector<double> loads, writes;
    std::size_t steps = 0;
    for (int i = 0; i < 200; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const records::ReadResult r = records::readGameRecord(text);
        steps = 0;
        for (int h = 0; h < static_cast<int>(r.record.hands.size()); ++h)
            steps += records::replayHand(r.record, h).steps.size();
        const auto t1 = std::chrono::steady_clock::now();
        const std::string again = records::writeGameRecord(r.record);
        const auto t2 = std::chrono::steady_clock::now();
        if (!r.ok() || again.size() != text.size()) {
            std::printf("the record did not read back whole\n");
            return 1;
        }
        loads.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        writes.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::printf("a half-game record of %zu hands (%zu bytes, %zu replay steps): load (read, check, replay every "
                "hand) median %.2f ms, worst %.2f ms; write median %.2f ms\n",
                longest.hands.size(), text.size(), steps, median(loads), *std::max_element(loads.begin(), loads.end()),
                median(writes));
    return 0;
}
