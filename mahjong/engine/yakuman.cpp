// SPDX-License-Identifier: GPL-3.0-or-later
#include "yakuman.h"

#include "score_run.h"
#include "state.h"
#include "yaku_table.h"
#include "yaku.h"

namespace zenvale {

namespace {

// Compares table positions only, so every kind whose position lies from Ton's to Pei's inclusive
// counts as a wind.
bool isWind(TileCode t) { return t.pos() >= tiles::Ton.pos() && t.pos() <= tiles::Pei.pos(); }

// Each of the kinds first..last is the first tile of one of sets 1..4 (or, with `pair`, the pair).
bool allFirstTiles(const ScoreSheet& s, TileCode first, TileCode last, bool withPair) {
    // Each kind in the range needs its own match. For big dragons, sets 1..4 must include sets
    // starting with Haku, with Hatsu and with Chun, and the fourth set may be anything.
    for (int p = first.pos(); p <= last.pos(); ++p) {
        const TileCode want = TileCode::fromPos(p);
        bool found = withPair && s.lstAtama[0] == want;
        // Starts from the pair's result and stops at the first set whose first tile matches, so a
        // kind already found as the pair does not need a set.
        for (int k = 1; k <= 4 && !found; ++k) found = s.lstKumi[k][0] == want;
        if (!found) return false;
    }
    return true;
}

// A holding yakuman raises iYakumanCount, fills its grid cell with 0 han, is counted for the human
// and traced as yakuman. A failing one only leaves an NG trace line. Both use the yaku table's
// window name.
void yakumanTest(GameState& st, ScoreSheet& s, int no, bool holds) {
    const std::string_view name = yakuDef(no).windowName;
    if (holds) {
        ++s.iYakumanCount;
        s.fnYakuDisp(name, 0);
        fnPrivateCount(st, no);
        s.trace(name, YakuTrace::kTraceYakuman);
    } else {
        s.trace(name, YakuTrace::kTraceNg);
    }
}

}  // namespace

// Works on lstHaiPaiTemp, the whole hand, with no set split. It fails at the first honour or tile
// of another suit. Otherwise it counts each number 1..9; slot 0 of the count array stays unused.
bool fnTyuuRenPouTouChk(const ScoreSheet& s) {
    const TileCode first = s.lstHaiPaiTemp[0];
    if (!first.isSuited()) return false;
    int count[10] = {};
    for (TileCode t : s.lstHaiPaiTemp) {
        if (!t.isSuited() || t.suit() != first.suit()) return false;
        ++count[t.number()];
    }
    // Example: 1112345678999 plus a 5 in one suit gives count[1]=3, count[9]=3 and count[5]=2, so
    // the hand passes.
    if (count[1] < 3 || count[9] < 3) return false;
    for (int n = 2; n <= 8; ++n)
        if (count[n] < 1) return false;
    return true;
}

bool fnDaiSuuSiiChk(const ScoreSheet& s) { return allFirstTiles(s, tiles::Ton, tiles::Pei, false); }

// The pair must be a wind. The other winds then have to start sets, since the pair covers only its
// own kind.
bool fnSyouSuuSiiChk(const ScoreSheet& s) {
    return isWind(s.lstAtama[0]) && allFirstTiles(s, tiles::Ton, tiles::Pei, true);
}

// All four set slots must be typed as triplets and marked concealed; a single open or run slot
// fails.
bool fnSuuAnkouChk(const ScoreSheet& s) {
    for (int k = 1; k <= 4; ++k)
        if (s.lblType[k] != sheet::kKoutu || s.lblAnMin[k] != sheet::kAn) return false;
    return true;
}

// Only the tile count of each slot is checked: each of the four must hold four tiles.
bool fnSuuKantuChk(const ScoreSheet& s) {
    for (int k = 1; k <= 4; ++k)
        if (s.lstKumi[k].size() != 4) return false;
    return true;
}

bool fnDaiSangenChk(const ScoreSheet& s) { return allFirstTiles(s, tiles::Haku, tiles::Chun, false); }

// The winner's seat comes from iTurnPlace; outside 1..4 the test fails. Only the first meld slot
// of each seat is looked at, which is enough to see whether anybody has called.
bool fnTenTiRenHouChk(const GameState& st) {
    const int w = st.iTurnPlace;
    if (w < 1 || w > 4 || !st.lstSuteHai[w].empty()) return false;
    for (int seat = 1; seat <= 4; ++seat)
        if (!st.lstNaki[1][seat].empty()) return false;
    return true;
}

bool fnIsGreenPai(TileCode sPai) {
    if (sPai == tiles::Hatsu) return true;
    if (!sPai.isSuited() || sPai.suitLetter() != 'S') return false;
    const int n = sPai.number();
    return n == 2 || n == 3 || n == 4 || n == 6 || n == 8;
}

// All-green tiles are not enough: at least one Hatsu must be present. For example, 22 33 44 66 88
// in the S suit with no Hatsu returns false.
bool fnRyuuIiSouChk(const ScoreSheet& s) {
    bool hatsu = false;
    for (TileCode t : s.lstHaiPaiTemp) {
        if (!fnIsGreenPai(t)) return false;
        hatsu = hatsu || t == tiles::Hatsu;
    }
    return hatsu;
}

// Terminal-or-honour minus honours leaves only suited 1s and 9s.
bool fnTinRoutouChk(const ScoreSheet& s) {
    for (TileCode t : s.lstHaiPaiTemp)
        if (!fnYaoTyuuPai(t) || t.isHonour()) return false;
    return true;
}

bool fnTuisoChk(const ScoreSheet& s) {
    for (TileCode t : s.lstHaiPaiTemp)
        if (!t.isHonour()) return false;
    return true;
}

// The first six tests read the set split (lstKumi, lstAtama, the set types), so they are skipped
// for seven pairs. The tests from TenHou on also run for seven pairs.
int fnYakumanChk(GameState& st, ScoreSheet& s) {
    if (!s.bTiiToi) {
        yakumanTest(st, s, yaku::TyuuRenPouTou, fnTyuuRenPouTouChk(s));
        yakumanTest(st, s, yaku::DaiSuuSii, fnDaiSuuSiiChk(s));
        yakumanTest(st, s, yaku::SyouSuuSii, fnSyouSuuSiiChk(s));
        yakumanTest(st, s, yaku::SuuAnkou, fnSuuAnkouChk(s));
        yakumanTest(st, s, yaku::SuuKantu, fnSuuKantuChk(s));
        yakumanTest(st, s, yaku::DaiSangen, fnDaiSangenChk(s));
    }
    const bool firstTurn = fnTenTiRenHouChk(st);
    // The three first-turn yakuman share one condition. They are told apart by tsumo against ron
    // and, for a tsumo, by whether the winner is the dealer (iOya).
    const bool dealer = st.iTurnPlace == st.iOya;
    yakumanTest(st, s, yaku::TenHou, firstTurn && st.bTumoAgari && dealer);
    yakumanTest(st, s, yaku::TiiHou, firstTurn && st.bTumoAgari && !dealer);
    yakumanTest(st, s, yaku::RenHou, firstTurn && !st.bTumoAgari);
    yakumanTest(st, s, yaku::RyuuIiSou, fnRyuuIiSouChk(s));
    yakumanTest(st, s, yaku::TinRoutou, fnTinRoutouChk(s));
    yakumanTest(st, s, yaku::Tuiso, fnTuisoChk(s));
    // Thirteen orphans is not tested here; the flag bKokusi is taken as already set on the sheet.
    yakumanTest(st, s, yaku::Kokusi, s.bKokusi);
    return s.iYakumanCount;
}

}  // namespace zenvale
