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
    for (int s = 1; s <= 4; ++s)
        if (st.sPlayerName[s] == name) return s;
    throw Breach("final row names an unknown player \"" + name + "\"");
}

// Plays one half-game from its start to the final standings.
void playGame(Table& t, HumanPlayer& human, SimResult& r) {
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
        if (st.bHanchanEnd) break;
        finishHand(t);
        if (st.bHanchanEnd) break;  // cannot happen: the end is decided with the last hand
    }
    const InfoBoard& info = t.screen.info;
    const std::string breach = checkPlacings(st, info);
    if (!breach.empty()) throw Breach(breach);
    for (int i = 1; i <= 4; ++i) {
        const int seat = seatNamed(st, info.shown[i].lblName);
        ++r.placings[seat][std::atoi(info.shown[i].lblOya.c_str())];
        r.pointsSum[seat] += std::atof(info.shown[i].lblScore.c_str());
    }
}

}  // namespace

SimResult runGames(const SimOptions& options) {
    SimResult r;
    FakeClock clock;
    std::unique_ptr<HumanPlayer> human =
        options.human == HumanKind::Cpu ? makeCpuHuman() : makeRandomHuman(options.seed * 2654435761u + 1);
    SimView view(clock, *human, r.counts);
    MtRandom rnd;
    Table t(view, rnd, clock);
    t.plug = defaultPlugs();
    t.plug.fnAgariMain = fnAgariMain;
    t.plug.fnMenzenChk = fnMenzenChk;
    fnLoadIni(t);
    rnd.seed(options.seed);  // after the start-up seeding from the clock: runs are reproducible

    // The records: one file per half-game, written when the game ends. A failed write is kept
    // for the caller to report once; the games play on.
    records::GameRecorder logger;
    long gameNo = 0;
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
    if (options.recorder)
        t.recorder = options.recorder;
    else if (!options.logFolder.empty())
        t.recorder = &logger;

    const auto start = std::chrono::steady_clock::now();
    for (long g = 0; g < options.games; ++g) {
        gameNo = g + 1;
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
    j["seconds"] = std::round(r.seconds * 1000.0) / 1000.0;
    j["human"] = options.human == HumanKind::Cpu ? "cpu" : "random";
    j["seed"] = options.seed;
    j["tsumo"] = seats(r.counts.tsumo);
    j["ron"] = seats(r.counts.ron);
    j["draws"] = r.counts.draws;
    ordered_json penalties = ordered_json::object();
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
    for (int s = 1; s <= 4; ++s) average.push_back(r.games > 0 ? std::round(r.pointsSum[s] / r.games * 10.0) / 10.0 : 0.0);
    j["average_points"] = average;
    return j.dump();
}

}  // namespace zenvale::sim
