// SPDX-License-Identifier: GPL-3.0-or-later
#include "agari_main.h"

#include "dora.h"
#include "furiten.h"
#include "payment.h"
#include "progress.h"
#include "score_run.h"
#include "screen_update.h"
#include "seating.h"
#include "sort.h"
#include "state.h"
#include "table.h"
#include "turn.h"
#include "wall.h"

namespace zenvale {

// Example: dealer seat 2 wins with honba 1, so honba becomes 2 and iKyoku stays; if seat 3 wins,
// iKyoku rises and honba drops to 0.
void moveCountersAfterWin(GameState& st, int iPlace) {
    if (iPlace != st.iOya) {
        ++st.iKyoku;
        st.iHonba = 0;
    } else {
        ++st.iHonba;
    }
}

void fnAgariSheetFill(GameState& st, int iPlace, TileCode sSutehai) {
    ScoreSheet& s = st.score;
    // A seat not in riichi gets an empty reach label.
    s.lblReach = st.bReach[iPlace] ? std::string(sheet::kReach) : std::string();
    fnDoraBaseMake(s, st);

    s.lblBa = roundName(st);
    s.sBaKaze = roundWind(st);
    s.lblHouse = houseLabel(st, iPlace);
    s.sJiKaze = seatWind(st, iPlace);
    if (st.bTumoAgari) {
        s.lblFurikomi = sheet::kTumo;
    } else {
        const int from = st.iFromPlace;
        // A from-seat outside 1..4 leaves the parentheses empty.
        s.lblFurikomi = "ロン(" + (from >= 1 && from <= 4 ? houseLabel(st, from) : std::string()) + ")";
    }

    s.lstHaiPai.clear();
    for (TileCode c : st.lstHaiPai[iPlace]) s.lstHaiPai.push_back(c);
    // Only a ron appends the winning discard; on a self-draw the seat's list is used as it stands.
    if (!st.bTumoAgari) s.lstHaiPai.push_back(sSutehai);
    // Sorting comes after the append, so the winning tile lands among the others.
    fnAgariRiPai(s.lstHaiPai);
    s.lblAgariHai = sSutehai;

    for (int k = 1; k <= 4; ++k) {
        s.lstNaki[k] = st.lstNaki[k][iPlace];
        s.lstNakiType[k] = st.lstNakiType[k][iPlace];
    }
}

void fnAgariMain(Table& t, int iPlace, TileCode sSutehai) {
    GameState& st = t.st;
    // An out-of-range winner is ignored before any state changes.
    if (iPlace < 1 || iPlace > 4) return;
    st.iTurnPlace = static_cast<std::int16_t>(iPlace);

    if (iPlace != 1) revealHand(t, iPlace);  // a computer winner's hand is shown face up

    // Only a ron can be furiten; that path returns before the score window is touched or any
    // counter moves.
    if (!st.bTumoAgari && fnFuritenAgariChk(st, iPlace)) {
        fnFuriten(t, iPlace);
        return;
    }

    showWindow(t, WindowId::frmScore, false);
    if (st.bReach[iPlace]) fnDispUraDora(t);
    fnAgariSheetFill(st, iPlace, sSutehai);

    // A zero from the first pass means no yaku, and the penalty path returns without moving the
    // counters.
    if (fnCalcMain1(t) == 0) {
        fnYakunasi(t, iPlace);
        return;
    }
    fnCalcMain2(st);
    if (t.recorder) t.recorder->handWon(st, iPlace, st.bTumoAgari ? iPlace : st.iFromPlace);

    // The counters move only after both passes and the recorder call, so those see the hand that
    // was just won.
    moveCountersAfterWin(st, iPlace);
    fnDispInfo(t);

    fnWait(t, 1);
    // Checked after the wait because the hand can be given up during it.
    if (st.bAbandoned) return;  // given up during the pause: no score window, no next hand
    showScoreSheet(t);
    showWindow(t, WindowId::frmScore, true);
}

}  // namespace zenvale
