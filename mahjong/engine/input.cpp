// SPDX-License-Identifier: GPL-3.0-or-later
#include "input.h"

#include <algorithm>

#include "screen_update.h"
#include "table.h"

namespace zenvale {

void answerYes(Table& t) { t.st.iAnswer = kAnswerYes; }

void answerNo(Table& t) { t.st.iAnswer = kAnswerNo; }

// Rows 0..2 give answers 1..3. A row out of range, or one whose pictures are all hidden, leaves
// iAnswer unchanged.
void answerChoice(Table& t, int row) {
    if (row < 0 || row > 2) return;
    const auto& pictures = t.screen.choices.rows[static_cast<std::size_t>(row)];
    if (std::none_of(pictures.begin(), pictures.end(), [](const TilePicture& p) { return p.shown(); })) return;
    t.st.iAnswer = static_cast<std::int16_t>(row + 1);
}

void chooseCombinationByKey(Table& t, int row) {
    // A key choice counts only while a combination question is open.
    if (isCombinationChoice(t.screen.table.question)) answerChoice(t, row);
}

void pressEnter(Table& t) {
    const Screen& sc = t.screen;
    // An open OK button takes Enter first. Otherwise a discard question throws slot 15, a ron or
    // tsumo question answers yes, any other open question answers no, and no question does
    // nothing.
    if (sc.controls.ok) {
        fnOkClick(t);
        return;
    }
    switch (sc.table.question) {
        case Question::discard: fnSuteClick(t, 15); return;
        case Question::none: return;
        case Question::tsumo:
        case Question::ron: answerYes(t); return;
        default: answerNo(t); return;
    }
}

void abandonGame(Table& t) {
    if (t.recorder) t.recorder->gameAbandoned(t.st);
    // Answering no and ending the hand lets an open question return; fnWhoRon checks bKyokuEnd
    // right after asking.
    t.st.iAnswer = kAnswerNo;
    t.st.bKyokuEnd = true;
    t.st.bAbandoned = true;
    t.view.pumpEvents();
}

void returnToTitle(Table& t) {
    abandonGame(t);
    showWindow(t, WindowId::frmMain, true);
    showWindow(t, WindowId::frmDisp, false);
    showWindow(t, WindowId::frmHand, false);
    showWindow(t, WindowId::frmScore, false);
}

bool infoOkAwaited(const Table& t) {
    const Screen& sc = t.screen;
    // True only while the info window is shown with its OK button and the half-game has not ended.
    return sc.windows.frmInfo && sc.info.bOkShown && !t.st.bHanchanEnd;
}

}  // namespace zenvale
