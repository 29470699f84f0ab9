// SPDX-License-Identifier: GPL-3.0-or-later
#include "leftover.h"

#include "table.h"

namespace zenvale {

namespace {

// Runs: 20 probes at random positions; a probe that lands on the lowest tile of a run held in
// order (n, n+1, n+2 of one suit, each searched forward from the one before) takes the run away.
void removeRuns(Random& rnd, LeftoverList& list) {
    for (int probe = 0; probe < 20; ++probe) {
        const int r = static_cast<int>(rnd.next() * list.size());
        const TileCode tile = list[r];
        if (!tile.isSuited() || tile.number() > 7) continue;
        const TileCode second = TileCode::suited(tile.suit(), tile.number() + 1);
        const TileCode third = TileCode::suited(tile.suit(), tile.number() + 2);
        int p = -1;
        for (int i = r + 1; i < list.size() && p < 0; ++i)
            if (list[i] == second) p = i;
        if (p < 0) continue;
        int q = -1;
        for (int i = p + 1; i < list.size() && q < 0; ++i)
            if (list[i] == third) q = i;
        if (q < 0) continue;
        list.removeAt(q);
        list.removeAt(p);
        list.removeAt(r);
    }
}

void removeTriplets(LeftoverList& list) {
    int v = 0;
    while (list[v].isTile()) {
        if (list[v] == list[v + 1] && list[v] == list[v + 2]) {
            for (int n = 0; n < 3; ++n) list.removeAt(v);
        } else {
            ++v;
        }
    }
}

// Two neighbours of one suit standing side by side; the scan ends at the first honour and
// starts again from the front after every removal.
void removeTwoTileRuns(LeftoverList& list) {
    int v = 0;
    while (list[v].isTile()) {
        const TileCode a = list[v];
        if (a.isHonour()) return;
        const TileCode b = list[v + 1];
        if (b.suit() == a.suit() && b.number() == a.number() + 1) {
            list.removeAt(v);
            list.removeAt(v);
            v = 0;
        } else {
            ++v;
        }
    }
}

void removePairs(LeftoverList& list) {
    int v = 0;
    while (list[v].isTile()) {
        if (list[v + 1] == list[v]) {
            list.removeAt(v);
            list.removeAt(v);
        } else {
            ++v;
        }
    }
}

}  // namespace

void suteTenpaiChk(const HandSlots& sTehai, Random& rnd, LeftoverList& list, LeftoverList& back) {
    list.clear();
    for (int i = 1; i <= 14; ++i)
        if (sTehai[i].isTile()) list.append(sTehai[i]);
    removeRuns(rnd, list);

    back = list;
    removeTriplets(list);
    if (list.empty()) {
        list = back;
        return;
    }
    back = list;
    removeTwoTileRuns(list);
    if (list.empty()) {
        list = back;
        return;
    }
    back = list;
    removePairs(list);
}

void fnSuteTenpaiChk(Table& t, int iPlace) {
    suteTenpaiChk(t.st.sTehai[iPlace], t.rnd, t.st.lstSuteTenpaiChk, t.st.lstSuteTenpaiChkBack);
    t.view.pumpEvents();
}

}  // namespace zenvale
