#include "riichi.h"

#include "table.h"

namespace zenvale {

namespace {

void setStick(Table& t, int iPlace, bool shown) {
    t.st.bReach[iPlace] = shown;
    t.view.showReachStick(iPlace, shown);
}

}  // namespace

void fnDispReach(Table& t, int iPlace) {
    setStick(t, iPlace, true);
    const int n = t.st.lstSuteHai[iPlace].size();
    if (n > 0) t.view.turnReachDiscard(t.st, iPlace, n - 1);
}

void fnDoubleReachChk(Table& t, int iPlace) {
    if (t.st.lstSuteHai[iPlace].size() <= 1) t.st.bDoubleReach[iPlace] = true;
}

void fnIppatuErase(Table& t) {
    for (int s = 1; s <= 4; ++s) t.st.bIppatu[s] = false;
}

void fnReachClick(Table& t) {
    GameState& st = t.st;
    if (!st.bReachButtonShown) return;
    setStick(t, 1, !st.bReach[1]);
    st.bReachDeclare = st.bReach[1];
}

void fnHumanReachSettle(Table& t) {
    GameState& st = t.st;
    if (st.bTenpai[1]) {
        fnDispReach(t, 1);
        st.bHumanReach = true;
        st.bIppatu[1] = true;
        fnDoubleReachChk(t, 1);
        st.lScore[1] -= 1000;
        t.view.showScore(1, st.lScore[1]);
    } else {
        setStick(t, 1, false);
    }
    st.bReachDeclare = false;
}

void fnReachWithdraw(Table& t) {
    if (!t.st.bReachDeclare) return;
    setStick(t, 1, false);
    t.st.bReachDeclare = false;
}

void fnCpuReach(Table& t, int iPlace) {
    GameState& st = t.st;
    if (!st.bTenpai[iPlace] || st.bReach[iPlace] || !t.plug.fnMenzenChk(t, iPlace)) return;
    st.lblComent[iPlace] = "「リーチ！！」";
    t.view.showComent(iPlace, st.lblComent[iPlace]);
    st.bIppatu[iPlace] = true;
    fnDoubleReachChk(t, iPlace);
    fnDispReach(t, iPlace);
    st.lScore[iPlace] -= 1000;
    t.view.showScore(iPlace, st.lScore[iPlace]);
}

}  // namespace zenvale
