// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver.h"

#include "input.h"
#include "progress.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

// rightmostTile gives a 0-based index or a negative value. The index becomes the 1-based click
// position, and with no tile found, 14 is used.
int discardRightmost(const Table& t) {
    const int k = rightmostTile(t.st.lstHaiPai[1]);
    return k >= 0 ? k + 1 : 14;
}

void playHumanTurns(Table& t, const HumanDiscardPolicy& policy) {
    GameState& st = t.st;
    // Each fnSuteClick runs the engine on until it prompts for a discard again or the hand ends.
    // The loop stops as soon as the discard prompt or the hand controls are gone.
    while (!st.bKyokuEnd && t.screen.controls.handTiles && t.screen.table.question == Question::discard)
        fnSuteClick(t, policy(t));
}

void startGame(Table& t) { cmdInitialize_Click(t); }

// Which OK leads on depends on whether the score window is open.
void finishHand(Table& t) {
    if (t.screen.windows.frmScore)
        fnScoreOkClick(t);
    else
        fnOkClick(t);
}

}  // namespace zenvale
