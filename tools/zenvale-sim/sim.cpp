// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "agari_main.h"
#include "driver.h"
#include "furiten.h"
#include "game_record_json.h"
#include "game_recorder.h"
#include "game_start.h"
#include "invariants.h"
#include "table.h"

namespace zenvale::sim {

namespace {

// Seat of the player named in a final row.
int seatNamed(const GameState& st, const std::string& name) {
    // Returns the first seat with that name. An unknown name is a breach rather than a result
    // booked to no seat.
    for (int s = 1; s <= 4; ++s)
        if (st.sPlayerName[s] == name) return s;
    throw Breach("final row names an unknown player \"" + name + "\"");
}

// A called meld: anything but a closed kan (whose type names the own seat).
bool hasCalled(const GameState& st, int seat) {
    // A meld counts only when its first type entry names a seat other than this one. Empty entries
    // do not count, and neither do closed kans, which name the own seat.
    for (int k = 1; k <= 4; ++k) {
        const TextList& type = st.lstNakiType[k][seat];
        if (!st.lstNaki[k][seat].empty() && !type[0].empty() && type[0][0] - '0' != seat) return true;
    }
    return false;
}

// At the end of a hand: who had declared riichi and who had called.
void countRiichiAndCalls(const GameState& st, Counts& counts) {
    // Each seat adds at most one riichi and one call per hand, however many melds it called.
    for (int s = 1; s <= 4; ++s) {
        counts.riichis[s] += st.bReach[s] ? 1 : 0;
        counts.calls[s] += hasCalled(st, s) ? 1 : 0;
    }
}

// Plays one half-game from its start to the final standings.
void playGame(Table& t, HumanPlayer& human, SimResult& r) {
    // The engine returns here only when seat 1's discard is awaited or the hand has ended;
    // anything else is a breach. Each hand end is checked and counted before finishHand moves on,
    // so the last hand is counted too before the loop stops.
    GameState& st = t.st;
    startGame(t);
    for (;;) {
        while (!st.bKyokuEnd) {
            if (!t.screen.controls.handTiles || t.screen.table.question != Question::discard)
                throw Breach("the hand stopped with no discard awaited and no end");
            human.play(t);
        }
        const std::string kinds = checkTileKinds(st);
        if (!kinds.empty()) throw Breach("at the end of a hand: " + kinds);
        countRiichiAndCalls(st, r.counts);
        if (st.bHanchanEnd) break;
        finishHand(t);
        if (st.bHanchanEnd) break;  // cannot happen: the end is decided with the last hand
    }
    const InfoBoard& info = t.screen.info;
    const std::string breach = checkPlacings(st, info);
    if (!breach.empty()) throw Breach(breach);
    // Rows come in placing order. Each row's name maps back to its seat; the placing is read from
    // lblOya and the points from lblScore.
    for (int i = 1; i <= 4; ++i) {
        const int seat = seatNamed(st, info.shown[i].lblName);
        ++r.placings[seat][std::atoi(info.shown[i].lblOya.c_str())];
        r.pointsSum[seat] += std::atof(info.shown[i].lblScore.c_str());
    }
}

// Figures of the seats of one strength together: average placing, wins, deal-ins, riichi and
// calls per hand and seat, average final points.
nlohmann::ordered_json strengthFigures(const SimResult& r, const PerSeat<bool>& seats) {
    // Rates divide by seat-hands: 1000 hands, three seats of this strength and 450 wins give 450 /
    // 3000 = 0.15. The placing averages over every game result of these seats. Example: four
    // firsts, three seconds, two thirds and a fourth give 20 / 10 = 2.0.
    nlohmann::ordered_json j;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    long placed = 0, placeSum = 0, wins = 0, dealIns = 0, riichis = 0, calls = 0;
    double points = 0;
    int n = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!seats[s]) continue;
        list.push_back(s);
        ++n;
        for (int p = 1; p <= 4; ++p) {
            placed += r.placings[s][p];
            placeSum += p * r.placings[s][p];
        }
        wins += r.counts.tsumo[s] + r.counts.ron[s];
        dealIns += r.counts.dealIns[s];
        riichis += r.counts.riichis[s];
        calls += r.counts.calls[s];
        points += r.pointsSum[s];
    }
    const double seatHands = static_cast<double>(r.counts.hands) * n;
    auto rate = [&](long events) { return seatHands > 0 ? std::round(events / seatHands * 10000.0) / 10000.0 : 0.0; };
    j["seats"] = list;
    j["placing"] = placed > 0 ? std::round(1000.0 * placeSum / placed) / 1000.0 : 0.0;
    j["win_rate"] = rate(wins);
    j["deal_in_rate"] = rate(dealIns);
    j["riichi_rate"] = rate(riichis);
    j["call_rate"] = rate(calls);
    j["average_points"] = placed > 0 ? std::round(points / placed * 10.0) / 10.0 : 0.0;
    return j;
}

nlohmann::ordered_json byStrength(const SimOptions& options, const SimResult& r) {
    PerSeat<bool> standard{};
    for (int s = 1; s <= 4; ++s) standard[s] = !options.strong[s];
    nlohmann::ordered_json j;
    // The standard block is left out when all four seats are strong.
    if (standard[1] || standard[2] || standard[3] || standard[4]) j["standard"] = strengthFigures(r, standard);
    j["strong"] = strengthFigures(r, options.strong);
    return j;
}

}  // namespace

SimResult runGames(const SimOptions& options) {
    SimResult r;
    FakeClock clock;
    // A strong seat 1 overrides --human. The random player's seed comes from the engine seed by an
    // unsigned, wrapping multiply plus one, so it does not reuse the engine's own seed.
    std::unique_ptr<HumanPlayer> human = options.strong[1]                 ? makeStrongHuman()
                                         : options.human == HumanKind::Cpu ? makeCpuHuman()
                                                                           : makeRandomHuman(options.seed * 2654435761u + 1);
    SimView view(clock, *human, r.counts);
    MtRandom rnd;
    // One table serves every half-game; playGame restarts it through startGame.
    Table t(view, rnd, clock);
    t.plug = defaultPlugs();
    t.plug.fnAgariMain = fnAgariMain;
    t.plug.fnMenzenChk = fnMenzenChk;
    fnLoadIni(t);
    // Seat 1 is not set here; it is played through the human object.
    for (int s = 2; s <= 4; ++s) t.st.strength[s] = options.strong[s] ? Strength::strong : Strength::standard;
    rnd.seed(options.seed);  // after the start-up seeding from the clock: runs are reproducible

    // The records: one file per half-game, written when the game ends. A failed write is kept
    // for the caller to report once; the games play on.
    records::GameRecorder logger;
    long gameNo = 0;
    // Runs at each closed hand but writes only once the record is finished. gameNo is captured by
    // reference, so seed 7 and game 12 give sim-7-000012.json. Only the first failure is kept.
    logger.onHandClosed = [&](const records::GameRecord& g) {
        if (!g.finished()) return;
        char name[64];
        std::snprintf(name, sizeof name, "sim-%u-%06ld.json", options.seed, gameNo);
        const std::string problem = records::writeGameRecordFile(g, std::filesystem::path(options.logFolder) / name);
        if (problem.empty())
            ++r.logsWritten;
        else if (r.logError.empty())
            r.logError = problem;
    };
    // With stronger seats the records note each seat's strength (the human's seat, when not
    // strong, stays empty).
    if (options.anyStrong())
        logger.setStrength({"", options.strong[1] ? "strong" : "", options.strong[2] ? "strong" : "standard",
                            options.strong[3] ? "strong" : "standard", options.strong[4] ? "strong" : "standard"});
    // A recorder given in the options takes precedence; the folder logger then writes nothing.
    if (options.recorder)
        t.recorder = options.recorder;
    else if (!options.logFolder.empty())
        t.recorder = &logger;

    // Wall time covers the games only. The engine itself runs on the fake clock.
    const auto start = std::chrono::steady_clock::now();
    for (long g = 0; g < options.games; ++g) {
        gameNo = g + 1;
        // The title is set before each game, so each record names its own game number.
        logger.setTitle({options.program, "zenvale-sim --seed " + std::to_string(options.seed) + " game " +
                                              std::to_string(gameNo)});
        playGame(t, *human, r);
        ++r.games;
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

std::string toJson(const SimOptions& options, const SimResult& r) {
    using nlohmann::ordered_json;
    auto seats = [](const auto& a) {
        ordered_json j = ordered_json::array();
        for (int s = 1; s <= 4; ++s) j.push_back(a[s]);
        return j;
    };
    ordered_json j;
    j["games"] = r.games;
    j["hands"] = r.counts.hands;
    // Rounded to the millisecond. This is the one figure that differs between otherwise identical
    // runs.
    j["seconds"] = std::round(r.seconds * 1000.0) / 1000.0;
    // This reads the --human option even when a strong seat 1 played.
    j["human"] = options.human == HumanKind::Cpu ? "cpu" : "random";
    j["seed"] = options.seed;
    j["tsumo"] = seats(r.counts.tsumo);
    j["ron"] = seats(r.counts.ron);
    j["draws"] = r.counts.draws;
    ordered_json penalties = ordered_json::object();
    // furiten and no_yaku are inserted first, so they always appear (zero when none occurred) and
    // stay ahead of the other kinds in the ordered output.
    penalties["furiten"] = 0;
    penalties["no_yaku"] = 0;
    for (const auto& [kind, n] : r.counts.penalties) penalties[kind] = n;
    j["penalties"] = penalties;
    ordered_json yaku = ordered_json::object();
    for (const auto& [name, n] : r.counts.yaku) yaku[name] = n;
    j["yaku"] = yaku;
    ordered_json placings = ordered_json::array();
    for (int s = 1; s <= 4; ++s) {
        ordered_json row = ordered_json::array();
        for (int p = 1; p <= 4; ++p) row.push_back(r.placings[s][p]);
        placings.push_back(row);
    }
    j["placings"] = placings;
    ordered_json average = ordered_json::array();
    // Average final points per seat over all games, rounded to one decimal.
    for (int s = 1; s <= 4; ++s) average.push_back(r.games > 0 ? std::round(r.pointsSum[s] / r.games * 10.0) / 10.0 : 0.0);
    j["average_points"] = average;
    if (options.anyStrong()) j["by_strength"] = byStrength(options, r);
    return j.dump();
}

}  // namespace zenvale::sim
