// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every input a window passes to the engine. The windows call these and nothing else of the
// engine; what they show is the screen model (screen.h), re-read when the view is told a region
// changed (view.h). Each entry point does nothing when its control is not live (a hidden button,
// disabled tiles, no question open), so a stray click or key is harmless.
//
// The discard prompt is not a wait: fnSuteClick re-enters the engine, which plays on up to the
// human's next prompt. Every other question is a wait inside the engine (pumping events), ended by
// answerYes, answerNo or answerChoice setting iAnswer.

namespace zenvale {

struct Table;

// ---- Title window ----
// "スタート(&S)": a new game (scores, first dealer, seating, standings, first hand).
void cmdInitialize_Click(Table& t);

// ---- Table window ----
// Left button on the human's tile image iIndex (1..14), its key letter A..N, or a double click
// in the hand window: the discard of that position; a position without a tile discards the
// rightmost tile. Only while the hand tiles are enabled.
void fnSuteClick(Table& t, int iIndex);
// The riichi button "リーチ (&R)" (also R, and a right click on a tile): toggles the riichi to be
// declared with the next discard. Only while the button is shown.
void fnReachClick(Table& t);
// The kan button "カン (&Z)" (also Z): the kan from the hand, asking which one when there are
// several. Only while the button is shown.
void fnKanClick(Table& t);
// "はい (&Y)" / Y: iAnswer := 6.  "いいえ (&N)" / N: iAnswer := 7. Every wait clears iAnswer
// before it starts, so an answer given while no question is open is forgotten.
void answerYes(Table& t);
void answerNo(Table& t);
// A click on any picture of choice row `row` (0..2): iAnswer := row + 1. While a combination is
// asked that is the combination of the row; during a ron, pon, chi or kan question the offered
// tile is picture 4 of row 0, and its answer 1 is not yes, so the call is declined. Rows that
// show no picture take no clicks.
void answerChoice(Table& t, int row);
// The keys 1, 2, 3 while a combination is asked ("チ組", "カ組"): the combination of row 0, 1, 2
// when that row is shown. At any other time they do nothing.
void chooseCombinationByKey(Table& t, int row);
// The table's OK "OK" after an exhaustive draw or a penalty: the next hand, or the final standings.
void fnOkClick(Table& t);
// Enter on the table window: the OK when shown; else during the discard prompt the rightmost
// tile; else yes to a win or ron question, no to any other question.
void pressEnter(Table& t);
// Abandoning the game ("タイトルに戻る(&T)" and "終了(&X)" after their confirmation): the question
// waited on is answered no, the hand stops, pending events run. Nothing is paid or recorded.
void abandonGame(Table& t);
// "タイトルに戻る(&T)": abandonGame, then the title window shows and the table, hand and score
// windows hide.
void returnToTitle(Table& t);

// ---- Score window ----
// Its OK (after a win): the next hand, or the final standings.
void fnScoreOkClick(Table& t);

// ---- Standings window ----
// Its OK, and Enter while the OK is shown: the dealt hand starts (the table and hand windows
// show), or after the final standings the title window returns.
void fnInfoOkClick(Table& t);
// True while the standings window's OK is the answer the engine waits for (a hand is dealt).
bool infoOkAwaited(const Table& t);

}  // namespace zenvale
