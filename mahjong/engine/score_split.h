// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The split of a winning hand into one pair and four sets, as the score window does it: a greedy
// search over the sorted concealed tiles whose first reading found is the one scored (three
// triplets stay triplets, a hand that is also seven pairs is read as sets), then the melds
// appended as they were called, the special hands recognised, and the set that a ron completed
// marked open.

#include "score_sheet.h"

namespace zenvale {

// Fresh scratch copy of lstHaiPai (up to its first empty entry); pair and sets emptied.
void fnPaiBaseCopy(ScoreSheet& s);
// Takes one set from the front of lstHaiPaiTemp into the first empty set slot: a triplet when
// the first three tiles are equal, else a sequence starting with the first tile.
bool fnAgariCheckWork(ScoreSheet& s);
// Pair and sets of the concealed tiles; true when they cover all of them. On failure the pair
// and sets keep what the last attempt left.
bool fnAgariChk(ScoreSheet& s);
// Kind of a set from its tiles: "刻子" when the first two are equal, "順子" otherwise, empty
// for an empty slot.
std::string_view setKind(const TileList<4>& kumi);
// Appends the melds, recognises seven pairs and thirteen orphans, derives the kinds and marks
// the set a ron completed. `iWinner` is the winner's seat.
void fnNakiCopy(ScoreSheet& s, int iWinner, bool bTumoAgari);
// The sheet's closed-hand test: "門前" and true when no meld at all (a concealed kan counts).
bool fnMenzenChk(ScoreSheet& s);
// lstHaiPaiTemp := concealed tiles followed by the tiles of melds 1..4.
void fnAllPaiTempCopy(ScoreSheet& s);

// The seat number at the start of a meld type text ("4(3M)" gives 4); 0 when there is none.
int nakiTypeSeat(const std::string& sType);

}  // namespace zenvale
