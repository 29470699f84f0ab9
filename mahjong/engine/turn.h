#pragma once
// The turn cycle: draws, discards and the offers of each discard, the computer seats back to
// back, the human's discard awaited by returning to the caller (the window's event loop, or a
// test driver) after the prompt "打牌して下さい".

#include <string>

#include "tile.h"

namespace zenvale {

struct GameState;
struct Table;

void fnFromOya(Table& t);
void fnComputerLoop(Table& t);
void fnCPUWork(Table& t);
void fnTumo(Table& t, int iPlace);
void fnHumanTumo(Table& t);
void fnSuteHai(Table& t, int iPlace, int iSuteIndex);
void fnHumanSuteHai(Table& t, int iPlace);
// The human's discard of hand position iIndex (1-based); a position without a tile discards
// the rightmost tile.
void fnSuteClick(Table& t, int iIndex);
// Prompt for the human's discard: the hand window re-reads the hand, "打牌して下さい", "打牌".
void fnPleaseDapai(Table& t);

// Waits about n seconds while pumping events: from the clock rounded to a whole second, so
// the pause lasts n +- 0.5 seconds.
void fnWait(Table& t, double n);

// Pumps events until iAnswer is set (or the hand was ended meanwhile). The caller sets
// iAnswer := 0 and shows the question first.
void waitForAnswer(Table& t);
// Asks the human a yes/no question: prompt text, question kind; true on yes (6).
bool askYesNo(Table& t, const std::string& prompt, const std::string& kind);
// Asks the human to pick one of `count` shown combinations (question kind "チ組" or "カ組"; the
// caller has shown them). Yes and no are ignored: only a shown combination answers. Returns
// the choice 1..count, or 0 when the hand ended during the question.
int askCombination(Table& t, const std::string& kind, int count);
// True while the question open is the choice of a chi or kan combination.
bool combinationQuestionOpen(const GameState& st);
// When the table window is hidden: waits for the OK of the standings window.
void waitForInfoOk(Table& t);

// Prompt line and question kind, written to the state and shown.
void setPrompt(Table& t, const std::string& text);
void setQuestionKind(Table& t, const std::string& kind);
// Big caption of a seat.
void setDekaMoji(Table& t, int iPlace, const std::string& text, bool visible);

}  // namespace zenvale
