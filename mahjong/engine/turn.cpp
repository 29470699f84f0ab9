// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn.h"

#include <cmath>
#include <string>

#include "agari.h"
#include "calls_list.h"
#include "claims.h"
#include "input.h"
#include "riichi.h"
#include "screen_update.h"
#include "sort.h"
#include "strong/strong_seat.h"
#include "table.h"
#include "tenpai.h"
#include "texts.h"
#include "wall.h"

namespace zenvale {

namespace {

// How long one blocking wait for an answer may sleep before looking at the state again.
constexpr double kAnswerPollSeconds = 1.0;

// Steps 2 to 5 of the computer loop: the turn comes back to the human, who draws, or discards
// without drawing after an own pon or chi.
void humanTurnAfterLoop(Table& t) {
    GameState& st = t.st;
    st.iTurnPlace = 1;
    fnYamaHouseColor(t, 1);
    int n = 0;
    while (n < 13 && st.sTehai[1][n + 1].isTile()) ++n;
    t.view.pumpEvents();
    if (n == 13 || n == 10 || n == 7 || n == 4 || n == 1) {
        fnHumanTumo(t);
        return;
    }
    enableHandTiles(t, true);
    fnPleaseDapai(t);
    if (t.plug.fnKanChk(t, 1) && !st.bHumanReach) showKanButton(t, true);
}

}  // namespace

int rightmostTile(const HandList& hand) {
    for (int k = 13; k >= 0; --k)
        if (hand[k].isTile()) return k;
    return -1;
}

void fnPleaseDapai(Table& t) {
    fnReadPai(t);
    setPrompt(t, text::kPleaseDiscard, Question::discard);
}

void waitForAnswer(Table& t) {
    while (t.st.iAnswer == kAnswerNone && !t.st.bKyokuEnd) t.view.waitForEvents(kAnswerPollSeconds);
}

bool askYesNo(Table& t, const std::string& prompt, Question question) {
    GameState& st = t.st;
    setPrompt(t, prompt, question);
    st.iAnswer = kAnswerNone;
    showYesNo(t, true);
    waitForAnswer(t);
    showYesNo(t, false);
    clearPrompt(t);
    return st.iAnswer == kAnswerYes;
}

int askCombination(Table& t, Question question, int count) {
    GameState& st = t.st;
    setPrompt(t, text::kPickCombination, question);
    do {
        st.iAnswer = kAnswerNone;
        waitForAnswer(t);
    } while (!st.bKyokuEnd && (st.iAnswer < 1 || st.iAnswer > count));
    fnIniDispTiiSelect(t);
    clearPrompt(t);
    return st.bKyokuEnd ? 0 : st.iAnswer;
}

void waitForInfoOk(Table& t) {
    GameState& st = t.st;
    setBusyCursor(t, false);
    InfoBoard& info = t.screen.info;
    info.bOkShown = true;
    info.lblMessage = text::kPressInfoOk;
    showInfo(t);
    st.iAnswer = kAnswerNone;
    waitForAnswer(t);
}

void fnWait(Table& t, double n) {
    // The wait starts from the clock rounded to a whole second, so it lasts n +- 0.5 seconds.
    const double now = t.clock.secondsSinceMidnight();
    const double duration = std::round(now) + n - now;
    if (duration > 0) waitSeconds(t.clock, t.view, duration, &t.st.bAbandoned);
}

void fnFromOya(Table& t) {
    GameState& st = t.st;
    for (int s = 1; s <= 4; ++s) {
        renewWaitsAndCalls(t, s);
        fnDispTehai(t, s);
    }
    st.iTurnPlace = st.iOya;
    fnYamaHouseColor(t, st.iOya);
    if (st.iOya != 1) {
        fnComputerLoop(t);
        return;
    }
    fnTumo(t, 1);
    if (st.bKyokuEnd) return;
    fnRiPai(t, 1);
    fnDispTehai(t, 1);
    if (!t.screen.windows.frmDisp) {
        waitForInfoOk(t);
        if (st.bKyokuEnd) return;
    }
    enableHandTiles(t, true);
    if (t.plug.fnMenzenChk(t, 1) && !st.bReach[1]) showReachButton(t, true);
    fnPleaseDapai(t);
}

void fnComputerLoop(Table& t) {
    GameState& st = t.st;
    while (st.iTurnPlace <= 4) {
        fnYamaHouseColor(t, st.iTurnPlace);
        fnCPUWork(t);
        if (st.bKyokuEnd) return;
        ++st.iTurnPlace;
    }
    humanTurnAfterLoop(t);
}

void fnCPUWork(Table& t) {
    GameState& st = t.st;
    const int p = st.iTurnPlace;
    if (st.bKyokuEnd) return;
    setComent(t, p, std::string());

    fnTumo(t, p);
    if (st.bKyokuEnd) return;
    if (!t.screen.windows.frmDisp) {
        waitForInfoOk(t);
        if (st.bKyokuEnd) return;
        fnWait(t, 1);
        if (st.bKyokuEnd) return;
    }

    // Kan from the own hand (the computer player's own judgement).
    if (t.plug.fnKanChk(t, p)) {
        const bool strong = isStrongSeat(st, p);
        const TileCode s = strong ? strongOwnKan(t, p) : t.plug.fnKanSelectCPU(t, p);
        if (strong ? s.isTile() : t.plug.fnChkFanpai(t, s, p)) {
            st.iFromPlace = static_cast<SeatNo>(p);
            t.plug.fnKanWork(t, s, p);
            if (st.bKyokuEnd) return;
        }
    }

    t.plug.fnSuteSelect(t, p);
    st.bIppatu[p] = false;
    renewWaitsAndCalls(t, p);

    t.plug.fnWhoRon(t);
    if (st.bKyokuEnd) return;

    // A computer player in tenpai with a closed hand declares riichi (always, unless it plays
    // strong and judges a quiet hand better).
    if (st.bTenpai[p] && !st.bReach[p] && t.plug.fnMenzenChk(t, p)) t.plug.fnCpuReach(t, p);

    offerCalls(t);
    if (st.bKyokuEnd) return;
    if (fnChkRyuKyoku(t))
        st.bKyokuEnd = true;
    else
        t.view.pumpEvents();
}

void fnTumo(Table& t, int iPlace) {
    GameState& st = t.st;
    if (st.bKyokuEnd) return;  // nothing is drawn once the hand is over (or abandoned)
    const int p = iPlace;
    const TileCode d = st.lstPaiBase.takeFront();
    st.sTehai[p][14] = d;
    showPaiRest(t);
    st.lstHaiPai[p].push_back(d);
    if (t.recorder) t.recorder->tileDrawn(p, d);
    fnDispTehai(t, p);
    t.view.pumpEvents();

    const HandSlots local = st.sTehai[p];
    st.sTehaiWork = local;
    fnTempRiPai(t);
    // All three tests are evaluated.
    const bool standard = fnAgariChk(t);
    const bool kokusi = fnAgariKokusiChk(t);
    const bool tiitoitu = fnAgariTiiToituChk(t);
    if (standard || kokusi || tiitoitu) {
        if (!t.screen.windows.frmDisp) {
            waitForInfoOk(t);
            if (st.bKyokuEnd) return;
        }
        st.iAnswer = kAnswerNone;
        bool declare = true;
        if (p == 1) declare = askYesNo(t, text::kAskTsumo, Question::tsumo);
        else if (isStrongSeat(st, p)) declare = strongTakesWin(t, p, d, true);
        if (st.bKyokuEnd) return;  // the game was abandoned during the question
        if (declare) {
            // A riichi pressed but not yet made with a discard is taken back (a win on the
            // replacement tile of a kan made after pressing the button).
            if (p == 1) fnReachWithdraw(t);
            setDekaMoji(t, p, text::kTsumo, true);
            st.bKyokuEnd = true;
            st.bTumoAgari = true;
            t.plug.fnAgariMain(t, p, d);
            return;
        }
    }

    // The list form follows the slots again: position k is slot k + 1, empty slots included.
    st.lstHaiPai[p].clear();
    for (int i = 1; i <= 14; ++i) st.lstHaiPai[p].push_back(local[i]);

    const bool kan = t.plug.fnKanChk(t, p);
    if (p == 1 && !st.bHumanReach && kan) showKanButton(t, true);
}

void fnHumanTumo(Table& t) {
    GameState& st = t.st;
    fnTumo(t, 1);
    if (st.bKyokuEnd) return;
    if (t.plug.fnKanChk(t, 1) && !st.bHumanReach) showKanButton(t, true);
    if (st.bReach[1]) {
        // In riichi the drawn tile goes out at once.
        st.iHaiPaiSelect = 13;
        fnHumanSuteHai(t, 1);
        return;
    }
    enableHandTiles(t, true);
    if (t.plug.fnMenzenChk(t, 1)) showReachButton(t, true);
    fnPleaseDapai(t);
}

void fnSuteHai(Table& t, int iPlace, int iSuteIndex) {
    GameState& st = t.st;
    const int p = iPlace;
    if (st.bKyokuEnd) return;
    // A position without a tile throws the rightmost tile, as a click on it does.
    const HandList& hand = st.lstHaiPai[p];
    const int k = hand[iSuteIndex - 1].isTile() ? iSuteIndex - 1 : rightmostTile(hand);
    const TileCode tile = hand[k];
    fnDispDora(t);
    st.lstSuteHai[p].push_back(tile);
    st.lstHaiPai[p].removeAt(k);
    if (t.recorder) t.recorder->tileDiscarded(p, tile, k == 13);
    for (int i = 1; i <= 13; ++i) st.sTehai[p][i] = st.lstHaiPai[p][i - 1];
    st.sTehai[p][14] = TileCode();
    fnRiPai(t, p);
    fnDispTehai(t, p);
    fnDispSutehai(t, p);
    t.view.pumpEvents();
    st.bIppatu[p] = false;
}

void fnHumanSuteHai(Table& t, int /*iPlace*/) {
    GameState& st = t.st;
    if (st.bKyokuEnd) return;
    st.iTurnPlace = 1;
    fnSuteHai(t, 1, st.iHaiPaiSelect + 1);
    fnHandPaiRiPai(t);
    renewWaitsAndCalls(t, 1);

    t.plug.fnWhoRon(t);
    if (st.bKyokuEnd) return;
    if (st.bReachDeclare) {
        t.plug.fnHumanReachSettle(t);
        st.bReachDeclare = false;
    }
    offerCalls(t);
    if (st.bKyokuEnd) return;
    if (fnChkRyuKyoku(t)) {
        st.bKyokuEnd = true;
        return;
    }
    t.view.pumpEvents();
    st.iTurnPlace = st.iTurnPlace == 4 ? 1 : st.iTurnPlace + 1;
    if (st.iTurnPlace == 1)
        humanTurnAfterLoop(t);
    else
        fnComputerLoop(t);
}

void fnSuteClick(Table& t, int iIndex) {
    GameState& st = t.st;
    if (st.bKyokuEnd || !t.screen.controls.handTiles) return;  // no discard is awaited
    clearPrompt(t);
    enableHandTiles(t, false);
    showReachButton(t, false);
    showKanButton(t, false);
    const HandList& hand = st.lstHaiPai[1];
    st.iHaiPaiSelect = hand[iIndex - 1].isTile() ? iIndex - 1 : rightmostTile(hand);
    fnHumanSuteHai(t, 1);
}

}  // namespace zenvale
