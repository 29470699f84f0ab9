// SPDX-License-Identifier: GPL-3.0-or-later
#include "ryukyoku.h"

#include <string>

#include "progress.h"
#include "screen_update.h"
#include "table.h"
#include "texts.h"
#include "turn.h"

namespace zenvale {

void fnRyuKyoku(Table& t) {
    GameState& st = t.st;

    showRyuKyoku(t, true);
    fnWait(t, 2);
    showRyuKyoku(t, false);
    if (st.bAbandoned) return;  // given up during the banner: nothing is paid or counted

    // Reveal the waiting computer hands; the others stay face down.
    for (int s = 2; s <= 4; ++s)
        if (st.bTenpai[s]) revealHand(t, s);

    int w = 0;
    for (int s = 1; s <= 4; ++s) {
        setDekaMoji(t, s, st.bTenpai[s] ? text::kTenpai : text::kNoten, true);
        w += st.bTenpai[s] ? 1 : 0;
    }

    // Tenpai payments: 3000 shared by the waiting seats, paid by the others.
    if (w == 0 || w == 4) {
        for (int s = 1; s <= 4; ++s) st.lblPlusMinus[s].clear();
    } else {
        const int gain = 3000 / w, loss = 3000 / (4 - w);
        for (int s = 1; s <= 4; ++s) {
            if (st.bTenpai[s]) {
                st.lblPlusMinus[s] = pointChangeText(gain);
                st.lScore[s] += gain;
            } else {
                st.lblPlusMinus[s] = pointChangeText(-loss);
                st.lScore[s] -= loss;
            }
        }
    }

    if (t.recorder) t.recorder->exhaustiveDraw(st);

    // The deal passes when the dealer does not wait, unless nobody waits in the South.
    if (!st.bTenpai[st.iOya] && (w > 0 || st.iKyoku < 5)) ++st.iKyoku;
    ++st.iHonba;
    st.iReachStick += fnReachCount(st);

    fnDispInfo(t);

    showOkButton(t, true);
    setPrompt(t, text::kPressOk, Question::ok);
}

}  // namespace zenvale
