// SPDX-License-Identifier: GPL-3.0-or-later
#include "yaku.h"

#include "dora.h"
#include "score_run.h"
#include "state.h"
#include "yaku_table.h"

namespace zenvale {

namespace {

// Positions 28..30 of the tile table.
bool isDragon(TileCode t) { return t == tiles::Haku || t == tiles::Hatsu || t == tiles::Chun; }

// The sheet's sets are indexed 1..4, and their kind is read from lblType.
bool isKoutu(const ScoreSheet& s, int k) { return s.lblType[k] == sheet::kKoutu; }
bool isSyuntu(const ScoreSheet& s, int k) { return s.lblType[k] == sheet::kSyuntu; }
// The checks below identify a set by its first tile in lstKumi.
TileCode firstTile(const ScoreSheet& s, int k) { return s.lstKumi[k][0]; }

// Scans the whole hand list lstHaiPaiTemp, not the sets.
bool anyHonour(const ScoreSheet& s) {
    for (TileCode t : s.lstHaiPaiTemp)
        if (t.isHonour()) return true;
    return false;
}

// Three sets of one kind whose first tiles are suited, of one number and of three suits.
bool threeColours(const ScoreSheet& s, std::string_view kind) {
    // The four ways to choose three of the four sets. Example: first tiles 5M, 5P, 5S have equal
    // numbers and suits 1, 2, 3 that differ pairwise, so the result is true. The isSuited test
    // keeps honours out, since an honour's suit is its own position.
    static constexpr int kChoices[4][3] = {{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};
    for (const auto& c : kChoices) {
        bool ok = true;
        for (int k : c) ok = ok && s.lblType[k] == kind && firstTile(s, k).isSuited();
        if (!ok) continue;
        const TileCode a = firstTile(s, c[0]), b = firstTile(s, c[1]), d = firstTile(s, c[2]);
        if (a.number() == b.number() && a.number() == d.number() && a.suit() != b.suit() && a.suit() != d.suit() &&
            b.suit() != d.suit())
            return true;
    }
    return false;
}

// Both sets must be sequences with identical tile lists.
bool sameSequence(const ScoreSheet& s, int a, int b) {
    return isSyuntu(s, a) && isSyuntu(s, b) && s.lstKumi[a] == s.lstKumi[b];
}

// Records one awarded yaku: han, grid cell, record counter, trace.
void award(GameState& st, ScoreSheet& s, int no, int han) {
    // Every awarded yaku goes through here: han total, grid cell, record counter via
    // fnPrivateCount, then the trace.
    const std::string_view name = yakuDef(no).windowName;
    s.lblHansuu += han;
    s.fnYakuDisp(name, han);
    fnPrivateCount(st, no);
    s.trace(name, han);
}

// The han comes from yakuHan with bMenzen, so the closed and open values can differ. A failed test
// adds no han and is traced NG.
void test(GameState& st, ScoreSheet& s, int no, bool holds) {
    if (holds)
        award(st, s, no, yakuHan(no, s.bMenzen));
    else
        s.trace(yakuDef(no).windowName, YakuTrace::kTraceNg);
}

}  // namespace

// The empty code is neither an honour nor a 1 or 9 (its number is 0), so it gives false.
bool fnYaoTyuuPai(TileCode sPai) {
    if (sPai.isHonour()) return true;
    const int n = sPai.number();
    return n == 1 || n == 9;
}

// Sums the fu of the pair and the four sets, counting negative entries as 0. Any nonzero fu, for
// example 2 for a value pair, rules pinfu out. Otherwise lblPinfu == kOk decides, and failing
// that, lblAgariType <= 0.
bool fnPinfuChk(const ScoreSheet& s) {
    int fu = s.lblAtama < 0 ? 0 : s.lblAtama;
    for (int k = 1; k <= 4; ++k) fu += s.lblKumi[k] < 0 ? 0 : s.lblKumi[k];
    if (fu != 0) return false;
    if (s.lblPinfu == sheet::kOk) return true;
    return s.lblAgariType <= 0;
}

// Both pair tiles and at least one tile of every set must be terminals or honours. At least one
// set must also be a sequence, so an all-triplet hand gives false.
bool fnTyantaWork(const ScoreSheet& s) {
    if (!fnYaoTyuuPai(s.lstAtama[0]) || !fnYaoTyuuPai(s.lstAtama[1])) return false;
    bool sequence = false;
    for (int k = 1; k <= 4; ++k) {
        sequence = sequence || isSyuntu(s, k);
        bool yao = false;
        for (TileCode t : s.lstKumi[k]) yao = yao || fnYaoTyuuPai(t);
        if (!yao) return false;
    }
    return sequence;
}

// The two checks split on anyHonour, so at most one of them holds.
bool fnJyunTyantaChk(const ScoreSheet& s) { return fnTyantaWork(s) && !anyHonour(s); }
bool fnTyantaChk(const ScoreSheet& s) { return fnTyantaWork(s) && anyHonour(s); }

// The pair must be a dragon. The pair and each set's first tile mark the dragons seen, so for
// example pair 中 with 白 and 發 triplets marks all three.
bool fnSyouSangenChk(const ScoreSheet& s) {
    const TileCode pair = s.lstAtama[0];
    if (!isDragon(pair)) return false;
    bool seen[3] = {false, false, false};
    auto mark = [&](TileCode t) {
        if (isDragon(t)) seen[t.pos() - tiles::Haku.pos()] = true;
    };
    mark(pair);
    for (int k = 1; k <= 4; ++k) mark(firstTile(s, k));
    return seen[0] && seen[1] && seen[2];
}

// For each suit, looks for sequences starting at 1, 4 and 7.
bool fnIkkiTuukanChk(const ScoreSheet& s) {
    for (int suit = 1; suit <= 3; ++suit) {
        bool has[3] = {false, false, false};
        for (int k = 1; k <= 4; ++k) {
            if (!isSyuntu(s, k)) continue;
            const TileCode t = firstTile(s, k);
            if (t.suit() != suit) continue;
            if (t.number() == 1) has[0] = true;
            if (t.number() == 4) has[1] = true;
            if (t.number() == 7) has[2] = true;
        }
        if (has[0] && has[1] && has[2]) return true;
    }
    return false;
}

bool fnSanJyunChk(const ScoreSheet& s) { return threeColours(s, sheet::kSyuntu); }
bool fnSanPonChk(const ScoreSheet& s) { return threeColours(s, sheet::kKoutu); }

// Only sets 1–3 and 2–4 are tried, so the three same-suit triplets must be adjacent in set order,
// rising by one (for example 3M 4M 5M).
bool fnSanrenKouChk(const ScoreSheet& s) {
    for (int a = 1; a <= 2; ++a) {
        bool ok = true;
        for (int k = a; k < a + 3; ++k) ok = ok && isKoutu(s, k) && firstTile(s, k).isSuited();
        if (!ok) continue;
        const TileCode t1 = firstTile(s, a), t2 = firstTile(s, a + 1), t3 = firstTile(s, a + 2);
        if (t1.suit() == t2.suit() && t2.suit() == t3.suit() && t2.number() == t1.number() + 1 &&
            t3.number() == t1.number() + 2)
            return true;
    }
    return false;
}

bool fnToiToiChk(const ScoreSheet& s) {
    for (int k = 1; k <= 4; ++k)
        if (!isKoutu(s, k)) return false;
    return true;
}

// Counts concealed triplets (lblAnMin == kAn). Exactly three are needed, so four concealed
// triplets give false here.
bool fnSanAnkouChk(const ScoreSheet& s) {
    int n = 0;
    for (int k = 1; k <= 4; ++k) n += isKoutu(s, k) && s.lblAnMin[k] == sheet::kAn ? 1 : 0;
    return n == 3;
}

// A set of four tiles is a kan. Exactly three are needed.
bool fnSanKantuChk(const ScoreSheet& s) {
    int n = 0;
    for (int k = 1; k <= 4; ++k) n += s.lstKumi[k].size() == 4 ? 1 : 0;
    return n == 3;
}

// Counts adjacent pairs of equal sequences and needs exactly one. Sets 1=2 and 3=4 count 2 and are
// left to 二盃口; three equal sequences also count 2 and give false.
bool fnIipeiKouChk(const ScoreSheet& s) {
    int n = 0;
    for (int k = 1; k <= 3; ++k) n += sameSequence(s, k, k + 1) ? 1 : 0;
    return n == 1;
}

bool fnRyanpeiKouChk(const ScoreSheet& s) { return sameSequence(s, 1, 2) && sameSequence(s, 3, 4); }

// One han per dragon triplet, plus one if the triplet is the round wind and one more if it is the
// seat wind. A 東 triplet with both winds 東 gives 2.
int fnFanPaiChk(const ScoreSheet& s) {
    int n = 0;
    for (int k = 1; k <= 4; ++k) {
        if (!isKoutu(s, k)) continue;
        const TileCode t = firstTile(s, k);
        if (isDragon(t)) ++n;
        if (t == s.sBaKaze) ++n;
        if (t == s.sJiKaze) ++n;
    }
    return n;
}

// Every tile must be suited and numbered 2..8. An empty code in the list fails the test.
bool fnTanyaoChk(const ScoreSheet& s) {
    for (TileCode t : s.lstHaiPaiTemp)
        if (!t.isSuited() || t.number() < 2 || t.number() > 8) return false;
    return true;
}

// All terminals and honours, with at least one honour.
bool fnHonRoutouChk(const ScoreSheet& s) {
    for (TileCode t : s.lstHaiPaiTemp)
        if (!fnYaoTyuuPai(t)) return false;
    return anyHonour(s);
}

// An honour or empty code has suitLetter 0, so it fails the comparison with a suited first tile.
bool fnTinituChk(const ScoreSheet& s) {
    const TileCode first = s.lstHaiPaiTemp[0];
    if (!first.isSuited()) return false;
    for (TileCode t : s.lstHaiPaiTemp)
        if (t.suitLetter() != first.suitLetter()) return false;
    return true;
}

// Needs at least one honour; empty codes are skipped. Without an honour the result is false, which
// keeps it apart from fnTinituChk.
bool fnHonItuChk(const ScoreSheet& s) {
    int suit = 0;
    bool honour = false;
    for (TileCode t : s.lstHaiPaiTemp) {
        if (t.isHonour()) {
            honour = true;
        } else if (t.isSuited()) {
            if (suit == 0) suit = t.suit();
            if (t.suit() != suit) return false;
        }
    }
    return honour;
}

void fnNormalYakuChk(GameState& st, ScoreSheet& s) {
    // The winner is taken to be iTurnPlace.
    const int w = st.iTurnPlace;
    const bool doubleReach = st.bDoubleReach[w];

    // A double riichi awards only DoubleReach, never Reach as well.
    test(st, s, yaku::Reach, s.lblReach == sheet::kReach && !doubleReach);
    test(st, s, yaku::DoubleReach, doubleReach);
    test(st, s, yaku::Ippatu, st.bIppatu[w]);

    // Seven pairs gets its closed han directly and skips every set-based test below.
    if (s.bTiiToi) {
        award(st, s, yaku::TiiToitu, yakuDef(yaku::TiiToitu).closedHan);
    } else {
        if (fnPinfuChk(s)) {
            s.bPinfu = true;
            // Once pinfu holds, lblAgariType is reset to 0.
            s.lblAgariType = 0;
            award(st, s, yaku::Pinfu, yakuHan(yaku::Pinfu, s.bMenzen));
        } else {
            s.bPinfu = false;
            s.trace(yakuDef(yaku::Pinfu).windowName, YakuTrace::kTraceNg);
        }
        test(st, s, yaku::JyunTyanta, fnJyunTyantaChk(s));
        test(st, s, yaku::Tyanta, fnTyantaChk(s));
        test(st, s, yaku::SyouSangen, fnSyouSangenChk(s));
        test(st, s, yaku::IkkiTuukan, fnIkkiTuukanChk(s));
        test(st, s, yaku::SanJyun, fnSanJyunChk(s));
        test(st, s, yaku::SanPon, fnSanPonChk(s));
        test(st, s, yaku::SanrenKou, fnSanrenKouChk(s));
        test(st, s, yaku::ToiToi, fnToiToiChk(s));
        test(st, s, yaku::SanAnkou, fnSanAnkouChk(s));
        test(st, s, yaku::SanKantu, fnSanKantuChk(s));
        // IipeiKou and RyanpeiKou are tested only for closed hands; open hands leave no trace for
        // them.
        if (s.bMenzen) {
            test(st, s, yaku::IipeiKou, fnIipeiKouChk(s));
            test(st, s, yaku::RyanpeiKou, fnRyanpeiKouChk(s));
        }
        // Value tiles form one grid cell whose han is the count from fnFanPaiChk, traced as
        // Joined.
        const int fanpai = fnFanPaiChk(s);
        if (fanpai >= 1) {
            s.lblHansuu += fanpai;
            s.fnYakuDisp(yakuDef(yaku::FanPai).windowName, fanpai);
            fnPrivateCount(st, yaku::FanPai);
            s.trace(yakuDef(yaku::FanPai).windowName, fanpai, YakuTrace::Joined);
        } else {
            s.trace(yakuDef(yaku::FanPai).windowName, YakuTrace::kTraceNg);
        }
    }

    // The whole-hand tests run for seven pairs as well.
    test(st, s, yaku::Tanyao, fnTanyaoChk(s));
    test(st, s, yaku::HonRoutou, fnHonRoutouChk(s));
    test(st, s, yaku::Tinitu, fnTinituChk(s));
    test(st, s, yaku::HonItu, fnHonItuChk(s));
    test(st, s, yaku::MenzenTumo, s.bMenzen && st.bTumoAgari);

    const int dora = fnDoraPaiChk(s);
    // iDoraCount is written even when the count is 0.
    s.iDoraCount = dora;
    if (dora >= 1) {
        s.lblHansuu += dora;
        s.fnYakuDisp(yakuDef(yaku::Dora).windowName, dora);
        fnPrivateCount(st, yaku::Dora);
        s.trace(yakuDef(yaku::Dora).windowName, dora);
    } else {
        s.trace(yakuDef(yaku::Dora).windowName, YakuTrace::kTraceNg);
    }
}

}  // namespace zenvale
