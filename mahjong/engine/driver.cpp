/*
 * Drives a game from outside the window. It starts the game, plays the human's discards through a
 * supplied policy, offers a default policy that throws the rightmost tile, and closes the finished
 * hand with whichever OK button belongs to the open window.
 */
#include "driver.h"

#include "input.h"
#include "progress.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

// Returns the 1-based slot of the rightmost tile among list entries 0..13, or 14 when none of them
// is a tile.
int discardRightmost(const Table& t) {
    const HandList& hand = t.st.lstHaiPai[1];
    for (int k = 13; k >= 0; --k)
        if (hand[k].isTile()) return k + 1;
    return 14;
}

// Keeps discarding only while the hand goes on, the hand tiles are enabled and the open question
// is a discard.
void playHumanTurns(Table& t, const HumanDiscardPolicy& policy) {
    GameState& st = t.st;
    while (!st.bKyokuEnd && t.screen.controls.handTiles && t.screen.table.question == Question::discard)
        fnSuteClick(t, policy(t));
}

void startGame(Table& t) { cmdInitialize_Click(t); }

void finishHand(Table& t) {
    if (t.screen.windows.frmScore)
        fnScoreOkClick(t);
    else
        fnOkClick(t);
}

}  // namespace zenvale
