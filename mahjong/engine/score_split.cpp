// SPDX-License-Identifier: GPL-3.0-or-later
#include "score_split.h"

namespace zenvale {

namespace {

// The first set slot 1..4 that holds no tiles, or 5 when all are taken.
int firstEmptyKumi(const ScoreSheet& s) {
    // Slots run 1..4 (slot 0 is unused). The scan stops at the first empty slot, so a filled slot
    // after a gap is never seen. A return of 5 means every slot is taken.
    int a = 1;
    while (a <= 4 && !s.lstKumi[a].empty()) ++a;
    return a;
}

void appendSet(ScoreSheet& s, TileCode a, TileCode b, TileCode c) {
    // With all four slots full (k == 5) the set is dropped silently.
    const int k = firstEmptyKumi(s);
    if (k > 4) return;
    s.lstKumi[k].push_back(a);
    s.lstKumi[k].push_back(b);
    s.lstKumi[k].push_back(c);
}

}  // namespace

// Reads leading decimal digits only: "4(3M)" stops at '(' and gives 4, and text starting with a
// non-digit gives 0. Stopping once v passes 1000 keeps a long digit run from overflowing int.
int nakiTypeSeat(const std::string& sType) {
    int v = 0;
    for (char c : sType) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > 1000) break;
    }
    return v;
}

// Copying stops at the first empty tile, so the scratch list holds only real tiles. Emptying pair
// and slots here lets each fnAgariChk attempt start clean.
void fnPaiBaseCopy(ScoreSheet& s) {
    s.lstHaiPaiTemp.clear();
    for (TileCode t : s.lstHaiPai) {
        if (t.isEmpty()) break;
        s.lstHaiPaiTemp.push_back(t);
    }
    s.lstAtama.clear();
    for (int k = 1; k <= 4; ++k) s.lstKumi[k].clear();
}

bool fnAgariCheckWork(ScoreSheet& s) {
    auto& L = s.lstHaiPaiTemp;
    const TileCode t0 = L[0];
    if (t0.isEmpty()) return false;
    // The triplet test runs first, so three equal leading tiles always become a triplet even when
    // they could also start sequences.
    if (t0 == L[1] && t0 == L[2]) {
        appendSet(s, t0, t0, t0);
        L.removeAt(0);
        L.removeAt(0);
        L.removeAt(0);
        return true;
    }
    // A sequence starting with t0; an honour (number 0) never starts one.
    const int n = t0.number();
    if (n == 0) return false;
    const int suit = t0.suit();
    const int m = L.size();
    int p = 1;
    // This relies on sorted tiles: entries with the same number as t0 are skipped, and any other
    // number before n+1 ends the search. Example: 2m 2m 3m 4m gives p = 2; the next loop then
    // finds q = 3.
    for (;; ++p) {
        if (p >= m) return false;
        const TileCode x = L[p];
        if (x.suit() == suit && x.number() == n + 1) break;
        if (x.number() != n) return false;
    }
    if (p == m - 1) return false;  // the second tile is the last one: no room for a third
    int q = p + 1;
    for (;; ++q) {
        if (q >= m) return false;
        const TileCode x = L[q];
        if (x.suit() == suit && x.number() == n + 2) break;
        if (x.number() != n + 1) return false;
    }
    appendSet(s, t0, L[p], L[q]);
    // Removing q, then p, then 0 keeps the lower indices valid, since q > p > 0.
    L.removeAt(q);
    L.removeAt(p);
    L.removeAt(0);
    return true;
}

// Each adjacent equal pair at position j is tried as the pair, and the first j whose remaining
// tiles all form sets wins. When an attempt removed tiles, the scratch list is shorter than 14, so
// it is rebuilt before the next try.
bool fnAgariChk(ScoreSheet& s) {
    const int n = s.lstHaiPai.size();
    for (int j = 0; j <= n - 2; ++j) {
        if (j == 0 || s.lstHaiPaiTemp.size() != 14) fnPaiBaseCopy(s);
        auto& L = s.lstHaiPaiTemp;
        if (L[j] != L[j + 1]) continue;
        s.lstAtama.push_back(L[j]);
        s.lstAtama.push_back(L[j + 1]);
        L.removeAt(j + 1);
        L.removeAt(j);
        // 14 tiles minus the pair leaves 12, so four sets are taken, one per call.
        const int m = L.size() / 3;
        bool ok = true;
        for (int i = 0; i < m && ok; ++i) ok = fnAgariCheckWork(s);
        if (ok) return true;
    }
    return false;
}

std::string_view setKind(const TileList<4>& kumi) {
    if (kumi.empty()) return {};
    // Only the first two tiles are compared, so a four-tile kan counts as a triplet.
    return kumi[0] == kumi[1] ? sheet::kKoutu : sheet::kSyuntu;
}

void fnNakiCopy(ScoreSheet& s, int iWinner, bool bTumoAgari) {
    s.bTiiToi = false;
    s.bKokusi = false;

    // Concealed sets found by the split, before the melds are added.
    int found = 0;
    for (int k = 1; k <= 4; ++k) found += s.lstKumi[k].empty() ? 0 : 1;

    // Melds fill the slots after the concealed sets. Once slot 4 is passed, further melds are
    // skipped, but they still set hasMeld.
    int a = firstEmptyKumi(s);
    bool hasMeld = false;
    for (int k = 1; k <= 4; ++k) {
        if (s.lstNaki[k].empty()) continue;
        hasMeld = true;
        if (a > 4) continue;
        s.lstKumi[a].clear();
        for (TileCode t : s.lstNaki[k]) s.lstKumi[a].push_back(t);
        // When the seat at the start of the type text equals the winner's own seat, the meld is
        // treated as a concealed kan.
        const bool concealedKan = nakiTypeSeat(s.lstNakiType[k][0]) == iWinner;
        s.lblAnMin[a] = concealedKan ? sheet::kAn : sheet::kMin;
        s.lblNaki[a] = concealedKan ? sheet::kNakiNo : sheet::kNaki;
        ++a;
    }

    for (int k = 1; k <= 4; ++k) s.lblType[k] = setKind(s.lstKumi[k]);

    // A closed hand that did not split into four sets is a special hand. If the first four tiles
    // form two pairs it is seven pairs; otherwise it is thirteen orphans.
    if (!hasMeld && found < 4) {
        if (s.lstHaiPai[0] != s.lstHaiPai[1] || s.lstHaiPai[2] != s.lstHaiPai[3])
            s.bKokusi = true;
        else
            s.bTiiToi = true;
        return;
    }
    if (bTumoAgari) return;

    // A ron: the set the discard completed counts as open.
    const TileCode w = s.lblAgariHai;
    // A winning tile equal to the pair's tile means the ron completed the pair, so no set is
    // marked open.
    if (w == s.lstAtama[0]) return;
    // Sequences are searched first, so a winning tile found in both a sequence and a triplet marks
    // the sequence. Only the first match changes.
    for (int k = 1; k <= 4; ++k) {
        if (s.lblType[k] == sheet::kSyuntu && s.lstKumi[k].contains(w)) {
            s.lblAnMin[k] = sheet::kMin;
            return;
        }
    }
    for (int k = 1; k <= 4; ++k) {
        if (!s.lstKumi[k].empty() && s.lstKumi[k][0] == w) {
            s.lblAnMin[k] = sheet::kMin;
            return;
        }
    }
}

bool fnMenzenChk(ScoreSheet& s) {
    for (int k = 1; k <= 4; ++k) {
        // Any meld, including a concealed kan, makes the hand not closed.
        if (!s.lstNaki[k].empty()) {
            s.lblMenzen = sheet::kNaki;
            s.bMenzen = false;
            return false;
        }
    }
    s.lblMenzen = sheet::kMenzen;
    s.bMenzen = true;
    return true;
}

void fnAllPaiTempCopy(ScoreSheet& s) {
    s.lstHaiPaiTemp.clear();
    // Unlike fnPaiBaseCopy, this copies every entry of lstHaiPai, empty ones included.
    for (TileCode t : s.lstHaiPai) s.lstHaiPaiTemp.push_back(t);
    for (int k = 1; k <= 4; ++k)
        for (TileCode t : s.lstNaki[k]) s.lstHaiPaiTemp.push_back(t);
}

}  // namespace zenvale
