// SPDX-License-Identifier: GPL-3.0-or-later
#include "safety.h"

#include <algorithm>

namespace zenvale::strong {

namespace {

// Tiles seat `other` cannot win on by ron: its own discards, and when it is in riichi every
// tile discarded by another seat since its declaration.
bool certainlySafe(const SeatView& v, int other, TileCode t) {
    if (v.river[other].contains(t)) return true;
    if (!v.riichi[other]) return false;
    for (int s = 1; s <= 4; ++s) {
        if (s == other) continue;
        const RiverList& r = v.river[s];
        for (int i = v.riverAtRiichi[other][s]; i < r.size(); ++i)
            if (r[i] == t) return true;
    }
    return false;
}

// A two-sided wait with the two tiles on one side of t: both must still be there to hold, and
// the other end of the wait must not be safe (suji).
bool sideAlive(const SeatView& v, int other, TileCode t, int dir) {
    const int n = t.number();
    const int a = n + dir, b = n + 2 * dir, far = n + 3 * dir;
    if (a < 1 || a > 9 || b < 1 || b > 9) return false;
    // 1-2 waiting on 3 and 8-9 waiting on 7 are one-sided: no suji to rule them out.
    const TileCode ta = TileCode::suited(t.suit(), a), tb = TileCode::suited(t.suit(), b);
    if (v.unseen(ta) == 0 || v.unseen(tb) == 0) return false;
    if (far >= 1 && far <= 9 && certainlySafe(v, other, TileCode::suited(t.suit(), far))) return false;
    return true;
}

}  // namespace

double threatOf(const SeatView& v, int other) {
    if (other == v.seat) return 0;
    if (v.riichi[other]) return 1.0;
    const int melds = v.meldCount[other];
    if (melds >= 3) return 0.6;
    if (melds == 2) {
        int suit = -1;
        bool oneSuit = true, value = false;
        for (int k = 0; k < melds; ++k) {
            const SeenMeld& m = v.melds[other][k];
            const TileCode t = m.tiles[0];
            if (t.isSuited()) {
                oneSuit &= suit < 0 || suit == t.suit();
                suit = t.suit();
            }
            value |= !m.chi && (t == tiles::Haku || t == tiles::Hatsu || t == tiles::Chun);
        }
        if (oneSuit || value) return 0.35;
    }
    return 0;
}

double waitChance(const SeatView& v, int other, TileCode t) {
    if (certainlySafe(v, other, t)) return 0;
    const int unseen = v.unseen(t);  // copies left for a pair or a triplet wait
    if (t.isHonour()) {
        if (unseen <= 0) return 0.01;
        return unseen == 1 ? 0.03 : unseen == 2 ? 0.06 : 0.10;
    }
    const int n = t.number();
    double chance = (n == 1 || n == 9) ? 0.03 : 0.04;  // pair, triplet and closed waits
    if (unseen <= 1) chance *= 0.5;
    // Closed wait between n - 1 and n + 1, and the edge waits 1-2 on 3 and 8-9 on 7.
    if (n >= 2 && n <= 8 && v.unseen(TileCode::suited(t.suit(), n - 1)) > 0 &&
        v.unseen(TileCode::suited(t.suit(), n + 1)) > 0)
        chance += 0.03;
    if (n == 3 || n == 7) chance += 0.02;
    const int sides = (sideAlive(v, other, t, -1) ? 1 : 0) + (sideAlive(v, other, t, +1) ? 1 : 0);
    return chance + 0.07 * sides;
}

double danger(const SeatView& v, TileCode t) {
    double d = 0;
    for (int s = 1; s <= 4; ++s) {
        const double threat = threatOf(v, s);
        if (threat > 0) d += threat * waitChance(v, s, t);
    }
    return d;
}

double strongestThreat(const SeatView& v) {
    double m = 0;
    for (int s = 1; s <= 4; ++s) m = std::max(m, threatOf(v, s));
    return m;
}

}  // namespace zenvale::strong
