#include "calls_list.h"

#include "table.h"

namespace zenvale {

void nakeruPaiPon(const HandSlots& h, CallList& out) {
    out.clear();
    for (int i = 1; i <= 12; ++i)
        if (h[i].isTile() && h[i] != out.back() && h[i] == h[i + 1]) out.push_back(h[i]);
}

void nakeruPaiKan(const HandSlots& h, CallList& out) {
    out.clear();
    for (int i = 1; i <= 11; ++i)
        if (h[i].isTile() && h[i] != out.back() && h[i] == h[i + 1] && h[i] == h[i + 2]) out.push_back(h[i]);
}

void nakeruPaiTii(const HandSlots& h, CallList& work1, CallList& out) {
    work1.clear();
    for (int i = 1; i <= 13; ++i)
        if (h[i] != work1.back() && h[i].isSuited()) work1.push_back(h[i]);

    out.clear();
    auto appendUnlessLast = [&out](TileCode x) {
        if (x != out.back()) out.push_back(x);
    };
    for (int i = 0; i <= work1.size() - 2; ++i) {
        const TileCode A = work1[i], B = work1[i + 1], C = work1[i + 2];
        if (B.suit() != A.suit()) continue;
        const int suit = A.suit(), a = A.number(), b = B.number(), c = C.number();
        if (b == a + 1) {
            if (a != 1) appendUnlessLast(TileCode::suited(suit, a - 1));
            if (b != 9) appendUnlessLast(TileCode::suited(suit, b + 1));
        } else if (b == a + 2) {
            appendUnlessLast(TileCode::suited(suit, a + 1));
        }
        if (C.suit() == suit && c == a + 2) out.push_back(TileCode::suited(suit, a + 1));
    }
}

void fnNakeruPaiPonChk(Table& t, int iPlace) { nakeruPaiPon(t.st.sTehai[iPlace], t.st.lstNakeruPaiPon[iPlace]); }
void fnNakeruPaiKanChk(Table& t, int iPlace) { nakeruPaiKan(t.st.sTehai[iPlace], t.st.lstNakeruPaiKan[iPlace]); }
void fnNakeruPaiTiiChk(Table& t, int iPlace) {
    nakeruPaiTii(t.st.sTehai[iPlace], t.st.lstWork1, t.st.lstNakeruPaiTii[iPlace]);
}

bool fnChkSudeNaki(const Table& t, int iPlace) {
    for (int k = 1; k <= 4; ++k)
        if (!t.st.lstNaki[k][iPlace].empty()) return true;
    return false;
}

}  // namespace zenvale
