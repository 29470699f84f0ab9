// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the hand tests: four-sets test, tenpai lists, call lists, and one whole headless
// hand. Each benchmark cycles through a fixed sample of hands so no single shape dominates.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "agari.h"
#include "quiet_plugs.h"
#include "calls_list.h"
#include "driver.h"
#include "game_start.h"
#include "headless_view.h"
#include "sort.h"
#include "table.h"
#include "tenpai.h"

namespace zenvale {
namespace {

constexpr int kSample = 256;

// A shuffled set of 136 tiles.
std::vector<TileCode> shuffledWall(std::mt19937& gen) {
    std::vector<TileCode> w;
    for (int p = 1; p <= 34; ++p)
        for (int c = 0; c < 4; ++c) w.push_back(TileCode::fromPos(p));
    std::shuffle(w.begin(), w.end(), gen);
    return w;
}

HandSlots sortedSlots(const std::vector<TileCode>& v) {
    HandSlots h{};
    for (size_t i = 0; i < v.size() && i < 14; ++i) h[i + 1] = v[i];
    sortSlots(h);
    return h;
}

// Random closed hands of n tiles.
std::vector<HandSlots> randomHands(int n, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<HandSlots> out;
    while (static_cast<int>(out.size()) < kSample) {
        auto w = shuffledWall(gen);
        out.push_back(sortedSlots(std::vector<TileCode>(w.begin(), w.begin() + n)));
    }
    return out;
}

// Winning 14-tile hands (pair and four sets) and 13-tile tenpai hands (one tile taken out).
std::vector<HandSlots> builtHands(bool complete, unsigned seed) {
    std::mt19937 gen(seed);
    auto rnd = [&gen](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    std::vector<HandSlots> out;
    while (static_cast<int>(out.size()) < kSample) {
        std::vector<TileCode> v;
        std::array<int, 35> copies{};
        auto add = [&](TileCode t) { v.push_back(t); ++copies[t.pos()]; };
        const TileCode pair = TileCode::fromPos(1 + rnd(34));
        add(pair);
        add(pair);
        for (int k = 0; k < 4; ++k) {
            if (rnd(3) == 0) {
                const TileCode x = TileCode::fromPos(1 + rnd(34));
                add(x), add(x), add(x);
            } else {
                const int suit = 1 + rnd(3), n = 1 + rnd(7);
                for (int d = 0; d < 3; ++d) add(TileCode::suited(suit, n + d));
            }
        }
        bool legal = true;
        for (int c : copies) legal &= c <= 4;
        if (!legal) continue;
        if (!complete) v.erase(v.begin() + rnd(14));
        HandSlots h = sortedSlots(v);
        if (complete ? !fnAgariChk(h) : false) continue;
        if (!complete) {
            WaitList w;
            tenpaiWaits(h, h[13], w);
            if (w.empty()) continue;
        }
        out.push_back(h);
    }
    return out;
}

void BM_AgariChk_Winning(benchmark::State& state) {
    const auto hands = builtHands(true, 1);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fnAgariChk(hands[i++ % kSample]));
    }
}
BENCHMARK(BM_AgariChk_Winning)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_AgariChk_Random(benchmark::State& state) {
    const auto hands = randomHands(14, 2);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fnAgariChk(hands[i++ % kSample]));
    }
}
BENCHMARK(BM_AgariChk_Random)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_TenpaiWaits_Tenpai(benchmark::State& state) {
    const auto hands = builtHands(false, 3);
    WaitList out;
    size_t i = 0;
    for (auto _ : state) {
        const HandSlots& h = hands[i++ % kSample];
        tenpaiWaits(h, h[13], out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_TenpaiWaits_Tenpai)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_TenpaiWaits_Random(benchmark::State& state) {
    const auto hands = randomHands(13, 4);
    WaitList out;
    size_t i = 0;
    for (auto _ : state) {
        const HandSlots& h = hands[i++ % kSample];
        tenpaiWaits(h, h[13], out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_TenpaiWaits_Random)->Repetitions(5)->DisplayAggregatesOnly(true);

// The procedure the turn cycle runs: on the seat's slots, with its list, labels and flag.
void BM_FnTenpaiChk_Table(benchmark::State& state) {
    const auto hands = builtHands(false, 5);
    FakeClock clock;
    SilentView view(clock);
    ConstantRandom rnd;
    Table t(view, rnd, clock);
    size_t i = 0;
    for (auto _ : state) {
        const HandSlots& h = hands[i++ % kSample];
        t.st.sTehai[2] = h;
        t.st.lstHaiPai[2].clear();
        for (int k = 1; k <= 13; ++k) t.st.lstHaiPai[2].push_back(h[k]);
        fnTenpaiChk(t, 2);
        benchmark::DoNotOptimize(t.st.bTenpai[2]);
    }
}
BENCHMARK(BM_FnTenpaiChk_Table)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_CallLists(benchmark::State& state) {
    const auto hands = randomHands(13, 6);
    CallList pon, kan, chi, work1;
    size_t i = 0;
    for (auto _ : state) {
        const HandSlots& h = hands[i++ % kSample];
        nakeruPaiKan(h, kan);
        nakeruPaiPon(h, pon);
        nakeruPaiTii(h, work1, chi);
        benchmark::DoNotOptimize(chi);
    }
}
BENCHMARK(BM_CallLists)->Repetitions(5)->DisplayAggregatesOnly(true);

// One whole hand from the deal to its end, with the quiet plugs (nobody calls) and the
// human discarding each drawn tile.
void BM_HeadlessHand(benchmark::State& state) {
    FakeClock clock;
    SilentView view(clock);
    MtRandom rnd(2024);
    Table t(view, rnd, clock);
    t.plug = quietPlugs();
    fnLoadIni(t);
    rnd.seed(2024);
    startGame(t);
    for (auto _ : state) {
        playHumanTurns(t);
        if (t.st.bHanchanEnd) {
            state.PauseTiming();
            startGame(t);
            state.ResumeTiming();
            continue;
        }
        finishHand(t);
    }
}
BENCHMARK(BM_HeadlessHand)->Repetitions(5)->DisplayAggregatesOnly(true);

// Whole half-games with the procedures a game runs with; the human discards what he draws and
// declines every question.
void BM_HalfGame(benchmark::State& state) {
    FakeClock clock;
    SilentView view(clock);
    MtRandom rnd(99);
    Table t(view, rnd, clock);
    fnLoadIni(t);
    rnd.seed(99);
    long hands = 0;
    for (auto _ : state) {
        startGame(t);
        while (!t.st.bHanchanEnd) {
            playHumanTurns(t);
            ++hands;
            if (!t.st.bHanchanEnd) finishHand(t);
        }
    }
    state.counters["hands_per_game"] = benchmark::Counter(static_cast<double>(hands) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HalfGame)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace zenvale
