#include "driver.h"

#include "game_start.h"
#include "progress.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

int discardRightmost(const Table& t) {
    const HandList& hand = t.st.lstHaiPai[1];
    for (int k = 13; k >= 0; --k)
        if (hand[k].isTile()) return k + 1;
    return 14;
}

void playHumanTurns(Table& t, const HumanDiscardPolicy& policy) {
    GameState& st = t.st;
    while (!st.bKyokuEnd && st.bHandTilesEnabled && st.lblRetFunction == "打牌") fnSuteClick(t, policy(t));
}

void startGame(Table& t) { cmdInitialize_Click(t); }

void finishHand(Table& t) {
    if (t.st.windows.frmScore)
        fnScoreOkClick(t);
    else
        fnDispOkClick(t);
}

}  // namespace zenvale
