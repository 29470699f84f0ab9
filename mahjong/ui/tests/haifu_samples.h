// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kept half-games made as the game makes them: seeded half-games on the engine with the recorder
// attached (the engine's computer seats, the simulator's human), written into a folder as the
// game names them; and the places in them where something happens (a call, a kan, a riichi, a
// win, a draw, a penalty).

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "agari_main.h"
#include "driver.h"
#include "furiten.h"
#include "game_record_json.h"
#include "game_recorder.h"
#include "game_start.h"
#include "haifu_game.h"
#include "input.h"
#include "sim_view.h"
#include "table.h"

namespace zenvale::testing {

// A half-game played to its end, or given up (as タイトルに戻る does) once `handsBeforeGivingUp`
// hands are over.
inline records::GameRecord playRecordedGame(std::uint32_t seed, bool randomHuman,
                                            int handsBeforeGivingUp = 0) {
    FakeClock clock;
    const auto human = randomHuman ? sim::makeRandomHuman(seed * 2654435761u + 1) : sim::makeCpuHuman();
    sim::Counts counts;
    sim::SimView view(clock, *human, counts);
    MtRandom rnd;
    Table t(view, rnd, clock);
    t.plug = defaultPlugs();
    t.plug.fnAgariMain = fnAgariMain;
    t.plug.fnMenzenChk = fnMenzenChk;
    fnLoadIni(t);
    rnd.seed(seed);
    records::GameRecorder recorder({"Zenvale 0.20", "2026-12-13 09:41"});
    t.recorder = &recorder;
    startGame(t);
    for (int hands = 1;; ++hands) {
        while (!t.st.bKyokuEnd) human->play(t);
        if (t.st.bHanchanEnd) break;
        if (hands == handsBeforeGivingUp) {
            abandonGame(t);
            break;
        }
        finishHand(t);
    }
    return recorder.record();
}

// Writes a record into `folder` under a start-time name; returns the path.
inline QString keep(records::GameRecord g, const QDir& folder, const QString& startTime) {
    const QString path = folder.filePath(startTime + QStringLiteral(".json"));
    // The title's time follows the name, as the game writes both from its start time.
    const QDateTime start = QDateTime::fromString(startTime, QStringLiteral("yyyyMMdd-HHmmss"));
    if (start.isValid() && g.title.size() >= 2)
        g.title[1] = start.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    records::writeGameRecordFile(g, std::filesystem::path(path.toStdString()));
    return path;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// A place in a record: the hand and the step.
struct Place {
    int hand = -1;
    int step = -1;
};

// The first step of the game for which `wanted` holds.
inline std::optional<Place> findStep(const haifu::OpenedGame& g,
                                     const std::function<bool(const records::Step&)>& wanted) {
    for (int h = 0; h < g.handCount(); ++h)
        for (int s = 0; s < g.stepCount(h); ++s)
            if (wanted(g.state(h, s).last)) return Place{h, s};
    return std::nullopt;
}

// The first of seeded games (seeds from `firstSeed` on) with such a step, as a record and place.
struct Found {
    records::GameRecord record;
    Place place;
};
inline std::optional<Found> findInGames(bool randomHuman,
                                        const std::function<bool(const records::Step&)>& wanted,
                                        std::uint32_t firstSeed = 1, int games = 40) {
    for (std::uint32_t seed = firstSeed; seed < firstSeed + static_cast<std::uint32_t>(games); ++seed) {
        records::GameRecord g = playRecordedGame(seed, randomHuman);
        const haifu::OpenedGame opened = haifu::walkRecord(g, std::nullopt);
        if (const auto at = findStep(opened, wanted)) return Found{std::move(g), *at};
    }
    return std::nullopt;
}

}  // namespace zenvale::testing
