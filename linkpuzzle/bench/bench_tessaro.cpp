// SPDX-License-Identifier: GPL-3.0-or-later
// bench_tessaro: speed of Tessaro's path search and hint search, and — when xvfb-run and the
// program are at hand — the program's start time, peak memory and idle CPU (at 1x and 2x) under
// Xvfb.
// Prints figures; it never fails on time.
//
//   bench_tessaro [google benchmark flags] [--no-window]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "deal.h"
#include "link_search.h"
#include "moves.h"

// Every allocation of the process is counted, so a benchmark can show that a search makes none.
// The replacement pair allocates with malloc and frees with free, which GCC cannot see match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> gAllocations{0};
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tessaro {
namespace {

// The first linkable pair of a board, and a pair of one kind that does not link.
struct Pairs {
    int linkFirst = -1, linkSecond = -1, deadFirst = -1, deadSecond = -1;
};

Pairs pairsOf(const Board& dealt) {
    Pairs p;
    Board b = dealt;
    b.bHintSearch = true;
    for (int i = kFirstTileCell; i <= kLastTileCell; ++i) {
        for (int j = i + 1; j <= kLastTileCell; ++j) {
            if (!isTile(b.iBoard[i]) || b.iBoard[i] != b.iBoard[j]) continue;
            b.iFirstIndex = static_cast<std::int16_t>(i);
            const bool links = fnLinkCheckMain(b, j) != 0;
            if (links && p.linkFirst < 0) p = {i, j, p.deadFirst, p.deadSecond};
            // An unlinkable pair whose first tile is open walks the most.
            if (!links && b.bNeed[i] && p.deadFirst < 0) {
                p.deadFirst = i;
                p.deadSecond = j;
            }
        }
    }
    return p;
}

void searchPair(benchmark::State& state, bool linkable) {
    Board b = dealBoard(1);
    const Pairs p = pairsOf(b);
    b.bHintSearch = true;  // the pair stays, so every iteration searches the same board
    b.iFirstIndex = static_cast<std::int16_t>(linkable ? p.linkFirst : p.deadFirst);
    const int second = linkable ? p.linkSecond : p.deadSecond;
    const long before = gAllocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(fnLinkCheckMain(b, second));
    state.counters["allocations"] = static_cast<double>(gAllocations.load() - before);
}

void BM_LinkCheckMain_LinkablePair(benchmark::State& state) { searchPair(state, true); }
void BM_LinkCheckMain_SameKindNoLink(benchmark::State& state) { searchPair(state, false); }

void BM_Hint_FreshDeal(benchmark::State& state) {
    Board b = dealBoard(1);
    b.bHintSearch = true;
    for (auto _ : state) benchmark::DoNotOptimize(fnPick(b));
}

// Plays games by always taking the hint's pair until no pair links; keeps the stuck board that
// makes the hint search do the most full searches (open pairs of one kind).
Board hardestStuckBoard(int games, int* tilesLeft, int* sameKindOpenPairs) {
    Board worst;
    int worstPairs = -1;
    for (int gameNo = 1; gameNo <= games; ++gameNo) {
        Board b = dealBoard(gameNo);
        for (;;) {
            b.bHintSearch = true;
            if (!fnPick(b)) break;
            b.bHintSearch = false;
            fnLinkCheckMain(b, fnGetIndexCode(b.linkPath.end.x, b.linkPath.end.y));
        }
        int pairs = 0;
        for (int i = kFirstTileCell; i <= kLastTileCell; ++i)
            for (int j = i + 1; j <= kLastTileCell; ++j)
                pairs += b.bNeed[i] && b.bNeed[j] && isTile(b.iBoard[i]) && b.iBoard[i] == b.iBoard[j];
        if (b.tileCount() > 0 && pairs > worstPairs) {
            worstPairs = pairs;
            worst = b;
        }
    }
    *tilesLeft = worst.tileCount();
    *sameKindOpenPairs = worstPairs;
    return worst;
}

void BM_Hint_StuckBoard(benchmark::State& state) {
    static int tiles = 0, pairs = 0;
    static const Board stuck = hardestStuckBoard(300, &tiles, &pairs);
    Board b = stuck;
    b.bHintSearch = true;
    bool found = false;
    for (auto _ : state) benchmark::DoNotOptimize(found = fnPick(b));
    state.counters["tiles_left"] = tiles;
    state.counters["same_kind_open_pairs"] = pairs;
    state.counters["found"] = found;
}

BENCHMARK(BM_LinkCheckMain_LinkablePair)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LinkCheckMain_SameKindNoLink)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Hint_FreshDeal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Hint_StuckBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

std::string run(const std::string& command) {
    std::string out;
    if (FILE* f = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, f)) out += buf;
        pclose(f);
    }
    return out;
}

std::string besideMe(const char* argv0, const char* name) {
    std::string self = argv0;
    char resolved[4096];
    const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (n > 0) self.assign(resolved, static_cast<std::size_t>(n));
    const auto slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/" + name;
}

// Start time, memory and idle CPU of the real program under Xvfb, at 1x and 2x. The program runs
// with folders of its own for settings and best scores, so the player's are left alone.
void measureWindow(const char* argv0) {
    const std::string program = besideMe(argv0, "tessaro");
    if (access(program.c_str(), X_OK) != 0 || system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        std::printf("window figures skipped: needs %s and xvfb-run\n", program.c_str());
        return;
    }
    char home[] = "/tmp/bench_tessaro.XXXXXX";
    if (!mkdtemp(home)) {
        std::printf("window figures skipped: no temporary folder\n");
        return;
    }
    const std::string h = home;
    const std::string env = "XDG_CONFIG_HOME=" + h + "/config XDG_DATA_HOME=" + h + "/data ";
    const std::string xvfb = "xvfb-run -a -s '-screen 0 1920x1200x24' ";
    std::printf("\n== tessaro under Xvfb (1920x1200, %s ...)\n", program.c_str());
    std::vector<double> starts;
    double rss = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string out = run(env + "QT_SCALE_FACTOR=1 " + xvfb + program + " --quit-after-show 2>/dev/null");
        double s = 0, m = 0;
        if (const char* p = std::strstr(out.c_str(), "start to window shown: ")) s = std::atof(p + 23);
        if (const char* p = std::strstr(out.c_str(), "peak RSS: ")) m = std::atof(p + 10);
        if (s > 0) starts.push_back(s);
        rss = std::max(rss, m);
    }
    if (!starts.empty()) {
        std::sort(starts.begin(), starts.end());
        std::printf("start to window shown (process start to first paint), %zu runs: median %.3f s, min %.3f s, max %.3f s\n",
                    starts.size(), starts[starts.size() / 2], starts.front(), starts.back());
        std::printf("peak RSS at the first paint: %.1f MB\n", rss);
    }
    for (const char* scale : {"1", "2"}) {
        std::printf("-- at %sx\n", scale);
        const std::string idle =
            run(env + "QT_SCALE_FACTOR=" + scale + " " + xvfb + program + " --measure-idle=20 2>/dev/null");
        std::printf("%s", idle.empty() ? "idle measurement gave no output\n" : idle.c_str());
    }
    run("rm -rf '" + h + "'");
}

}  // namespace
}  // namespace tessaro

int main(int argc, char** argv) {
    bool window = true;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-window") == 0) window = false;
        else args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (window) tessaro::measureWindow(argv[0]);
    return 0;
}
