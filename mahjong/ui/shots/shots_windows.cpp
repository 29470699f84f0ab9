// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots_windows.h"

#include <QApplication>

#include "../tests/window_samples.h"
#include "frmHand.h"
#include "frmInfo.h"
#include "frmScore.h"
#include "frmVer.h"
#include "engine_texts.h"
#include "shots_language.h"

using namespace zenvale;

namespace {

// The samples' human is あなた ("you"); in English pictures, a name typed in English.
InfoBoard named(InfoBoard board) {
    // The name is replaced only in English runs; Japanese pictures keep あなた.
    for (InfoRow& row : board.shown)
        if (shots::inEnglish() && row.lblName == "あなた") row.lblName = shots::playerName();
    // The board is taken by value, so the sample itself is unchanged.
    return board;
}

bool shootStandings(const std::function<bool(QWidget*, const QString&)>& save) {
    frmInfo info;
    // The board is synced before show, so the first picture already shows it.
    info.sync(named(samples::betweenHands()));
    info.show();
    bool ok = save(&info, QStringLiteral("zenvale-standings"));
    // The same window is reused; the second sync replaces what the first showed.
    info.sync(named(samples::endOfGame()));
    ok &= save(&info, QStringLiteral("zenvale-standings-end"));
    return ok;
}

bool shootScores(const std::function<bool(QWidget*, const QString&)>& save) {
    // Each entry pairs a picture name with the win it shows.
    const struct {
        const char* name;
        WinScenario win;
    } wins[] = {{"zenvale-score-pinfu-tsumo", samples::selfDrawnPinfu()},
                {"zenvale-score-closed-ron", samples::closedRon()},
                {"zenvale-score-seven-pairs", samples::sevenPairs()},
                {"zenvale-score-yakuman", samples::thirteenOrphans()},
                {"zenvale-score-sanbaiman", samples::sanbaiman()}};
    frmScore score;
    score.show();
    bool ok = true;
    // One score window is reused: each sheet replaces the previous one before it is saved.
    for (const auto& w : wins) {
        score.showSheet(samples::scored(w.win));
        // With &=, a failed save is remembered but the remaining sheets are still taken.
        ok &= save(&score, QString::fromLatin1(w.name));
    }
    return ok;
}

bool shootVersion(const std::function<bool(QWidget*, const QString&)>& save) {
    frmVer ver;
    ver.show();
    return save(&ver, QStringLiteral("zenvale-version"));
}

// The hand after a draw, three tiles dragged out of the row: one up and left, one over another,
// the drawn tile to the far right.
bool shootHand(const std::function<bool(QWidget*, const QString&)>& save) {
    frmHand hand;
    // Fourteen tiles: thirteen and the drawn 8S at the end.
    const auto tiles = samples::tilesOf("1M 2M 3M 5P 6P 7P 2S 3S 4S 6S 7S 9M 9M 8S");
    hand.handSource = [&tiles] {
        HandList h;
        for (TileCode c : tiles) h.push_back(c);
        return h;
    };
    // The pieces are translated one by one and joined with one and three spaces.
    hand.setWindowTitle(shownText("東場  2局") + QStringLiteral(" ") + shownText("1本場") + QStringLiteral("   ") +
                        shownText("南家"));
    hand.show();
    hand.fnHandPaiRiPai();
    hand.fnDropPai(3, 1400, 120, 0, 0);
    hand.fnDropPai(11, 4460, 700, 180, 200);
    hand.fnDropPai(13, 5400, 300, 0, 0);
    return save(&hand, QStringLiteral("zenvale-hand"));
}

}  // namespace

bool shootWindowsAroundTheTable(const std::function<bool(QWidget*, const QString&)>& save) {
    // Every group runs even after a failure, since &= still calls its right side; the result is
    // true only if all succeeded.
    bool ok = shootStandings(save);
    ok &= shootScores(save);
    ok &= shootVersion(save);
    ok &= shootHand(save);
    return ok;
}
