/*
 * Answers the engine's open question whenever a wait ends, after advancing the fake clock: it
 * presses the standings OK if that is awaited, and otherwise writes the answer into iAnswer, with
 * a combination question held to 1..3.
 */
#include "silent_view.h"

#include "progress.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

void SilentView::answerOpenQuestion(int answer) {
    if (!table_) return;
    GameState& st = table_->st;
    // An answer already given is never overwritten.
    if (st.iAnswer != kAnswerNone) return;
    if (infoOkAwaited(st)) {
        fnInfoOkClick(*table_);
        return;
    }
    if (combinationQuestionOpen(st) && (answer < 1 || answer > 3)) answer = 1;
    st.iAnswer = static_cast<std::int16_t>(answer);
}

void SilentView::waitForEvents(double maxSeconds) {
    clock_.advance(maxSeconds);
    answerOpenQuestion(kAnswerNo);
}

}  // namespace zenvale
