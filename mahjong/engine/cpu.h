// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer seats' discard choice. A tenpai seat throws the tile it has just drawn. Otherwise
// the sorted hand is read as kinds with a level each (copies minus one, plus one per held
// neighbour of the same suit), and the ladder picks: the last isolated kind (level 0), a random
// leftover of the group search, the last pair, then the last kind of level 3, 2, 1; failing all,
// the first tile of the hand. A seat chosen strong throws what the stronger player chooses.

namespace zenvale {

struct Table;

// Steps of the choice up to the hand position (1-based slot) of the tile to throw. Sorts the
// hand (unless tenpai), rebuilds lstWork1, lstToituChk, lstChkLevel and may use the generator.
int fnSuteSelectIndex(Table& t, int iPlace);
// The computer seat's discard: the choice above, then fnSuteHai.
void fnSuteSelect(Table& t, int iPlace);

}  // namespace zenvale
