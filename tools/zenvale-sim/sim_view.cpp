#include "sim_view.h"

#include "invariants.h"
#include "progress.h"
#include "turn.h"
#include "score_sheet.h"
#include "table.h"

namespace zenvale::sim {

void SimView::waitForEvents(double maxSeconds) {
    clock_.advance(maxSeconds);
    if (!table_) return;
    GameState& st = table_->st;
    if (st.iAnswer != kAnswerNone) return;
    if (infoOkAwaited(st)) {
        fnInfoOkClick(*table_);
        return;
    }
    if (st.bYesNoShown || combinationQuestionOpen(st)) {
        idleWaits_ = 0;
        st.iAnswer = static_cast<std::int16_t>(human_.answer(*table_));
        return;
    }
    // A timed pause passes by itself; an answer awaited with no question open never would.
    if (++idleWaits_ > 1000000) throw Breach("the engine waits for an answer to no question");
}

void SimView::fnDispSutehai(const GameState& st, int /*iPlace*/) {
    const std::string breach = checkTiles(st);
    if (!breach.empty()) throw Breach("after a discard: " + breach);
}

void SimView::resetTable(const GameState& st) {
    ++counts_.hands;
    const std::string breach = checkPoints(st);
    if (!breach.empty()) throw Breach(breach);
}

void SimView::showRyuKyoku(bool visible) {
    if (visible) ++counts_.draws;
}

void SimView::showDekaMoji(int /*iPlace*/, const std::string& text, bool visible) {
    if (!visible) return;
    if (text == "振り聴") ++counts_.penalties["furiten"];
    if (text == "役なし") ++counts_.penalties["no_yaku"];
}

void SimView::showScoreSheet(const ScoreSheet& sheet) {
    const GameState& st = table_->st;
    const int winner = st.iTurnPlace;
    ++(st.bTumoAgari ? counts_.tsumo : counts_.ron)[winner];
    for (int i = 0; i < sheet.iYakuDispCount && i < ScoreSheet::kCellCapacity; ++i)
        ++counts_.yaku[std::string(sheet.yakuCells[i].name)];
}

}  // namespace zenvale::sim
