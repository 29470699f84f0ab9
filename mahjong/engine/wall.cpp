// SPDX-License-Identifier: GPL-3.0-or-later
#include "wall.h"

#include "ryukyoku.h"
#include "screen_update.h"
#include "sort.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

void fnYamaMake(Table& t) {
    GameState& st = t.st;
    int k = 1;
    auto four = [&](TileCode c) {
        for (int i = 0; i < 4; ++i) st.sYama[k++] = c;
    };
    for (int suit = 1; suit <= 3; ++suit)
        for (int n = 1; n <= 9; ++n) four(TileCode::suited(suit, n));
    for (int i = 1; i <= 4; ++i) four(st.sKaze[i]);
    for (int i = 1; i <= 3; ++i) four(st.sSangen[i]);
}

void fnPaiMix(Table& t) {
    GameState& st = t.st;
    for (int i = 0; i < 200; ++i) {
        const int a = t.randInt(136, 1);
        const int b = t.randInt(136, 1);
        std::swap(st.sYama[a], st.sYama[b]);
    }
    st.lstPaiBase.clear();
    for (int i = 1; i <= 136; ++i) st.lstPaiBase.push_back(st.sYama[i]);
}

void fnHaiPai(Table& t) {
    GameState& st = t.st;
    for (int s = 1; s <= 4; ++s) {
        st.lstHaiPai[s].clear();
        for (int i = 1; i <= 13; ++i) {
            const TileCode c = st.lstPaiBase.takeFront();
            st.sTehai[s][i] = c;
            st.lstHaiPai[s].push_back(c);
        }
        st.sTehai[s][14] = TileCode();
    }
    for (int s = 1; s <= 4; ++s) fnRiPai(t, s);
}

void fnHaipaiStart(Table& t) {
    showWindow(t, WindowId::frmDisp, false);
    showWindow(t, WindowId::frmHand, false);
    fnHaiPai(t);
    fnDispDora(t);
    if (t.recorder) t.recorder->handDealt(t.st);
    fnFromOya(t);
}

TileCode doraIndicator(const GameState& st, int i) { return st.lstPaiBase[st.lstPaiBase.size() - i]; }
TileCode uraDoraIndicator(const GameState& st, int i) { return st.lstPaiBase[st.lstPaiBase.size() - 4 - i]; }

// The table has seven dora images and four ura-dora images; indicators beyond them (a fifth
// ura-dora indicator after four kans) are not shown, scoring still reads them from the wall.
void fnDispDora(Table& t) {
    for (int i = 1; i <= t.st.iKanCount + 1 && i <= 7; ++i) showDora(t, i, doraIndicator(t.st, i));
}

void fnDispUraDora(Table& t) {
    for (int i = 1; i <= t.st.iKanCount + 1 && i <= 4; ++i) showUraDora(t, i, uraDoraIndicator(t.st, i));
}

bool fnChkRyuKyoku(Table& t) {
    // In play the sum only falls by one per draw, so it meets 14 exactly; "at most" also stops
    // a state that has somehow run past it instead of drawing from an empty wall.
    if (t.st.lstPaiBase.size() + t.st.iKanCount <= 14) {
        fnRyuKyoku(t);
        return true;
    }
    return false;
}

}  // namespace zenvale
