// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Han, limits and payments: the second scoring pass. It turns the rounded fu and the han into
// the amounts each loser pays, writes them to the score sheet and moves the points with honba
// and riichi sticks. 4 han 30 fu and 3 han 60 fu are already a limit hand; there is no level
// above "３倍満貫" for ordinary yaku.

#include <cstdint>

#include "score_sheet.h"

namespace zenvale {

struct GameState;

// True when the hand is paid as a limit hand.
bool fnUpManganChk(int iTotalKiriage, int iHansuu);
// Limit amounts by han; the dealer column when bOya.
void fnManganWork(ScoreSheet& s, int iTotalKiriage, int iHansuu, bool bOya, bool bTumoAgari);
// Amounts from the base points fu x 2^(han+2).
void fnNotManganWork(ScoreSheet& s, int iTotalKiriage, int iHansuu, bool bOya, bool bTumoAgari);
// Yakuman amounts: 32000, or 48000 for the dealer.
void fnyakumanWork(ScoreSheet& s, bool bOya);
// Rounds an amount up to a multiple of 100.
std::int16_t fnKuriage100(std::int32_t iScore);

// The whole second pass on the state's score sheet: count, amounts, points and change labels.
void fnCalcMain2(GameState& st);
// Moving the points: sticks of this hand into the pool, then the winner's gain with honba and
// sticks and each payer's share with honba; change labels of every seat.
void fnScoreMove(GameState& st);

}  // namespace zenvale
