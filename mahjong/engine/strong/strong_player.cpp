// SPDX-License-Identifier: GPL-3.0-or-later
#include "strong_player.h"

#include <algorithm>
#include <string>

#include "hand_value.h"
#include "safety.h"
#include "shanten.h"

namespace zenvale::strong {

namespace {

// One possible discard and what the hand keeps after it.
struct Option {
    TileCode tile;
    int shanten = 8;
    int outs = 0;       // unseen tiles that improve the hand (winning tiles with a yaku when waiting)
    double han = 0;     // expected han beside the shape
    bool yaku = true;   // an open hand keeps a sure yaku
    double keep = 0;    // how much the tile itself is worth keeping
    double danger = 0;
    double offence = 0;
};

// Shanten up to which the discard counts the outs of each choice.
constexpr int kOutsCounted = 1;

int ownMelds(const SeatView& v) { return v.meldCount[v.seat]; }
const std::array<SeenMeld, 4>& ownMeldList(const SeatView& v) { return v.melds[v.seat]; }

// Worth of keeping a tile for its own sake: dora, value tiles, neighbours, simples.
double keepWorth(const SeatView& v, const Counts& hand, TileCode t) {
    double w = 3.0 * v.doraCount(t);
    if (t.isHonour()) {
        if (v.isValueTile(t)) w += hand[t.index()] >= 2 ? 3.0 : 1.0 + 0.5 * v.unseen(t);
        return w + 0.2 * v.unseen(t);
    }
    const int n = t.number();
    for (int d = -2; d <= 2; ++d) {
        if (d == 0 || n + d < 1 || n + d > 9) continue;
        w += hand[TileCode::suited(t.suit(), n + d).index()] * (d == -1 || d == 1 ? 1.0 : 0.6);
    }
    if (n >= 3 && n <= 7) w += 0.5;
    else if (n == 2 || n == 8) w += 0.25;
    return w;
}

std::vector<Option> discardOptions(const SeatView& v, bool closed) {
    const Counts& hand = v.hand;
    const int melds = ownMelds(v);
    std::vector<Option> options;
    options.reserve(14);
    const Shape whole(hand, melds);
    int best = 8;
    for (int k = 0; k < kKinds; ++k) {
        if (hand[k] == 0) continue;
        Option o;
        o.tile = TileCode::fromPos(k + 1);
        o.shanten = whole.shantenWith(k, -1);
        best = std::min(best, o.shanten);
        options.push_back(o);
    }
    const bool threatened = strongestThreat(v) > 0;
    for (Option& o : options) {
        o.keep = keepWorth(v, hand, o.tile);
        if (o.shanten == best) {
            Counts after = hand;
            --after[o.tile.index()];
            o.han = expectedHan(v, after, ownMeldList(v), melds);
            o.yaku = closed || keepsYaku(v, after, ownMeldList(v), melds);
            // Far from waiting the tile's own worth decides; outs are counted from two away.
            if (best == 0)
                o.outs = liveWinningTiles(v, after, closed);
            else if (best <= kOutsCounted)
                o.outs = ukeire(after, melds, v.visible);
            else
                o.outs = 10;
            o.offence = o.outs * (1.0 + 0.3 * o.han) * (o.yaku ? 1.0 : 0.25);
            if (best == 0 && o.outs == 0) o.offence = -200;  // a wait that cannot be won
        } else {
            o.offence = -1000.0 * (o.shanten - best);
        }
        o.offence -= 0.05 * o.keep;
        if (threatened) o.danger = danger(v, o.tile);
    }
    return options;
}

const Option& bestBy(const std::vector<Option>& options, double dangerWeight) {
    const Option* best = &options.front();
    for (const Option& o : options)
        if (o.offence - dangerWeight * o.danger > best->offence - dangerWeight * best->danger) best = &o;
    return *best;
}

const Option& safest(const std::vector<Option>& options) {
    const Option* best = &options.front();
    for (const Option& o : options) {
        const bool safer = o.danger < best->danger - 0.004;
        const bool asSafe = o.danger <= best->danger + 0.004;
        if (safer || (asSafe && o.offence > best->offence)) best = &o;
    }
    return *best;
}

bool anyRiichi(const SeatView& v) {
    for (int s = 1; s <= 4; ++s)
        if (s != v.seat && v.riichi[s]) return true;
    return false;
}

// Push or fold from the hand's shanten, outs and value against the threat at the table.
bool pushAgainstThreat(const SeatView& v, const Option& attack) {
    const double han = attack.han + (attack.yaku ? 0 : -1);
    if (anyRiichi(v)) {
        if (attack.shanten <= 0) return (attack.outs >= 3 && (han >= 2 || attack.danger <= 0.08)) || han >= 3.5;
        if (attack.shanten == 1) return han >= 4 && v.tilesLeft >= 25 && attack.danger <= 0.12;
        return false;
    }
    if (attack.shanten <= 1) return true;
    return strongestThreat(v) < 0.6 || attack.danger <= 0.03;
}

SeenMeld laidMeld(TileCode a, TileCode b, TileCode c, bool chi) {
    SeenMeld m;
    m.tiles.push_back(a);
    m.tiles.push_back(b);
    m.tiles.push_back(c);
    m.chi = chi;
    return m;
}

// Best shanten after discarding one tile from a hand of 3n + 2 tiles.
int bestAfterDiscard(const Counts& hand, int melds) { return Shape(hand, melds).bestAfterDiscard(); }

// Whether a call that leaves `after` (3n + 2 tiles, discard to come) beside the melds with `meld`
// added is worth making from a hand of shanten `now`.
bool callWorthMaking(const SeatView& v, const Counts& after, const SeenMeld& meld, int now, bool valuePon) {
    if (v.riichi[v.seat] || now <= 0) return false;
    std::array<SeenMeld, 4> melds = ownMeldList(v);
    const int count = ownMelds(v);
    if (count >= 4) return false;
    melds[count] = meld;
    const int next = bestAfterDiscard(after, count + 1);
    if (next >= now) return false;
    if (!keepsYaku(v, after, melds, count + 1)) return false;
    if (anyRiichi(v) && next >= 1) return false;
    // A closed hand close to waiting is better off declaring riichi later.
    if (v.closed() && now <= 1 && !valuePon) return false;
    return true;
}

Counts without(const Counts& hand, TileCode t, int copies) {
    Counts h = hand;
    h[t.index()] = static_cast<std::uint8_t>(h[t.index()] - copies);
    return h;
}

}  // namespace

TileCode chooseDiscard(const SeatView& v) {
    if (v.riichi[v.seat] && v.drawn.isTile()) return v.drawn;
    const bool closed = v.closed();
    const std::vector<Option> options = discardOptions(v, closed);
    const Option& attack = bestBy(options, 0);
    if (strongestThreat(v) <= 0) return attack.tile;
    if (!pushAgainstThreat(v, attack)) return safest(options).tile;
    return bestBy(options, 150).tile;
}

bool declareRiichi(const SeatView& v) {
    if (v.score[v.seat] < 1000 || v.tilesLeft < 4) return false;
    const Counts& hand = v.hand;
    const int live = liveWinningTiles(v, hand, true);
    if (live == 0) return false;
    // A quiet hand already worth a limit, with a yaku on every winning tile, needs no riichi.
    const double han = expectedHan(v, hand, ownMeldList(v), ownMelds(v)) - 1.0;
    return !(han >= 4 && liveWinningTiles(v, hand, false) == live);
}

bool takeWin(const SeatView& v, TileCode tile, bool tsumo) {
    if (!tile.isTile()) return false;
    const bool riichi = v.riichi[v.seat];
    const Counts waiting = tsumo ? without(v.hand, tile, 1) : v.hand;
    if ((tsumo && v.hand[tile.index()] == 0) || !winningTiles(waiting, ownMelds(v))[tile.index()]) return false;
    if (!tsumo && furiten(v, waiting)) return false;
    return winHasYaku(v, waiting, tile, tsumo, riichi);
}

bool takePon(const SeatView& v, TileCode tile) {
    if (v.hand[tile.index()] < 2) return false;
    const int now = shanten(v.hand, ownMelds(v));
    return callWorthMaking(v, without(v.hand, tile, 2), laidMeld(tile, tile, tile, false), now, v.isValueTile(tile));
}

bool takeOpenKan(const SeatView& v, TileCode tile) {
    if (v.hand[tile.index()] < 3 || v.closed() || v.riichi[v.seat] || strongestThreat(v) > 0) return false;
    const int melds = ownMelds(v);
    if (melds >= 4) return false;
    const Counts after = without(v.hand, tile, 3);
    std::array<SeenMeld, 4> list = ownMeldList(v);
    list[melds] = laidMeld(tile, tile, tile, false);
    return shanten(after, melds + 1) <= shanten(v.hand, melds) && keepsYaku(v, after, list, melds + 1);
}

int chooseChi(const SeatView& v, TileCode tile, const std::vector<std::array<TileCode, 2>>& pairs) {
    const int now = shanten(v.hand, ownMelds(v));
    int chosen = -1, chosenShanten = 8;
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        const auto& [a, b] = pairs[i];
        if (v.hand[a.index()] == 0 || v.hand[b.index()] == 0) continue;
        Counts after = without(without(v.hand, a, 1), b, 1);
        std::array<TileCode, 3> run = {a, b, tile};
        std::sort(run.begin(), run.end());
        if (!callWorthMaking(v, after, laidMeld(run[0], run[1], run[2], true), now, false)) continue;
        const int next = bestAfterDiscard(after, ownMelds(v) + 1);
        if (next < chosenShanten) {
            chosen = i;
            chosenShanten = next;
        }
    }
    return chosen;
}

TileCode chooseOwnKan(const SeatView& v, const std::vector<TileCode>& candidates) {
    if (v.riichi[v.seat] || strongestThreat(v) > 0) return TileCode();
    const int melds = ownMelds(v);
    const int before = bestAfterDiscard(v.hand, melds);
    for (TileCode c : candidates) {
        const int held = v.hand[c.index()];
        if (held == 4 && melds < 4) {
            if (shanten(without(v.hand, c, 4), melds + 1) <= before) return c;
        } else if (held >= 1) {
            if (shanten(without(v.hand, c, 1), melds) <= before) return c;
        }
    }
    return TileCode();
}

}  // namespace zenvale::strong
