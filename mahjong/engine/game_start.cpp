#include "game_start.h"

#include <string>

#include "progress.h"
#include "table.h"
#include "turn.h"
#include "wall.h"

namespace zenvale {

void fnLoadIni(Table& t) {
    GameState& st = t.st;
    t.rnd.seedFromClock(t.clock.secondsSinceMidnight());
    st.sKaze = {TileCode(), tiles::Ton, tiles::Nan, tiles::Sha, tiles::Pei};
    st.sSangen = {TileCode(), tiles::Haku, tiles::Hatsu, tiles::Chun};
    fnPaiTableMake(t);
    st.sPlayerName[1] = "Player";
}

void fnPaiTableMake(Table& t) {
    GameState& st = t.st;
    for (int n = 1; n <= 9; ++n) {
        st.sPaiTable[n] = std::to_string(n) + "M";
        st.sPaiTable[9 + n] = std::to_string(n) + "P";
        st.sPaiTable[18 + n] = std::to_string(n) + "S";
    }
    for (int k = 1; k <= 3; ++k) st.sPaiTable[27 + k] = st.sSangen[k].str();
    for (int k = 1; k <= 4; ++k) st.sPaiTable[30 + k] = st.sKaze[k].str();
}

void fnMakeJyun(Table& t) {
    auto& j = t.st.iJyun;
    j[2] = 2;
    j[3] = 3;
    j[4] = 4;
    for (int i = 0; i <= 50; ++i) {
        const int a = t.randInt(3, 2);
        const int b = t.randInt(3, 2);
        std::swap(j[a], j[b]);
    }
}

void cmdInitialize_Click(Table& t) {
    GameState& st = t.st;
    View& v = t.view;
    v.setBusyCursor(true);
    st.bHanchanEnd = false;
    st.iKyoku = 1;
    st.iStartOya = static_cast<SeatNo>(t.randInt(4, 1));
    st.iHonba = 0;
    st.iReachStick = 0;
    for (int s = 1; s <= 4; ++s) st.lScore[s] = 25000;
    fnMakeJyun(t);
    v.showFaces(st);
    st.bEnemyOpen = false;

    st.windows.frmInfo = false;
    v.showWindow(WindowId::frmInfo, false);
    st.info.bOkShown = false;
    st.info.lblMessage = "しばらくお待ち下さい。";

    static const char* const kOpponent[5] = {"", "", "Orvena", "Lusvenna", "Pimmra"};
    for (int k = 2; k <= 4; ++k) st.sPlayerName[st.iJyun[k]] = kOpponent[k];
    for (int s = 1; s <= 4; ++s) {
        st.lblPlusMinus[s].clear();
        st.info.hidden[s].lblName = st.sPlayerName[s];
    }
    fnDispInfo(t);
    st.windows.frmInfo = true;
    v.showWindow(WindowId::frmInfo, true);
    st.windows.frmMain = false;
    v.showWindow(WindowId::frmMain, false);
    v.showPlayerNames(st);

    fnInitialize(t);
    fnHaipaiStart(t);
}

void fnInitialize(Table& t) {
    GameState& st = t.st;
    View& v = t.view;
    countUp(st.iTotalKyoku);
    for (int s = 1; s <= 4; ++s) {
        st.lstSuteHai[s].clear();
        st.lstHaiPai[s].clear();
        for (int k = 1; k <= 4; ++k) {
            st.lstNaki[k][s].clear();
            st.lstNakiType[k][s].clear();
        }
    }
    st.bKyokuEnd = false;
    st.bReachDeclare = false;
    st.bHumanReach = false;

    // Table window: banner and OK hidden, dora backs, comments, scores, captions, sticks.
    st.bRyuKyokuShown = false;
    st.bOkShown = false;
    for (int s = 1; s <= 4; ++s) {
        if (s >= 2) st.lblComent[s].clear();
        st.bDekaMojiShown[s] = false;
        st.bReach[s] = false;
    }
    st.iKanCount = 0;
    for (int s = 1; s <= 4; ++s) st.sTehai[s] = HandSlots{};

    st.lblTebanInfo.clear();
    st.lblPaiRest.clear();
    st.lblRetFunction.clear();
    st.lblKyoku = (st.iKyoku < 5 ? "東場  " + std::to_string(st.iKyoku) : "南場  " + std::to_string(st.iKyoku - 4)) + "局";
    st.lblHonba = st.iHonba < 1 ? std::string() : std::to_string(st.iHonba) + "本場";
    st.lblReachCount = "x " + std::to_string(st.iReachStick);
    st.bKanButtonShown = false;
    st.bReachButtonShown = false;
    st.bYesNoShown = false;
    st.bHandTilesEnabled = false;
    for (int s = 1; s <= 4; ++s) {
        st.bTenpai[s] = false;
        st.bIppatu[s] = false;
        st.bDoubleReach[s] = false;
    }

    v.resetTable(st);
    v.showRyuKyoku(false);
    v.showOkButton(false);
    for (int s = 1; s <= 4; ++s) {
        if (s >= 2) v.showComent(s, st.lblComent[s]);
        v.showScore(s, st.lScore[s]);
        v.showDekaMoji(s, st.lblDekaMoji[s], false);
    }
    v.showPrompt(st.lblTebanInfo);
    v.showPaiRest(st.lblPaiRest);
    v.showQuestionKind(st.lblRetFunction);
    v.showHandLabels(st);
    v.showKanButton(false);
    v.showReachButton(false);
    v.showYesNo(false);
    v.enableHandTiles(false);

    fnYamaMake(t);
    fnPaiMix(t);
    fnOyaGime(t);
}

void fnOyaGime(Table& t) {
    GameState& st = t.st;
    st.iOya = static_cast<SeatNo>((st.iStartOya + st.iKyoku - 2) % 4 + 1);
    st.lblOyaKo[st.iOya] = "親";
    st.lblHouse[st.iOya] = "東家";
    for (int k = 2; k <= 4; ++k) {
        const int j = wrapSeat(st.iOya + k - 1);
        st.lblOyaKo[j] = "子";
        st.lblHouse[j] = st.sKaze[k].str() + "家";
    }
    t.view.showSeatWinds(st);
    t.view.pumpEvents();
}

}  // namespace zenvale
