// SPDX-License-Identifier: GPL-3.0-or-later
#include "dora.h"

#include "state.h"

namespace zenvale {

TileCode doraOf(TileCode indicator) {
    if (indicator.isSuited()) {
        // The suit number wraps, so a 9 indicator gives the 1 of the same suit.
        const int n = indicator.number();
        return TileCode::suited(indicator.suit(), n == 9 ? 1 : n + 1);
    }
    const int p = indicator.pos();
    // Honours step by table position inside their own range, which relies on the three dragons and
    // the four winds each lying on consecutive positions; every other code yields the empty code.
    if (p >= tiles::Haku.pos() && p <= tiles::Chun.pos())
        return p == tiles::Chun.pos() ? tiles::Haku : TileCode::fromPos(p + 1);
    if (p >= tiles::Ton.pos() && p <= tiles::Pei.pos())
        return p == tiles::Pei.pos() ? tiles::Ton : TileCode::fromPos(p + 1);
    return {};
}

void fnDoraWork(ScoreSheet& s) {
    s.lstDoraMake.clear();
    for (TileCode t : s.lstDoraBase) s.lstDoraMake.push_back(doraOf(t));
}

int fnDoraPaiChk(const ScoreSheet& s) {
    int n = 0;
    // Empty dora are skipped so they never match empty entries; a dora listed twice counts its
    // copies twice.
    for (TileCode dora : s.lstDoraMake) {
        if (dora.isEmpty()) continue;
        for (TileCode t : s.lstHaiPaiTemp) n += t == dora ? 1 : 0;
    }
    return n;
}

void fnDoraBaseMake(ScoreSheet& s, const GameState& st) {
    s.lstDoraBase.clear();
    const int w = st.lstPaiBase.size();
    const bool ura = s.lblReach == sheet::kReach;
    // With W = 136, iKanCount 1 and riichi, the list is 135, 131, 134, 130: each ura indicator
    // follows its dora indicator.
    for (int i = 0; i <= st.iKanCount; ++i) {
        s.lstDoraBase.push_back(st.lstPaiBase[w - 1 - i]);
        if (ura) s.lstDoraBase.push_back(st.lstPaiBase[w - 5 - i]);
    }
}

}  // namespace zenvale
