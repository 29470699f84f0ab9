// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_value.h"

#include <algorithm>
#include <string>

#include "agari_main.h"
#include "dora.h"
#include "score_run.h"
#include "shanten.h"
#include "state.h"

namespace zenvale::strong {

// The kinds bitmask from improvingKinds is read as the winning tiles only when it reports shanten
// 0; otherwise every entry stays false.
std::array<bool, kKinds> winningTiles(const Counts& hand, int melds) {
    int shanten = 8;
    const std::uint64_t kinds = improvingKinds(hand, melds, &shanten);
    std::array<bool, kKinds> wins{};
    if (shanten == 0)
        for (int k = 0; k < kKinds; ++k) wins[k] = (kinds >> k) & 1;
    return wins;
}

bool furiten(const SeatView& v, const Counts& hand) {
    const auto wins = winningTiles(hand, v.meldCount[v.seat]);
    // Any one winning kind in the seat's own river makes the hand furiten; an empty river or a
    // hand that is not ready gives false.
    for (TileCode c : v.river[v.seat])
        if (wins[c.index()]) return true;
    return false;
}

bool winHasYaku(const SeatView& v, const Counts& hand, TileCode win, bool tsumo, bool riichi) {
    // A table of its own, holding only what the seat sees; reused between calls.
    static GameState* scratch = new GameState();
    GameState& st = *scratch;
    const int w = v.seat;
    st.iKyoku = static_cast<std::int16_t>(v.round);
    st.iOya = static_cast<SeatNo>(v.dealer);
    st.iTurnPlace = static_cast<std::int16_t>(w);
    // A ron needs a discarder other than the winner, so the seat after it in turn order is used.
    st.iFromPlace = static_cast<SeatNo>(nextSeat(w));
    // No wall and no kans are carried into the scratch table.
    st.iKanCount = 0;
    st.bTumoAgari = tsumo;
    st.lstPaiBase.clear();
    for (int s = 1; s <= 4; ++s) {
        // Only the winning seat can be in riichi, and only when asked, while ippatsu and double
        // riichi never count.
        st.bReach[s] = s == w && riichi;
        st.bIppatu[s] = false;
        st.bDoubleReach[s] = false;
        st.lstSuteHai[s] = v.river[s];
        for (int k = 1; k <= 4; ++k) {
            st.lstNaki[k][s] = k <= v.meldCount[s] ? v.melds[s][k - 1].tiles : MeldList();
            st.lstNakiType[k][s] = k <= v.meldCount[s] ? v.melds[s][k - 1].types : TextList();
        }
    }
    st.lstHaiPai[w].clear();
    // The hand is rebuilt in table order from the counts, and only a self-drawn win tile joins the
    // list, making 3n + 2 tiles; a ron tile goes to fnAgariSheetFill alone.
    for (int k = 0; k < kKinds; ++k)
        for (int n = 0; n < hand[k]; ++n) st.lstHaiPai[w].push_back(TileCode::fromPos(k + 1));
    if (tsumo) st.lstHaiPai[w].push_back(win);
    fnAgariSheetFill(st, w, win);
    return fnCalcMain1(st) > 0;
}

// Each winning kind adds its unseen copies, but without riichi only kinds whose ron carries a yaku
// count; for example, waits on 3m and 6m with 2 and 1 unseen, where only 6m has a yaku, give 1.
int liveWinningTiles(const SeatView& v, const Counts& hand, bool riichi) {
    const auto wins = winningTiles(hand, v.meldCount[v.seat]);
    int n = 0;
    for (int k = 0; k < kKinds; ++k) {
        if (!wins[k]) continue;
        const TileCode t = TileCode::fromPos(k + 1);
        if (riichi || winHasYaku(v, hand, t, false, false)) n += v.unseen(t);
    }
    return n;
}

namespace {

// A simple is a suited tile numbered 2..8.
bool simple(TileCode t) { return t.isSuited() && t.number() >= 2 && t.number() <= 8; }

// A pon or kan whose tile is a value tile counts, but a chi never does.
bool meldIsValueTriplet(const SeatView& v, const SeenMeld& m) { return !m.chi && v.isValueTile(m.tiles[0]); }

// Concealed tiles that are not simples, and tiles outside the best suit (honours apart).
int nonSimples(const Counts& hand) {
    int n = 0;
    for (int k = 0; k < kKinds; ++k)
        if (!simple(TileCode::fromPos(k + 1))) n += hand[k];
    return n;
}

// The suit that one-suit play would keep (1..3) and the concealed tiles of the other suits;
// 0 when the melds already lie in two suits.
int flushSuit(const Counts& hand, const std::array<SeenMeld, 4>& melds, int meldCount, int& offSuit) {
    // Honour melds are skipped, and melds in two suits end the search at once with 0.
    int suit = 0;
    for (int k = 0; k < meldCount; ++k) {
        const TileCode t = melds[k].tiles[0];
        if (!t.isSuited()) continue;
        if (suit != 0 && t.suit() != suit) return 0;
        suit = t.suit();
    }
    int best = 0;
    offSuit = 99;
    // The suit with the fewest concealed tiles of the other two suits wins, and a tie keeps the
    // lower suit; for example, 5 man, 3 pin and 2 sou with no melds give man with offSuit 5, since
    // pin leaves 7 and sou leaves 8.
    for (int s = 1; s <= 3; ++s) {
        if (suit != 0 && s != suit) continue;
        int off = 0;
        for (int k = 0; k < 27; ++k)
            if (k / 9 + 1 != s) off += hand[k];
        if (off < offSuit) {
            offSuit = off;
            best = s;
        }
    }
    return best;
}

}  // namespace

// The checks run in order, and the first to hold returns true: a value meld, then a concealed
// value triplet, then all simples with at most one concealed non-simple, then one suit with at
// most one off-suit tile.
bool keepsYaku(const SeatView& v, const Counts& hand, const std::array<SeenMeld, 4>& melds, int meldCount) {
    bool allMeldsSimple = true;
    for (int k = 0; k < meldCount; ++k) {
        if (meldIsValueTriplet(v, melds[k])) return true;
        for (TileCode t : melds[k].tiles) allMeldsSimple &= simple(t);
    }
    for (int k = 27; k < kKinds; ++k)
        if (hand[k] >= 3 && v.isValueTile(TileCode::fromPos(k + 1))) return true;
    if (allMeldsSimple && nonSimples(hand) <= 1) return true;
    int offSuit = 0;
    return flushSuit(hand, melds, meldCount, offSuit) != 0 && offSuit <= 1;
}

double expectedHan(const SeatView& v, const Counts& hand, const std::array<SeenMeld, 4>& melds, int meldCount) {
    std::array<std::uint8_t, kKinds> dora{};
    // Each indicator adds one to the kind it points at, so a repeated indicator counts twice.
    for (TileCode i : v.doraIndicators) {
        const TileCode d = doraOf(i);
        if (d.isTile()) ++dora[d.index()];
    }
    double han = 0;
    bool closed = true;
    bool allMeldsSimple = true;
    int meldSuit = 0;  // the one suit of the melds, -1 for two
    for (int k = 0; k < meldCount; ++k) {
        const SeenMeld& m = melds[k];
        // The hand stays closed only while every meld is a closed kan.
        closed &= m.closedKan;
        for (TileCode t : m.tiles) {
            han += dora[t.index()];
            allMeldsSimple &= simple(t);
        }
        // A wind that is both seat and round wind scores 2.
        if (meldIsValueTriplet(v, m)) han += (m.tiles[0] == v.seatWind && m.tiles[0] == v.roundWind) ? 2 : 1;
        const TileCode t = m.tiles[0];
        if (t.isSuited()) meldSuit = meldSuit == 0 || meldSuit == t.suit() ? t.suit() : -1;
    }
    int nonSimple = 0, honours = 0;
    std::array<int, 4> perSuit{};
    for (int k = 0; k < kKinds; ++k) {
        const int n = hand[k];
        if (n == 0) continue;
        const TileCode t = TileCode::fromPos(k + 1);
        han += n * dora[k];
        if (!simple(t)) nonSimple += n;
        if (k < 27) {
            perSuit[k / 9 + 1] += n;
        } else {
            honours += n;
            // A concealed value triplet scores 1, and a value pair 0.5 for its chance to grow.
            if (v.isValueTile(t)) han += n >= 3 ? 1.0 : n == 2 ? 0.5 : 0.0;
        }
    }
    if (closed) han += 1.0;  // riichi
    // All simples gives 1 with no non-simple concealed, and 0.5 with one or two.
    if (allMeldsSimple && nonSimple <= 2) han += nonSimple == 0 ? 1.0 : 0.5;
    if (meldSuit >= 0) {
        const int suited = perSuit[1] + perSuit[2] + perSuit[3];
        int offSuit = 99;
        // Only concealed suited tiles count here, and melds in one suit limit the choice to that
        // suit.
        for (int s = 1; s <= 3; ++s)
            if (meldSuit == 0 || s == meldSuit) offSuit = std::min(offSuit, suited - perSuit[s]);
        if (offSuit <= 3)
            han += (honours > 0 ? 2.0 : 4.0) * (offSuit == 0 ? 1.0 : 0.5) + (closed ? 1.0 : 0.0);
    }
    return han;
}

}  // namespace zenvale::strong
