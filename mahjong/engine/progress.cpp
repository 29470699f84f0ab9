// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include <array>
#include <cmath>
#include <string>

#include "game_start.h"
#include "input.h"
#include "screen_update.h"
#include "seating.h"
#include "table.h"
#include "texts.h"
#include "wall.h"

namespace zenvale {

namespace {

// Steps shared by the OK of the table window and of the score window.
void okAfterHand(Table& t) {
    // Hiding and reshowing the standings window refreshes it. Its OK is shown again only at game
    // end, so fnInfoOkClick can lead back to the main window; between hands the OK stays hidden
    // while the next hand is prepared.
    GameState& st = t.st;
    showWindow(t, WindowId::frmInfo, false);
    t.screen.info.bOkShown = st.bHanchanEnd;
    showInfo(t);
    showWindow(t, WindowId::frmInfo, true);
    // Game over: the table, hand and score windows close and no new hand is set up.
    if (st.bHanchanEnd) {
        showWindow(t, WindowId::frmDisp, false);
        showWindow(t, WindowId::frmHand, false);
        showWindow(t, WindowId::frmScore, false);
        return;
    }
    // The next hand is initialised before the score window closes and the deal starts.
    setBusyCursor(t, true);
    fnInitialize(t);
    showWindow(t, WindowId::frmScore, false);
    fnHaipaiStart(t);
}

}  // namespace

void fnDispInfo(Table& t) {
    GameState& st = t.st;
    InfoBoard& info = t.screen.info;
    // iKyoku counts hands from 1 (East 1..4, South 5..8), so 9 means the deal has passed on from
    // South 4.
    if (st.iKyoku >= 9) {
        fnHanchanEnd(t);
        return;
    }
    // Any score below zero ends the game; a score of exactly zero does not.
    for (int s = 1; s <= 4; ++s)
        if (st.lScore[s] < 0) {
            fnHanchanEnd(t);
            return;
        }
    // Rows are filled by seat first, with the dealer mark on the dealer of the coming hand.
    const int nextOya = dealerOfHand(st);
    for (int s = 1; s <= 4; ++s) {
        info.hidden[s].lblScore = std::to_string(st.lScore[s]);
        info.hidden[s].lblOya = s == nextOya ? text::kDealerMark : "";
        info.hidden[s].lblPlusMinus = st.lblPlusMinus[s];
    }
    // Shown row j takes the seat j-1 places after the starting dealer, so the standings keep the
    // starting seating order.
    for (int j = 1; j <= 4; ++j) info.shown[j] = info.hidden[wrapSeat(st.iStartOya + j - 1)];
    info.lblBa = roundName(st);
    info.lblKyoku = std::to_string(handNumber(st)) + text::kHandSuffix;
    info.lblHonba = honbaLabel(st);
    showInfo(t);
}

void fnHanchanEnd(Table& t) {
    GameState& st = t.st;
    InfoBoard& info = t.screen.info;
    st.bHanchanEnd = true;
    // Every finished game counts, however its last hand ended, together with its placing.
    countUp(st.iTotalHanchan);
    info.lblBa = text::kResults;
    info.lblKyoku.clear();
    info.lblHonba = text::kGameOver;

    // The names are sorted along with the scores to fill the placing rows, then restored below so
    // sPlayerName stays indexed by seat.
    const PerSeat<std::string> names = st.sPlayerName;
    // Which seat stands at each position; the human's placing is counted by seat, so a player
    // who took an opponent's name is still counted once.
    std::array<int, 5> seatAt = {0, 1, 2, 3, 4};
    // Exchange sort, highest score first. Equal scores are never swapped. seatAt follows every
    // swap, so position i knows its seat.
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (st.lScore[i] < st.lScore[j]) {
                std::swap(st.lScore[i], st.lScore[j]);
                std::swap(st.sPlayerName[i], st.sPlayerName[j]);
                std::swap(seatAt[i], seatAt[j]);
            }

    // c counts the seats tied for top, and they split 20000 equally. Example: two tied seats get
    // 10000 each; with three, lround(6666.67) gives 6667 each.
    int c = 0;
    for (int i = 1; i <= 4; ++i) c += st.lScore[i] == st.lScore[1] ? 1 : 0;
    const auto bonus = static_cast<std::int32_t>(std::lround(20000.0 / c));
    for (int i = 1; i <= c; ++i) st.lScore[i] += bonus;

    // Dense ranking: tied scores share a placing and the next lower score gets the next number.
    // Example: 40000, 30000, 30000, 20000 place 1, 2, 2, 3.
    int r = 1;
    int finalScores[5] = {}, placings[5] = {};  // by seat
    for (int i = 1; i <= 4; ++i) {
        finalScores[seatAt[i]] = st.lScore[i];
        placings[seatAt[i]] = r;
        // Only seat 1's placing is counted, whatever name it plays under.
        if (seatAt[i] == 1) countUp(st.iRankCount[r]);
        InfoRow& row = info.shown[i];
        // On the final board the dealer-mark column shows the placing.
        row.lblOya = std::to_string(r);
        row.lblName = st.sPlayerName[i];
        row.lblScore = std::to_string(st.lScore[i]);
        // The plus-minus column shows each final score against 30000.
        row.lblPlusMinus = pointChangeText(static_cast<long>(st.lScore[i]) - 30000);
        if (i < 4 && st.lScore[i] != st.lScore[i + 1]) ++r;
    }
    st.sPlayerName = names;
    if (t.recorder) t.recorder->gameEnded(st, finalScores, placings, bonus);
    info.lblMessage = text::kPressInfoOk;
    info.bOkShown = true;
    showInfo(t);
}

// Ignored after the game was abandoned or while the table's OK control is not shown; the button is
// hidden before the hand moves on.
void fnOkClick(Table& t) {
    if (t.st.bAbandoned || !t.screen.controls.ok) return;
    showOkButton(t, false);
    okAfterHand(t);
}

// Ignored unless the score window is open; unlike the table OK, no button is hidden first.
void fnScoreOkClick(Table& t) {
    if (t.st.bAbandoned || !t.screen.windows.frmScore) return;
    okAfterHand(t);
}

void fnInfoOkClick(Table& t) {
    GameState& st = t.st;
    InfoBoard& info = t.screen.info;
    // Ignored unless the standings window is open with its OK shown, which okAfterHand allows only
    // at game end.
    if (st.bAbandoned || !t.screen.windows.frmInfo || !info.bOkShown) return;
    if (st.bHanchanEnd) {
        showWindow(t, WindowId::frmMain, true);
    } else {
        // Between hands, the hand and table windows reopen for the new hand and the standings OK
        // is withdrawn behind a please-wait message.
        st.iAnswer = kAnswerYes;
        showWindow(t, WindowId::frmHand, true);
        fnReadPai(t);
        setHandCaption(t);
        showWindow(t, WindowId::frmDisp, true);
        info.lblMessage = text::kPleaseWait;
        info.bOkShown = false;
    }
    // The standings window closes on both paths.
    showWindow(t, WindowId::frmInfo, false);
}

}  // namespace zenvale
