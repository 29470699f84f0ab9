// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fu of a standard hand. During the scoring run every group gets its mark (pair, sets, wait),
// which the pinfu test reads; after the yaku the count adds them to the base of 20 with the
// closed-ron or self-draw extra and rounds up to a multiple of 10. Seven pairs is a fixed 50.
// Differences from common practice: a wind triplet counts like simples, a kan twice its
// triplet, and an open hand has no minimum of 30.

#include "score_sheet.h"

namespace zenvale {

// Pair fu: 2 for the seat wind, 2 for the prevailing wind, 2 for a dragon.
void fnAtama(ScoreSheet& s);
// Concealed triplet value of a tile: 8 for a dragon or a 1 or 9, 4 otherwise (winds are 4).
int fnKoutuScore(TileCode sPai);
// Kind and fu of sets 1..4: triplet value, halved when open, doubled for a kan; 0 for a sequence.
void fnTypeChk(ScoreSheet& s);
// Wait fu (0 or 2) of the winning tile over every reading, and lblPinfu "OK" when one reading is
// two-sided. Called melds are not searched.
int fnTenpaiTypeChk(ScoreSheet& s);
// The fu count of a standard hand: trace, formula fields and the rounded fu (also returned).
int fnFuCount(ScoreSheet& s, bool bTumoAgari);
// Seven pairs: "基本点 = 50点"; returns 50.
int fnFuTiiToi(ScoreSheet& s);
// Raises fu to a multiple of 10 (whole numbers: the next multiple of 10 at or above).
int fnFuKiriage(int fu);

}  // namespace zenvale
