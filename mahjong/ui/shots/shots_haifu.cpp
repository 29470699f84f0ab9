// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots_haifu.h"

#include <QApplication>
#include <QTemporaryDir>
#include <set>

#include "../tests/haifu_samples.h"
#include "frmHaifu.h"
#include "frmScore.h"

using namespace zenvale;

namespace {

// How much of what the middle-of-a-hand picture should show a step has: melds claimed from
// each side (left, across, right) and a riichi.
int richness(const records::TableState& state) {
    // Relative directions 1, 2 and 3; a set, so several melds from one side count once.
    std::set<int> sides;
    bool riichi = false;
    for (int r = 0; r < 4; ++r) {
        const records::SeatState& seat = state.seats[static_cast<std::size_t>(r)];
        riichi |= seat.riichi;
        // (m.from - r + 4) % 4 turns the owner into a direction: seat 0 with a meld from seat 3
        // gives 3. Melds whose from is the owner's own seat are skipped.
        for (const records::Meld& m : seat.melds)
            if (m.from != r) sides.insert((m.from - r + 4) % 4);
    }
    // Three sides and a riichi give 3×2 + 1 = 7, the highest score. An ended state loses 10 (at
    // most 7 − 10 = −3), so any state still in play, scoring 0 or more, is preferred.
    return static_cast<int>(sides.size()) * 2 + (riichi ? 1 : 0) - (state.ended ? 10 : 0);
}

struct Best {
    // −100 is below the lowest possible score of −10, so the first step examined always becomes
    // the best.
    int score = -100;
    records::GameRecord record;
    testing::Place place;
};

}  // namespace

bool shootRecordWindow(const std::function<bool(QWidget*, const QString&)>& save) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    Best best;
    std::optional<testing::Found> win, draw;
    // The search stops early once 7, the highest score, is reached; otherwise it tries 30 seeds.
    for (std::uint32_t seed = 1; seed <= 30 && best.score < 7; ++seed) {
        records::GameRecord g = testing::playRecordedGame(seed, false);
        const haifu::OpenedGame opened = haifu::walkRecord(g, std::nullopt);
        for (int h = 0; h < opened.handCount(); ++h)
            for (int s = 0; s < opened.stepCount(h); ++s) {
                const records::TableState& state = opened.state(h, s);
                const int score = richness(state);
                // The comparison is strict, so among equal scores the earliest step is kept.
                if (score > best.score) best = {score, g, {h, s}};
                // Only a winning step qualifies, and only if its hand's first win has a score
                // sheet with at least one yaku.
                const bool sheet = state.last.kind == records::StepKind::win &&
                                   !opened.record.hands[h].result.wins.empty() &&
                                   opened.record.hands[h].result.wins.front().sheet &&
                                   !opened.record.hands[h].result.wins.front().sheet->yaku.empty();
                // Only a win whose step has from different from seat is used, and only the first
                // one found.
                if (!win && sheet && state.last.from != state.last.seat) win = testing::Found{g, {h, s}};
                if (!draw && state.last.kind == records::StepKind::exhaustiveDraw)
                    draw = testing::Found{g, {h, s}};
            }
    }
    // The base names given here are the ones showAt opens again further down.
    testing::keep(best.record, folder, QStringLiteral("20261213-094112"));
    testing::keep(testing::playRecordedGame(3, false, 2), folder, QStringLiteral("20261213-101530"));
    // Its JSON text is cut off, so the list also holds a file that cannot be read. reportProblem
    // is emptied below so any complaint about it is ignored.
    testing::writeFile(folder.filePath(QStringLiteral("20261213-110000.json")),
                       R"({"title":["Zenvale 0.20"],"log":[[)");
    if (win) testing::keep(win->record, folder, QStringLiteral("20261212-203000"));
    if (draw) testing::keep(draw->record, folder, QStringLiteral("20261212-180500"));

    frmHaifu w;
    w.reportProblem = [](const QString&) {};
    w.openFrom(nullptr, folder.path());
    // The list picture is taken before any file is opened.
    bool ok = save(&w, QStringLiteral("zenvale-haifu-list"));

    // Jumps to the hand and then steps forward one at a time from where the jump leaves it, until
    // the wanted step is reached.
    const auto showAt = [&](const QString& start, const testing::Place& at) {
        w.openFile(folder.filePath(start + QStringLiteral(".json")));
        w.jumpToHand(at.hand);
        while (w.step() < at.step) w.stepForward();
    };
    showAt(QStringLiteral("20261213-094112"), best.place);
    ok &= save(&w, QStringLiteral("zenvale-haifu-hand"));
    if (win) {
        showAt(QStringLiteral("20261212-203000"), win->place);
        ok &= save(&w, QStringLiteral("zenvale-haifu-win"));
        // The score sheet window is saved right after the winning step is shown in the record
        // window.
        ok &= save(w.scoreWindow(), QStringLiteral("zenvale-haifu-win-sheet"));
    }
    if (draw) {
        showAt(QStringLiteral("20261212-180500"), draw->place);
        ok &= save(&w, QStringLiteral("zenvale-haifu-draw"));
    }
    w.close();
    // Every save must have succeeded, and a win and a draw must both have been found. If either is
    // missing, its pictures were skipped and the result is false.
    return ok && win && draw;
}
