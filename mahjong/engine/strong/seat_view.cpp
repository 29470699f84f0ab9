// SPDX-License-Identifier: GPL-3.0-or-later
#include "seat_view.h"

#include "dora.h"
#include "score_split.h"
#include "seating.h"
#include "table.h"

namespace zenvale::strong {

// A hand with no melds, or with only closed kans, is closed.
bool SeatView::closed() const {
    for (int k = 0; k < meldCount[seat]; ++k)
        if (!melds[seat][k].closedKan) return false;
    return true;
}

bool SeatView::isValueTile(TileCode t) const {
    return t == tiles::Haku || t == tiles::Hatsu || t == tiles::Chun || t == seatWind || t == roundWind;
}

// Each indicator pointing at t adds one.
int SeatView::doraCount(TileCode t) const {
    int n = 0;
    for (TileCode i : doraIndicators) n += doraOf(i) == t ? 1 : 0;
    return n;
}

namespace {

// Each kind is capped at 4 seen copies, and entries that are not tiles are ignored.
void see(Counts& visible, TileCode t) {
    if (t.isTile() && visible[t.index()] < 4) ++visible[t.index()];
}

// The claimed tile of a meld that stays counted in the discarder's river.
TileCode claimedTile(const MeldList& tiles, const std::string& type) {
    // A type text with a parenthesis names the claimed tile between '(' and ')'; any other meld
    // gives its first tile.
    const auto open = type.find('(');
    if (open != std::string::npos) return TileCode::parse(type.substr(open + 1, type.find(')') - open - 1));
    return tiles[0];
}

}  // namespace

SeatView makeSeatView(const Table& t, int seat) {
    const GameState& st = t.st;
    SeatView v;
    v.seat = seat;
    for (int i = 1; i <= 14; ++i) {
        const TileCode c = st.sTehai[seat][i];
        if (c.isTile()) {
            ++v.hand[c.index()];
            ++v.handTiles;
            see(v.visible, c);
        }
    }
    // Slot 14 holds the drawn tile and may be empty.
    v.drawn = st.sTehai[seat][14];
    for (int s = 1; s <= 4; ++s) {
        v.river[s] = st.lstSuteHai[s];
        for (TileCode c : v.river[s]) see(v.visible, c);
        for (int k = 1; k <= 4; ++k) {
            const MeldList& m = st.lstNaki[k][s];
            if (m.empty()) continue;
            // Melds are packed in the order of k, and empty lists are skipped.
            SeenMeld& seen = v.melds[s][v.meldCount[s]++];
            seen.tiles = m;
            seen.types = st.lstNakiType[k][s];
            const std::string& type = st.lstNakiType[k][s][0];
            seen.from = nakiTypeSeat(type);
            seen.chi = type.find('(') != std::string::npos;
            // A meld taken from its own seat is read as a closed kan, and a type with '(' is read
            // as a chi.
            seen.closedKan = seen.from == s;
            for (TileCode c : m) see(v.visible, c);
            // The claimed tile was counted in the discarder's river already.
            if (!seen.closedKan) {
                const TileCode claimed = claimedTile(m, type);
                // The guard keeps the count from going below 0 when the cap in see has already
                // held it down.
                if (claimed.isTile() && v.visible[claimed.index()] > 0) --v.visible[claimed.index()];
            }
        }
        v.riichi[s] = st.bReach[s];
        v.riichiDiscard[s] = t.screen.seats[s].reachDiscard;
        for (int o = 1; o <= 4; ++o)
            v.riverAtRiichi[s][o] = v.riichi[s] && v.riichiDiscard[s] >= 0 ? st.riverAtRiichi[s][o] : st.lstSuteHai[o].size();
        v.score[s] = st.lScore[s];
    }
    for (int i = 1; i <= kDoraPictures; ++i) {
        const TilePicture& p = t.screen.dora[i];
        // Only upright dora pictures count as indicators, and they also count as seen tiles.
        if (p.face == Face::upright && p.code.isTile()) {
            v.doraIndicators.push_back(p.code);
            see(v.visible, p.code);
        }
    }
    v.round = st.iKyoku;
    v.dealer = st.iOya;
    v.honba = st.iHonba;
    v.sticks = st.iReachStick;
    v.tilesLeft = liveTilesLeft(st);
    v.seatWind = seatWind(st, seat);
    v.roundWind = roundWind(st);
    return v;
}

}  // namespace zenvale::strong
