// SPDX-License-Identifier: GPL-3.0-or-later
#include "fu.h"

namespace zenvale {

namespace {

bool isDragon(TileCode t) { return t == tiles::Haku || t == tiles::Hatsu || t == tiles::Chun; }

int fuOrZero(int v) { return v < 0 ? 0 : v; }

}  // namespace

void fnAtama(ScoreSheet& s) {
    const TileCode t = s.lstAtama[0];
    int fu = 0;
    // The three tests add independently, so a pair of the seat wind in a round of that same wind
    // gets 4 fu.
    if (t == s.sJiKaze) fu += 2;
    if (t == s.sBaKaze) fu += 2;
    if (isDragon(t)) fu += 2;
    s.lblAtama = fu;
}

int fnKoutuScore(TileCode sPai) {
    if (isDragon(sPai)) return 8;
    const int n = sPai.number();
    return (n == 1 || n == 9) ? 8 : 4;
}

void fnTypeChk(ScoreSheet& s) {
    for (int k = 1; k <= 4; ++k) {
        const auto& kumi = s.lstKumi[k];
        // An empty set slot gets the mark -1, which fnFuCount later counts as 0 through fuOrZero.
        if (kumi.empty()) {
            s.lblType[k] = {};
            s.lblKumi[k] = -1;
            continue;
        }
        // A set whose first two codes match is a triplet. For example, an open 1M triplet is 8 / 2
        // = 4 fu, an open 1M kan 8 fu, and a closed 5P kan 4 * 2 = 8 fu.
        if (kumi[0] == kumi[1]) {
            s.lblType[k] = sheet::kKoutu;
            int fu = fnKoutuScore(kumi[0]);
            if (s.lblAnMin[k] == sheet::kMin) fu /= 2;
            if (kumi.size() == 4) fu *= 2;
            s.lblKumi[k] = fu;
        } else {
            s.lblType[k] = sheet::kSyuntu;
            s.lblKumi[k] = 0;
        }
    }
}

int fnTenpaiTypeChk(ScoreSheet& s) {
    const TileCode w = s.lblAgariHai;
    const int n = w.number();
    bool twoSided = false;
    bool twoFu = w == s.lstAtama[0];  // single wait
    for (int k = 1; k <= 4; ++k) {
        if (s.lblNaki[k] == sheet::kNaki || s.lblType[k] == sheet::kKoutu) continue;
        const auto& kumi = s.lstKumi[k];
        for (int p = 0; p < kumi.size(); ++p) {
            if (kumi[p] != w) continue;
            // p is the winning tile's place in a sequence. Place 2 with a 3 (1-2-3) or place 0
            // with a 7 (7-8-9) is an edge wait, place 1 a closed wait, and any other place
            // two-sided. A single two-sided reading gives pinfu even when another reading gives 2
            // fu.
            if ((p == 2 && n == 3) || (p == 0 && n == 7))
                twoFu = true;  // edge wait
            else if (p == 1)
                twoFu = true;  // closed wait
            else
                twoSided = true;
        }
    }
    s.lblPinfu = twoSided ? sheet::kOk : sheet::kNg;
    return twoFu ? 2 : 0;
}

// For example, 32 becomes 40 and 40 stays 40; zero or less gives 0.
int fnFuKiriage(int fu) { return fu <= 0 ? 0 : (fu + 9) / 10 * 10; }

int fnFuCount(ScoreSheet& s, bool bTumoAgari) {
    s.iScoreTraceCount = 0;
    int fu = 20;
    s.scoreTrace("副底    ", 20);

    int sets = fuOrZero(s.lblAtama);
    for (int k = 1; k <= 4; ++k) sets += fuOrZero(s.lblKumi[k]);
    s.scoreTrace("組み    ", sets);
    fu += sets;
    s.lblKumiTotal = sets;

    const int wait = fuOrZero(s.lblAgariType);
    s.scoreTrace("方法    ", wait);
    fu += wait;

    // A closed ron adds 10 and a self-draw adds 2 unless pinfu. Otherwise the shown formula ends
    // at its third term with "=", and the last field is cleared with -1.
    if (s.bMenzen && !bTumoAgari) {
        s.scoreTrace("加符   ", 10);
        fu += 10;
        s.lblOtherName = "加符";
        s.lblOther = 10;
    } else if (bTumoAgari && !s.bPinfu) {
        s.scoreTrace("ツモ    ", 2);
        fu += 2;
        s.lblOtherName = "ツモ点";
        s.lblOther = 2;
    } else {
        s.lblOtherName = "計";
        s.lblOther = fu;
        s.lblPlus2[2] = "=";
        s.lblPlus2[3] = {};
        s.lblLastName = {};
        s.lblLast = -1;
    }
    // Any extra term lengthens the shown formula to "base + sets + wait + extra = total".
    if (s.lblOtherName != "計") {
        s.lblPlus2[2] = "+";
        s.lblPlus2[3] = "=";
        s.lblLastName = "計";
        s.lblLast = fu;
    }
    s.scoreTrace("合計    ", fu);

    const int r = fnFuKiriage(fu);
    s.scoreTrace("基本点  ", r);
    s.iTotalKiriage = r;
    // bKihonFixed stays false for counted fu and is true only for the fixed seven-pairs 50.
    s.bKihonFixed = false;
    return r;
}

int fnFuTiiToi(ScoreSheet& s) {
    s.iTotalKiriage = 50;
    s.bKihonFixed = true;
    return 50;
}

}  // namespace zenvale
