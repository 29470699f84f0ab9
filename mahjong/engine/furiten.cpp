// SPDX-License-Identifier: GPL-3.0-or-later
#include "furiten.h"

#include <string>

#include "progress.h"
#include "score_split.h"
#include "screen_update.h"
#include "state.h"
#include "table.h"
#include "texts.h"
#include "turn.h"

namespace zenvale {

namespace {

// The steps common to both penalties; `bOya` is the offender's dealer test of the caller.
void penalty(Table& t, int iPlace, const std::string& word, bool bOya, PenaltyKind kind) {
    GameState& st = t.st;
    // Only the offender's big caption shows the word; every other seat's caption is cleared and
    // hidden.
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat == iPlace)
            setDekaMoji(t, seat, word, true);
        else
            setDekaMoji(t, seat, std::string(), false);
    }
    // A dealer offence moves the hand counter on and resets the honba count to zero.
    if (bOya) {
        ++st.iKyoku;
        st.iHonba = 0;
    }
    fnPenaltyPay(st, iPlace, bOya);
    if (t.recorder) t.recorder->penaltyPaid(st, iPlace, kind);
    // The riichi sticks counted by fnReachCount join the pot before the counters are shown.
    st.iReachStick = static_cast<std::int16_t>(st.iReachStick + fnReachCount(st));
    fnDispInfo(t);
    showOkButton(t, true);
    setPrompt(t, text::kPressOk, Question::ok);
}

}  // namespace

bool fnFuritenAgariChk(const GameState& st, int iPlace) {
    // Seats out of 1..4 and seats without discards are never furiten.
    if (iPlace < 1 || iPlace > 4 || st.lstSuteHai[iPlace].empty()) return false;
    for (TileCode w : st.lstTenpaiChk[iPlace])
        if (st.lstSuteHai[iPlace].contains(w)) return true;
    return false;
}

void fnPenaltyPay(GameState& st, int iPlace, bool bOffenderOya) {
    for (int seat = 1; seat <= 4; ++seat) {
        std::int32_t change;
        // For example, a non-dealer offender with seat 2 as dealer pays 8000: seat 2 gets 4000 and
        // the other two seats 2000 each. A dealer offender pays 12000, 4000 to each seat; either
        // way the changes sum to zero.
        if (seat == iPlace)
            change = bOffenderOya ? -12000 : -8000;
        else if (bOffenderOya)
            change = 4000;
        else
            change = seat == st.iOya ? 4000 : 2000;
        st.lScore[seat] += change;
        st.lblPlusMinus[seat] = pointChangeText(change);
    }
}

void fnFuriten(Table& t, int iPlace) {
    penalty(t, iPlace, text::kFuriten, iPlace == t.st.iOya, PenaltyKind::furiten);
}

void fnYakunasi(Table& t, int iPlace) {
    // The dealer test here reads the score sheet's seat wind, so the offender counts as dealer
    // when that wind is Ton.
    penalty(t, iPlace, text::kNoYaku, t.st.score.sJiKaze == tiles::Ton, PenaltyKind::noYaku);
}

bool fnMenzenChk(const GameState& st, int iPlace) {
    for (int k = 1; k <= 4; ++k) {
        if (st.lstNaki[k][iPlace].empty()) continue;
        // The seat read from the first entry of the meld's type text must be the seat itself; any
        // other seat number means the meld was called.
        if (nakiTypeSeat(st.lstNakiType[k][iPlace][0]) != iPlace) return false;
    }
    return true;
}

bool fnMenzenChk(Table& t, int iPlace) { return fnMenzenChk(t.st, iPlace); }

}  // namespace zenvale
