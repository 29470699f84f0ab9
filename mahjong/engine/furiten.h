// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two rules that void a declared win, judged only after it was declared: a ron while one of
// the seat's winning tiles lies among its own discards (furiten), and a win whose first scoring
// pass finds no yaku. Both cost the offender the same fixed penalty (8000, or 12000 for the
// dealer) and end the hand without a score. Also the closed-hand test of a seat.

namespace zenvale {

struct GameState;
struct Table;

// True when one of the seat's winning tiles (lstTenpaiChk) stands among its own discards of
// this hand; a seat that has not discarded is never furiten.
bool fnFuritenAgariChk(const GameState& st, int iPlace);
// Furiten penalty of the seat that declared the ron: "振り聴", payments, counters, OK.
void fnFuriten(Table& t, int iPlace);
// No-yaku penalty of the seat whose declared win has no yaku: "役なし", payments, counters, OK.
void fnYakunasi(Table& t, int iPlace);
// The seat's hand counts as closed: every meld slot is empty or was made from the own hand
// (its type text starts with the seat's own number, a closed kan).
bool fnMenzenChk(const GameState& st, int iPlace);
bool fnMenzenChk(Table& t, int iPlace);

// The penalty payments alone: change labels and points of every seat; `bOffenderOya` tells
// whether the offender is the dealer, the other seats pay as dealer (iOya) or not.
void fnPenaltyPay(GameState& st, int iPlace, bool bOffenderOya);

}  // namespace zenvale
