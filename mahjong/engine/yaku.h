// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ordinary yaku. Each test reads the score sheet after the split, the fu marks and the
// closed-hand test; `lstHaiPaiTemp` then holds all tiles of the hand (concealed and melds).
// The rules differ from common practice: pinfu has no closed-hand condition, three consecutive
// triplets only look at neighbouring set slots, value triplets are counted per triplet.

#include "score_sheet.h"

namespace zenvale {

struct GameState;

// A terminal or honour.
bool fnYaoTyuuPai(TileCode sPai);

bool fnPinfuChk(const ScoreSheet& s);
bool fnTyantaWork(const ScoreSheet& s);
bool fnJyunTyantaChk(const ScoreSheet& s);
bool fnTyantaChk(const ScoreSheet& s);
bool fnSyouSangenChk(const ScoreSheet& s);
bool fnIkkiTuukanChk(const ScoreSheet& s);
bool fnSanJyunChk(const ScoreSheet& s);
bool fnSanPonChk(const ScoreSheet& s);
bool fnSanrenKouChk(const ScoreSheet& s);
bool fnToiToiChk(const ScoreSheet& s);
bool fnSanAnkouChk(const ScoreSheet& s);
bool fnSanKantuChk(const ScoreSheet& s);
bool fnIipeiKouChk(const ScoreSheet& s);
bool fnRyanpeiKouChk(const ScoreSheet& s);
int fnFanPaiChk(const ScoreSheet& s);
bool fnTanyaoChk(const ScoreSheet& s);
bool fnHonRoutouChk(const ScoreSheet& s);
bool fnTinituChk(const ScoreSheet& s);
bool fnHonItuChk(const ScoreSheet& s);

// The ordinary part of the scoring run, in grid order, dora last: adds the han to lblHansuu,
// writes the grid cells and the trace, counts the human's yaku. Sets iDoraCount.
void fnNormalYakuChk(GameState& st, ScoreSheet& s);

}  // namespace zenvale
