// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of scoring a winning hand end to end: both passes (split, yaku or yakuman, fu, dora,
// limit and payments, points moved), without display. Each benchmark cycles through a fixed
// sample of wins of one kind; the figure to read is the median of the repetitions.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "score_scenario.h"
#include "state.h"

namespace zenvale {
namespace {

std::vector<TileCode> codes(const std::string& text) {
    std::vector<TileCode> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        if (j > i) out.push_back(TileCode::parse(text.substr(i, j - i)));
        i = j + 1;
    }
    return out;
}

WinScenario win(const std::string& hand, const std::string& tile, bool tsumo, const std::string& dora = "發") {
    WinScenario w;
    w.hand = codes(hand);
    w.win = TileCode::parse(tile);
    w.tsumo = tsumo;
    w.seat = 1;
    w.from = 3;
    w.dealer = 2;
    w.dora = codes(dora);
    return w;
}

// Wins of several shapes: standard closed and open hands, seven pairs, yakuman.
std::vector<WinScenario> sample() {
    std::vector<WinScenario> v;
    WinScenario a = win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S", true, "4P");
    a.riichi = true;
    a.ura = codes("3S");
    a.riichiSeats = {1, 3};
    a.honba = 1;
    v.push_back(a);
    WinScenario b = win("5P 6P 7P 5S 6S 7S 8M 8M 3S 4S", "2S", false);
    b.melds.push_back({codes("2M 3M 4M"), {"4(2M)"}});
    v.push_back(b);
    v.push_back(win("1M 1M 1M 2M 2M 2M 3M 3M 3M 4P 5P 6P 7S", "7S", true));
    v.push_back(win("2M 2M 3M 3M 4M 4M 5P 5P 6P 6P 7P 7P 8S", "8S", false));
    v.push_back(win("1M 1M 3P 3P 5S 5S 7S 7S 白 白 東 東 北", "北", false));
    v.push_back(win("2S 3S 4S 2S 3S 4S 6S 6S 6S 8S 8S 8S 4S", "4S", true));
    v.push_back(win("1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北", "北", false));
    WinScenario c = win("5S 5S 5S 9M", "9M", true, "1M 1P 1S 2M");
    c.melds.push_back({codes("2P 2P 2P 2P"), {"1"}});
    c.melds.push_back({codes("3M 3M 3M 3M"), {"3"}});
    c.melds.push_back({codes("7S 7S 7S 7S"), {"2"}});
    v.push_back(c);
    return v;
}

struct Prepared {
    std::unique_ptr<GameState> st;
    PerSeat<std::int32_t> scores;
    std::int16_t sticks;
};

std::vector<Prepared> prepare() {
    std::vector<Prepared> out;
    for (const WinScenario& w : sample()) {
        auto st = std::make_unique<GameState>();
        if (!buildWinState(w, *st).empty()) continue;
        Prepared p{std::move(st), {}, 0};
        p.scores = p.st->lScore;
        p.sticks = p.st->iReachStick;
        out.push_back(std::move(p));
    }
    return out;
}

void BM_ScoreWin(benchmark::State& state) {
    std::vector<Prepared> wins = prepare();
    if (wins.empty()) {
        state.SkipWithError("no win could be built");
        return;
    }
    std::size_t i = 0;
    long han = 0;
    for (auto _ : state) {
        Prepared& p = wins[i];
        p.st->lScore = p.scores;
        p.st->iReachStick = p.sticks;
        const int r = scoreWinHeadless(*p.st);
        han += r + p.st->score.lblHansuu;
        benchmark::DoNotOptimize(han);
        if (++i == wins.size()) i = 0;
    }
    state.counters["wins_in_sample"] = static_cast<double>(wins.size());
}
BENCHMARK(BM_ScoreWin)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zenvale
