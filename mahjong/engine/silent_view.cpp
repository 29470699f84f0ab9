#include "silent_view.h"

#include "progress.h"
#include "table.h"

namespace zenvale {

void SilentView::answerOpenQuestion(int answer) {
    if (!table_) return;
    GameState& st = table_->st;
    if (st.iAnswer != kAnswerNone) return;
    if (st.windows.frmInfo && st.info.bOkShown && !st.bHanchanEnd) {
        fnInfoOkClick(*table_);
        return;
    }
    const bool choice = st.lblRetFunction == "チ組" || st.lblRetFunction == "カ組";
    if (choice && (answer < 1 || answer > 3)) answer = 1;
    st.iAnswer = static_cast<std::int16_t>(answer);
}

void SilentView::waitForEvents(double maxSeconds) {
    clock_.advance(maxSeconds);
    answerOpenQuestion(kAnswerNo);
}

}  // namespace zenvale
