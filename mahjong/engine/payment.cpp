// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment.h"

#include <string>

#include "fu.h"
#include "state.h"

namespace zenvale {

namespace {


// A limit level: its name, the non-dealer total (ko) and the dealer total (oya).
struct LimitRow {
    std::string_view name;
    std::int32_t ko;
    std::int32_t oya;
};

// Only reached through fnUpManganChk, so 3 or 4 han with high fu also fall into the first row: 4
// han 30 fu pays 8000, or 12000 to the dealer.
LimitRow limitOf(int h) {
    if (h <= 5) return {"満貫", 8000, 12000};
    if (h <= 7) return {"跳満貫", 12000, 18000};
    if (h <= 10) return {"倍満貫", 16000, 24000};
    return {"３倍満貫", 24000, 36000};
}

}  // namespace

bool fnUpManganChk(int iTotalKiriage, int iHansuu) {
    // E.g. 4 han 30 fu and 3 han 60 fu are limits; 3 han 50 fu and 4 han 20 fu are not.
    return iHansuu >= 5 || (iHansuu >= 4 && iTotalKiriage >= 30) || (iHansuu >= 3 && iTotalKiriage >= 60);
}

std::int16_t fnKuriage100(std::int32_t iScore) {
    // The integer part (floor) of (x / 100 + 0.9), times 100, in whole numbers.
    const std::int32_t num = iScore + 90;
    // Integer division truncates toward zero, so negative numbers take the other branch to get the
    // floor. E.g. 1010 -> 1100/100 = 11 -> 1100; 1009 -> 1099/100 = 10 -> 1000.
    const std::int32_t q = num >= 0 ? num / 100 : -((-num + 99) / 100);
    return static_cast<std::int16_t>(q * 100);
}

void fnManganWork(ScoreSheet& s, int /*iTotalKiriage*/, int iHansuu, bool bOya, bool /*bTumoAgari*/) {
    const LimitRow row = limitOf(iHansuu);
    const std::int32_t t = bOya ? row.oya : row.ko;
    s.scoreTraceCaption(row.name);
    s.lblManganName = row.name;
    s.scoreTrace("総あがり点 ", t);
    s.iLastAgariScore = t;
    // A non-dealer's tsumo: the dealer pays half and each other seat a quarter (8000 -> 4000 +
    // 2000 + 2000); on ron one seat pays all.
    if (!bOya) {
        s.scoreTrace("親払い   ", t / 2);
        s.scoreTrace("子払い   ", t / 4);
        s.scoreTrace("一人払い   ", t);
        s.lblOyaBarai = t / 2;
        s.lblKoBarai = t / 4;
    } else {
        // The dealer's tsumo: each of three seats pays a third, 12000 -> 4000.
        s.scoreTrace("子払い   ", t / 3);
        s.scoreTrace("一人払い   ", t);
        s.lblOyaBarai = 0;
        s.lblKoBarai = t / 3;
    }
    s.lblHitoriBarai = t;
}

void fnNotManganWork(ScoreSheet& s, int iTotalKiriage, int iHansuu, bool bOya, bool bTumoAgari) {
    // Han is clamped to 0..20 so the shift by h+2 stays at 22 or less. E.g. 30 fu, 2 han: b = 30
    // << 4 = 480.
    const int h = iHansuu < 0 ? 0 : (iHansuu > 20 ? 20 : iHansuu);
    const std::int32_t b = static_cast<std::int32_t>(iTotalKiriage) << (h + 2);
    s.scoreTrace("あがり点 ", b);
    // With b = 480: the dealer pays 1000, each other seat 500, total 2000.
    if (!bOya && bTumoAgari) {
        s.lblOyaBarai = fnKuriage100(2 * b);
        s.lblKoBarai = fnKuriage100(b);
        s.lblHitoriBarai = fnKuriage100(2 * b) + 2 * fnKuriage100(b);
    } else if (!bOya) {
        s.lblOyaBarai = 0;
        s.lblKoBarai = 0;
        s.lblHitoriBarai = fnKuriage100(4 * b);
    } else if (bTumoAgari) {
        s.lblOyaBarai = 0;
        s.lblKoBarai = fnKuriage100(2 * b);
        s.lblHitoriBarai = 3 * fnKuriage100(2 * b);
    } else {
        s.lblOyaBarai = 0;
        s.lblKoBarai = 0;
        s.lblHitoriBarai = fnKuriage100(6 * b);
    }
    s.iLastAgariScore = s.lblHitoriBarai;
}

void fnyakumanWork(ScoreSheet& s, bool bOya) {
    s.lblManganName = {};
    fnScoreLabelIni(s, false);
    // The yakuman amounts are fixed; no fu or han enters them.
    s.bDekaYakuman = true;
    std::int32_t t;
    if (!bOya) {
        t = 32000;
        s.scoreTrace("親払い   ", 16000);
        s.scoreTrace("子払い   ", 8000);
        s.scoreTrace("一人払い   ", 32000);
        s.lblOyaBarai = 16000;
        s.lblKoBarai = 8000;
    } else {
        t = 48000;
        s.scoreTrace("子払い   ", 16000);
        s.scoreTrace("一人払い   ", 48000);
        s.lblOyaBarai = 0;
        s.lblKoBarai = 16000;
    }
    s.lblHitoriBarai = t;
    s.iLastAgariScore = t;
}

void fnScoreMove(GameState& st) {
    ScoreSheet& s = st.score;
    for (int seat = 1; seat <= 4; ++seat) st.lblPlusMinus[seat].clear();
    // The sticks of this hand join the pool before anyone is paid, so the winner collects them
    // too.
    st.iReachStick = static_cast<std::int16_t>(st.iReachStick + fnReachCount(st));

    const int winner = st.iTurnPlace;
    const std::int32_t honba = st.iHonba;
    auto payWinner = [&]() {
        // E.g. 8000 by ron with 2 honba and a pool of 1 stick: 8000 + 600 + 1000 = 9600. The pool
        // is emptied here.
        const std::int32_t g = s.lblHitoriBarai + 300 * honba + 1000 * static_cast<std::int32_t>(st.iReachStick);
        st.iReachStick = 0;
        st.lScore[winner] += g;
        st.lblPlusMinus[winner] = pointChangeText(g);
    };
    if (st.bTumoAgari) {
        for (int seat = 1; seat <= 4; ++seat) {
            if (seat == winner) {
                payWinner();
                continue;
            }
            // Each tsumo payer adds 100 per honba, three payers matching the winner's 300 per
            // honba.
            const std::int32_t p = (seat == st.iOya ? s.lblOyaBarai : s.lblKoBarai) + 100 * honba;
            st.lScore[seat] -= p;
            st.lblPlusMinus[seat] = pointChangeText(-p);
        }
    } else {
        payWinner();
        const int from = st.iFromPlace;
        // The discarder pays the total plus 300 per honba, never the sticks; a seat outside 1..4
        // or the winner itself pays nothing.
        if (from >= 1 && from <= 4 && from != winner) {
            const std::int32_t p = s.lblHitoriBarai + 300 * honba;
            st.lScore[from] -= p;
            st.lblPlusMinus[from] = pointChangeText(-p);
        }
    }
}

void fnCalcMain2(GameState& st) {
    ScoreSheet& s = st.score;
    // The dealer is the seat whose own wind is east.
    const bool bOya = s.sJiKaze == tiles::Ton;
    s.iScoreTraceCount = 0;
    // A first yaku cell with 0 han marks a yakuman.
    if (s.iYakuDispCount > 0 && s.yakuCells[0].han == 0) {
        fnyakumanWork(s, bOya);
    } else {
        const int fu = s.bTiiToi ? fnFuTiiToi(s) : fnFuCount(s, st.bTumoAgari);
        const int h = s.lblHansuu;
        if (fnUpManganChk(fu, h))
            fnManganWork(s, fu, h, bOya, st.bTumoAgari);
        else
            fnNotManganWork(s, fu, h, bOya, st.bTumoAgari);
    }
    // Points move only after the amounts above are written to the sheet.
    fnScoreMove(st);
}

}  // namespace zenvale
