#include "ryukyoku.h"

#include <string>

#include "progress.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

void fnRyuKyoku(Table& t) {
    GameState& st = t.st;
    View& v = t.view;

    st.bRyuKyokuShown = true;
    v.showRyuKyoku(true);
    fnWait(t, 2);
    st.bRyuKyokuShown = false;
    v.showRyuKyoku(false);

    // Reveal the waiting computer hands; the others stay face down.
    const bool enemyOpen = st.bEnemyOpen;
    st.bEnemyOpen = true;
    for (int s = 2; s <= 4; ++s)
        if (st.lblTenpai[s] == "聴牌") v.fnDispTehai(st, s);
    st.bEnemyOpen = enemyOpen;

    int w = 0;
    for (int s = 1; s <= 4; ++s) {
        setDekaMoji(t, s, st.lblTenpai[s], true);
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

    // The deal passes when the dealer does not wait, unless nobody waits in the South.
    if (!st.bTenpai[st.iOya] && (w > 0 || st.iKyoku < 5)) ++st.iKyoku;
    ++st.iHonba;
    st.iReachStick += fnReachCount(st);

    fnDispInfo(t);

    st.bOkShown = true;
    v.showOkButton(true);
    setPrompt(t, "ＯＫボタンを押して下さい");
    setQuestionKind(t, "OK");
}

}  // namespace zenvale
