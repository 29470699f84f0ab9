#include "kan_select.h"

#include "meld.h"
#include "sort.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

void kanCandidates(const HandSlots& sTehai, const std::array<MeldList, 5>& naki, HandSlots& work,
                   CallList& out) {
    work = sTehai;
    sortSlots(work);
    out.clear();
    // Closed kans: four equal codes side by side, each kind once.
    for (int i = 1; i <= 11 && work[i].isTile(); ++i) {
        const TileCode c = work[i];
        if (work[i + 1] == c && work[i + 2] == c && work[i + 3] == c && out.back() != c) out.append(c);
    }
    // Added kans: a pon (three equal codes) whose code is still held.
    for (int k = 1; k <= 4; ++k) {
        const MeldList& m = naki[k];
        if (m.size() != 3 || m[0] != m[1] || m[1] != m[2]) continue;
        for (int i = 1; i <= 14 && work[i].isTile(); ++i)
            if (work[i] == m[0]) out.append(m[0]);
    }
}

bool fnKanChk(Table& t, int iPlace) {
    GameState& st = t.st;
    std::array<MeldList, 5> naki;
    for (int k = 1; k <= 4; ++k) naki[k] = st.lstNaki[k][iPlace];
    kanCandidates(st.sTehai[iPlace], naki, st.sTehaiWork, st.lstNakeruPaiKan[iPlace]);
    return !st.lstNakeruPaiKan[iPlace].empty();
}

void fnKanSelect(Table& t) {
    GameState& st = t.st;
    st.iFromPlace = 1;
    const int count = st.lstNakeruPaiKan[1].size();
    if (count == 0) return;
    int a = 1;
    if (count >= 2) {
        setPrompt(t, "組み合わせを選択して下さい");
        setQuestionKind(t, "カ組");
        t.view.fnDispKanSelect(st);
        // Only a shown candidate answers the question; yes and no are ignored.
        do {
            st.iAnswer = kAnswerNone;
            waitForAnswer(t);
        } while (!st.bKyokuEnd && (st.iAnswer < 1 || st.iAnswer > count));
        t.view.fnIniDispTiiSelect();
        setPrompt(t, "");
        setQuestionKind(t, "");
        if (st.bKyokuEnd) return;
        a = st.iAnswer;
    }
    fnKanWork(t, st.lstNakeruPaiKan[1][a - 1], 1);
}

void fnKanClick(Table& t) {
    GameState& st = t.st;
    if (!st.bKanButtonShown || st.bKyokuEnd) return;
    st.bHandTilesEnabled = false;
    t.view.enableHandTiles(false);
    st.bKanButtonShown = false;
    t.view.showKanButton(false);
    fnKanSelect(t);
    if (!st.bKyokuEnd) fnSutehaiAfterKan(t);
}

TileCode fnKanSelectCPU(Table& t, int iPlace) {
    const CallList& l = t.st.lstNakeruPaiKan[iPlace];
    return l[t.randInt(l.size(), 0)];
}

}  // namespace zenvale
