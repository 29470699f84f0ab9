// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_view.h"

#include <stdexcept>

#include "input.h"
#include "table.h"

namespace zenvale {

// The fake clock moves on at every wait, even before a table is attached. While iAnswer already
// holds an answer, nothing is done, so the engine can read it.
void HeadlessView::waitForEvents(double maxSeconds) {
    clock_.advance(maxSeconds);
    if (!table_) return;
    Table& t = *table_;
    if (t.st.iAnswer != kAnswerNone) return;
    if (infoOkAwaited(t)) {
        onInfoOk();
        fnInfoOkClick(t);
        return;
    }
    // Answering resets the idle count; only waits with no open question count towards idleLimit_.
    if (t.screen.controls.yesNo || isCombinationChoice(t.screen.table.question)) {
        idleWaits_ = 0;
        t.st.iAnswer = static_cast<std::int16_t>(answer(t));
        return;
    }
    if (++idleWaits_ > idleLimit_) noQuestion();
}

void HeadlessView::noQuestion() { throw std::logic_error("the engine waits for an answer to no question"); }

// Picks combination 1 or answers no.
int SilentView::answer(Table& t) {
    return isCombinationChoice(t.screen.table.question) ? 1 : kAnswerNo;
}

}  // namespace zenvale
