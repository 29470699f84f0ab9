// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turn cycle: draws, discards and the offers of each discard, the computer seats back to
// back, the human's discard awaited by returning to the caller (the window's event loop, or a
// test driver) after the prompt "打牌して下さい".

#include <string>

#include "lists.h"
#include "screen.h"
#include "tile.h"

namespace zenvale {

struct GameState;
struct Table;

void fnFromOya(Table& t);
void fnComputerLoop(Table& t);
void fnCPUWork(Table& t);
void fnTumo(Table& t, int iPlace);
void fnHumanTumo(Table& t);
// The discard of hand position iSuteIndex (1-based) of a seat; a position without a tile throws
// the rightmost tile. The hand is re-sorted and redrawn, the discard shown.
void fnSuteHai(Table& t, int iPlace, int iSuteIndex);
void fnHumanSuteHai(Table& t, int iPlace);
// Position 0..13 of the rightmost tile of a hand (after a draw, the drawn tile); -1 for none.
int rightmostTile(const HandList& hand);
// Prompt for the human's discard: the hand window re-reads the hand, "打牌して下さい", "打牌".
void fnPleaseDapai(Table& t);

// Waits about n seconds while pumping events: from the clock rounded to a whole second, so
// the pause lasts n +- 0.5 seconds.
void fnWait(Table& t, double n);

// Pumps events until iAnswer is set (or the hand was ended meanwhile). The caller sets
// iAnswer := 0 and shows the question first.
void waitForAnswer(Table& t);
// Asks the human a yes/no question: prompt text, question kind; true on yes (6).
bool askYesNo(Table& t, const std::string& prompt, Question question);
// Asks the human to pick one of `count` shown combinations (Question::chiChoice or kanChoice; the
// caller has shown them). Yes and no are ignored: only a shown combination answers. Returns
// the choice 1..count, or 0 when the hand ended during the question.
int askCombination(Table& t, Question question, int count);
// When the table window is hidden: waits for the OK of the standings window.
void waitForInfoOk(Table& t);

}  // namespace zenvale
