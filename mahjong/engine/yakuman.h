// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yakuman, tested before any ordinary yaku. Each that holds counts once, takes a grid cell
// showing "役満" and is recorded for the human; several in one hand are shown and paid as one.

#include "score_sheet.h"

namespace zenvale {

struct GameState;

bool fnTyuuRenPouTouChk(const ScoreSheet& s);
bool fnDaiSuuSiiChk(const ScoreSheet& s);
bool fnSyouSuuSiiChk(const ScoreSheet& s);
bool fnSuuAnkouChk(const ScoreSheet& s);
bool fnSuuKantuChk(const ScoreSheet& s);
bool fnDaiSangenChk(const ScoreSheet& s);
// First-turn condition: the winner (iTurnPlace) has not discarded and nobody has a first meld.
bool fnTenTiRenHouChk(const GameState& st);
bool fnIsGreenPai(TileCode sPai);
bool fnRyuuIiSouChk(const ScoreSheet& s);
bool fnTinRoutouChk(const ScoreSheet& s);
bool fnTuisoChk(const ScoreSheet& s);

// Tests 50..55 (not for seven pairs), then 56..62, in this order; returns the yakuman count
// (also kept in iYakumanCount).
int fnYakumanChk(GameState& st, ScoreSheet& s);

}  // namespace zenvale
