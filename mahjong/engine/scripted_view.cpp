/*
 * Plays the windows' part without drawing anything: each display call appends a short text line to
 * log_, and waitForEvents advances a clock and then answers whatever the engine has asked. Answers
 * come first from the answers_ queue, then from fixed defaults, and each one is recorded in asked_
 * and logged. When the standings OK is awaited, waitForEvents presses it through fnInfoOkClick.
 * Answering only happens once table_ is set; without it the clock still advances. countLog lets a
 * caller count logged events of one kind by their leading word.
 */
#include "scripted_view.h"

#include <stdexcept>
#include <string>

#include "progress.h"
#include "turn.h"
#include "table.h"

namespace zenvale {

namespace {
const char* windowName(WindowId w) {
    switch (w) {
        case WindowId::frmMain: return "frmMain";
        case WindowId::frmDisp: return "frmDisp";
        case WindowId::frmInfo: return "frmInfo";
        case WindowId::frmScore: return "frmScore";
        case WindowId::frmHand: return "frmHand";
    }
    return "";
}
std::string onOff(bool b) { return b ? " on" : " off"; }
}  // namespace

int ScriptedView::countLog(const std::string& prefix) const {
    int n = 0;
    // rfind(prefix, 0) == 0 is a starts-with test, so "score" matches "score 1 25000" and not
    // "info … score".
    for (const auto& line : log_) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// The order matters: the clock moves first; then an answer that is still unread, or a missing
// table, ends the call. The standings OK is handled before any question.
void ScriptedView::waitForEvents(double maxSeconds) {
    clock_.advance(maxSeconds);
    if (!table_) return;
    GameState& st = table_->st;
    if (st.iAnswer != kAnswerNone) return;
    if (infoOkAwaited(st)) {
        ++infoOkPresses_;
        log_.push_back("infook");
        fnInfoOkClick(*table_);
        return;
    }
    const bool choice = combinationQuestionOpen(st);
    // Without a yes/no or combination question there is nothing to answer. More than 100000 such
    // waits in a row while no answer is pending is treated as a hang; any answered question resets
    // the count.
    if (!st.bYesNoShown && !choice) {
        // A timed pause, no question open. An answer wait that never shows its question would
        // loop for ever: fail loudly instead.
        if (st.iAnswer == kAnswerNone && ++idleWaits_ > 100000) throw std::logic_error("the engine waits on no question");
        return;
    }
    idleWaits_ = 0;
    // A queued answer wins. With the queue empty, a combination choice takes 1 (the first row) and
    // every other question takes fallback_.
    int answer = fallback_;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else if (choice) {
        answer = 1;
    }
    asked_.push_back({st.lblRetFunction, st.lblTebanInfo, answer});
    log_.push_back("ask " + st.lblRetFunction + " " + st.lblTebanInfo + " -> " + std::to_string(answer));
    // Writing iAnswer is how the engine receives the reply; the next call then returns early until
    // the engine consumes it.
    st.iAnswer = static_cast<std::int16_t>(answer);
}

void ScriptedView::showWindow(WindowId w, bool visible) { log_.push_back(std::string("window ") + windowName(w) + onOff(visible)); }
void ScriptedView::fnDispTehai(const GameState& st, int iPlace) {
    std::string line = "tehai " + std::to_string(iPlace);
    // Face-up here means seat 1 or bEnemyOpen.
    const bool faceUp = iPlace == 1 || st.bEnemyOpen;
    line += faceUp ? " up" : " down";
    log_.push_back(line);
}
void ScriptedView::fnDispSutehai(const GameState& st, int iPlace) {
    // Logs the newest discard, so the seat's discard list must not be empty when this is called.
    log_.push_back("sutehai " + std::to_string(iPlace) + " " + st.lstSuteHai[iPlace].back().str());
}
void ScriptedView::showDora(int i, TileCode indicator) { log_.push_back("dora " + std::to_string(i) + " " + indicator.str()); }
void ScriptedView::showUraDora(int i, TileCode indicator) {
    log_.push_back("uradora " + std::to_string(i) + " " + indicator.str());
}
void ScriptedView::showScore(int iPlace, std::int32_t lScore) {
    log_.push_back("score " + std::to_string(iPlace) + " " + std::to_string(lScore));
}
void ScriptedView::showPaiRest(const std::string& text) { log_.push_back("pairest " + text); }
void ScriptedView::showPrompt(const std::string& text) { log_.push_back("prompt " + text); }
void ScriptedView::showQuestionKind(const std::string& kind) { log_.push_back("kind " + kind); }
void ScriptedView::showDekaMoji(int iPlace, const std::string& text, bool visible) {
    log_.push_back("deka " + std::to_string(iPlace) + " " + text + onOff(visible));
}
void ScriptedView::showComent(int iPlace, const std::string& text) {
    log_.push_back("coment " + std::to_string(iPlace) + " " + text);
}
void ScriptedView::showRyuKyoku(bool visible) { log_.push_back("ryukyoku" + onOff(visible)); }
void ScriptedView::showYesNo(bool visible) { log_.push_back("yesno" + onOff(visible)); }
void ScriptedView::showKanButton(bool visible) { log_.push_back("kanbutton" + onOff(visible)); }
void ScriptedView::showReachButton(bool visible) { log_.push_back("reachbutton" + onOff(visible)); }
void ScriptedView::showOkButton(bool visible) { log_.push_back("okbutton" + onOff(visible)); }
void ScriptedView::enableHandTiles(bool enabled) { log_.push_back("handtiles" + onOff(enabled)); }
void ScriptedView::showInfo(const InfoBoard& info) {
    log_.push_back("info " + info.lblBa + " " + info.lblKyoku + " " + info.lblHonba + " " + info.lblMessage);
}

}  // namespace zenvale
