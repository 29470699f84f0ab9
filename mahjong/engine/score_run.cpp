// SPDX-License-Identifier: GPL-3.0-or-later
#include "score_run.h"


#include "dora.h"
#include "fu.h"
#include "score_split.h"
#include "state.h"
#include "table.h"
#include "yaku.h"
#include "yakuman.h"

namespace zenvale {

namespace {

// Clears what one run writes, so a sheet reused from the last win shows nothing stale.
void resetRun(ScoreSheet& s) {
    // -1 empties the numeric labels, and the fu formula signs return to three pluses and an equals
    // sign.
    s.lblAtama = -1;
    for (int k = 1; k <= 4; ++k) {
        s.lblKumi[k] = -1;
        s.lblAnMin[k] = sheet::kAn;
        s.lblNaki[k] = sheet::kNakiNo;
        s.lblType[k] = {};
    }
    s.lblAgariType = -1;
    s.lblPinfu = {};
    s.bPinfu = false;
    s.iYakuTraceCount = 0;
    s.iScoreTraceCount = 0;
    s.iYakumanCount = 0;
    s.iDoraCount = 0;
    s.lblHansuu = 0;
    s.lblKumiTotal = -1;
    s.lblPlus2 = {"+", "+", "+", "="};
    s.iTotalKiriage = -1;
    s.bKihonFixed = false;
    s.lblOyaBarai = s.lblKoBarai = s.lblHitoriBarai = 0;
    s.iLastAgariScore = -1;
}

// The human's win is counted before any scoring. Dora is worked out first so iDoraCount is known
// for the return value.
int calcMain1(GameState& st, EventPump* pump) {
    ScoreSheet& s = st.score;
    if (st.iTurnPlace == 1) countUp(st.iWinKyoku);
    fnScoreDispIni(s);
    resetRun(s);
    fnDoraWork(s);

    fnAgariChk(s);
    fnNakiCopy(s, st.iTurnPlace, st.bTumoAgari);
    // Seven pairs and thirteen orphans skip the pair and set split and wait fu, and are shown as
    // one row.
    if (!s.bTiiToi && !s.bKokusi) {
        fnAtama(s);
        fnTypeChk(s);
        fnDispScorePai(s);
        s.lblAgariType = fnTenpaiTypeChk(s);
    } else {
        fnDispScorePaiTiiToi(s);
    }

    if (pump) pump->pumpEvents();
    fnMenzenChk(s);

    // The han and yakuman counts and the grid counter are zeroed right before the yaku tests, so
    // only those tests write them.
    s.lblHansuu = 0;
    s.iYakumanCount = 0;
    s.iYakuDispCount = 0;
    fnAllPaiTempCopy(s);

    if (fnYakumanChk(st, s) == 0) fnNormalYakuChk(st, s);
    // Example: 5 han with 2 dora returns 3; a win with dora only returns 0.
    return s.iYakumanCount >= 1 ? 100 : s.lblHansuu - s.iDoraCount;
}

}  // namespace

void fnPrivateCount(GameState& st, int iYakuNo) {
    // Only seat 1's wins are counted, and yaku numbers outside 1..100 are ignored.
    if (st.iTurnPlace != 1 || iYakuNo < 1 || iYakuNo > 100) return;
    countUp(st.iYakuCount[iYakuNo]);
}

int fnCalcMain1(GameState& st) { return calcMain1(st, nullptr); }

// Inside the game the Table's view pumps events; the GameState overload pumps none.
int fnCalcMain1(Table& t) { return calcMain1(t.st, &t.view); }

}  // namespace zenvale
