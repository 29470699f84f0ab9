// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "screen.h"
#include "state.h"

namespace zenvale::sim {

namespace {

// The seat a meld's claimed tile came from (the leading number of its first type entry).
int sourceSeat(const TextList& type) { return type[0].empty() ? 0 : type[0][0] - '0'; }

// The claimed tile of a meld made on a discard: the tile in parentheses for a chi, else the
// meld's tile.
TileCode claimedTile(const MeldList& meld, const TextList& type) {
    // When the first type entry has a '(', the text between it and the following ')' is parsed as
    // the claimed tile. Without one, the meld's first tile stands for the claimed tile.
    const std::string& e = type[0];
    const auto open = e.find('(');
    if (open != std::string::npos) return TileCode::parse(e.substr(open + 1, e.find(')') - open - 1));
    return meld[0];
}

}  // namespace

// Adds the wall, the filled hand slots, the rivers and every meld tile, then takes one off per
// meld claimed from another seat. Closed kans name the own seat, so they keep all their tiles.
// Example: a seat with two melds must hold 13 - 6 = 7 tiles.
std::string checkTiles(const GameState& st) {
    int total = st.lstPaiBase.size();
    for (int s = 1; s <= 4; ++s) {
        int inHand = 0;
        for (int i = 1; i <= 14; ++i) inHand += st.sTehai[s][i].isTile() ? 1 : 0;
        int melds = 0;
        total += inHand + st.lstSuteHai[s].size();
        for (int k = 1; k <= 4; ++k) {
            const MeldList& m = st.lstNaki[k][s];
            if (m.empty()) continue;
            ++melds;
            total += m.size();
            // The claimed tile also stays in the discarder's river: count it once.
            if (sourceSeat(st.lstNakiType[k][s]) != s) --total;
        }
        if (inHand != 13 - 3 * melds)
            return "seat " + std::to_string(s) + " holds " + std::to_string(inHand) + " tiles with " +
                   std::to_string(melds) + " melds";
        if (st.lstHaiPai[s].size() != inHand)
            return "seat " + std::to_string(s) + ": hand list and slots disagree";
    }
    if (total != 136) return std::to_string(total) + " tiles accounted for instead of 136";
    return {};
}

// Unlike checkTiles, this counts by kind. A tile that turns into another kind is caught even when
// the total is right.
std::string checkTileKinds(const GameState& st) {
    // Copies per kind; slot 0 takes the empty codes.
    std::array<int, kKinds + 1> count{};
    for (TileCode c : st.lstPaiBase) ++count[c.pos()];
    for (int s = 1; s <= 4; ++s) {
        for (int i = 1; i <= 14; ++i) ++count[st.sTehai[s][i].pos()];
        for (TileCode c : st.lstSuteHai[s]) ++count[c.pos()];
        for (int k = 1; k <= 4; ++k) {
            const MeldList& m = st.lstNaki[k][s];
            if (m.empty()) continue;
            for (TileCode c : m) ++count[c.pos()];
            // For a chi the claimed tile may differ from the meld's first tile, so the parsed tile
            // is the one taken off.
            if (sourceSeat(st.lstNakiType[k][s]) != s) --count[claimedTile(m, st.lstNakiType[k][s]).pos()];
        }
    }
    for (int k = 1; k <= kKinds; ++k)
        if (count[k] != 4)
            return std::string(TileCode::fromPos(k).text()) + " counted " + std::to_string(count[k]) + " times";
    return {};
}

// Example: with 3 sticks in the pot, the four seats must hold 97000 together.
std::string checkPoints(const GameState& st) {
    long sum = 1000L * st.iReachStick;
    for (int s = 1; s <= 4; ++s) sum += st.lScore[s];
    if (sum != 100000)
        return "points and sticks add up to " + std::to_string(sum) + " (pot " + std::to_string(st.iReachStick) +
               ") at a hand start";
    return {};
}

std::string checkPlacings(const GameState& st, const InfoBoard& info) {
    long sum = 1000L * st.iReachStick;
    int top = 0;
    int expected = 1;
    // Rows must never rise in points. The expected placing grows by one at each strict drop, so
    // 45000, 30000, 30000, 15000 must read 1, 2, 2, 3.
    for (int i = 1; i <= 4; ++i) {
        const long points = std::atol(info.shown[i].lblScore.c_str());
        sum += points;
        if (points == std::atol(info.shown[1].lblScore.c_str())) ++top;
        if (i > 1) {
            const long above = std::atol(info.shown[i - 1].lblScore.c_str());
            if (points > above) return "final row " + std::to_string(i) + " has more points than the row above";
            if (points < above) ++expected;
        }
        if (info.shown[i].lblOya != std::to_string(expected))
            return "final row " + std::to_string(i) + " placed " + info.shown[i].lblOya + ", expected " +
                   std::to_string(expected);
        const long change = std::atol(info.shown[i].lblPlusMinus.c_str());
        // Example: a row with 45000 points must show a change of 15000.
        if (change != points - 30000) return "final row " + std::to_string(i) + " shows a wrong change";
    }
    // top counts the rows tied with the first row. The bonus is rounded per share, so one top
    // gives 20000 and three tied tops give 3 × 6667 = 20001.
    const long bonus = top * std::lround(20000.0 / top);
    if (sum != 100000 + bonus)
        return "final points and pot add up to " + std::to_string(sum) + ", expected " + std::to_string(100000 + bonus);
    return {};
}

}  // namespace zenvale::sim
