// SPDX-License-Identifier: GPL-3.0-or-later
// The stronger player decides from its seat's view only: on random positions, shuffling what the
// seat cannot see (the other seats' concealed tiles among them and the live wall) changes
// neither its view nor any of its choices.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "play_table.h"
#include "riichi.h"
#include "screen_update.h"
#include "strong/seat_view.h"
#include "strong/strong_seat.h"
#include "wall.h"

namespace zenvale {
namespace {

using test::PlayTable;

// Every choice the strong seat 2 could be asked for in this position.
struct Choices {
    int discard = 0;
    bool riichi = false;
    std::vector<int> claims;  // per kind: ron, open kan, pon, chi choice
    TileCode ownKan;
    bool tsumo = false;
    bool operator==(const Choices&) const = default;
};

Choices choicesOf(Table& t, const std::vector<TileCode>& offers) {
    Choices c;
    c.discard = strongDiscardIndex(t, 2);
    c.riichi = strongDeclaresRiichi(t, 2);
    c.tsumo = strongTakesWin(t, 2, t.st.sTehai[2][14], true);
    fnKanChk(t, 2);
    c.ownKan = strongOwnKan(t, 2);
    for (TileCode tile : offers) {
        c.claims.push_back(strongTakesWin(t, 2, tile, false));
        c.claims.push_back(strongTakesOpenKan(t, 2, tile));
        c.claims.push_back(strongTakesPon(t, 2, tile));
        if (tile.isSuited()) {
            fnTiiSelect(t, 2, tile);
            c.claims.push_back(t.st.lstTiiSelect.empty() ? -1 : strongChiChoice(t, 2, tile));
        }
    }
    return c;
}

// A position in the middle of a hand: seat 2 has just drawn, the others hold 13 tiles (less
// three per meld), rivers of up to twelve tiles, now and then a riichi and a pon.
void dealPosition(PlayTable& p, std::mt19937& gen) {
    GameState& st = p.st;
    std::vector<TileCode> wall;
    for (int k = 1; k <= kKinds; ++k)
        for (int n = 0; n < 4; ++n) wall.push_back(TileCode::fromPos(k));
    std::shuffle(wall.begin(), wall.end(), gen);
    auto take = [&](int n) {
        std::vector<TileCode> out(wall.end() - n, wall.end());
        wall.resize(wall.size() - n);
        return out;
    };
    for (int s = 1; s <= 4; ++s) {
        st.lstSuteHai[s].clear();
        const int riverLength = static_cast<int>(gen() % 13);
        for (TileCode c : take(riverLength)) st.lstSuteHai[s].push_back(c);
    }
    // Seat 4 has a pon now and then (its tiles and the claimed copy).
    int melds4 = 0;
    if (gen() % 3 == 0) {
        const std::vector<TileCode> three = take(1);
        const TileCode c = three[0];
        int left = 0;
        for (TileCode w : wall) left += w == c ? 1 : 0;
        if (left >= 2) {
            wall.erase(std::remove(wall.begin(), wall.end(), c), wall.end());
            for (int n = 2; n < left; ++n) wall.push_back(c);
            std::shuffle(wall.begin(), wall.end(), gen);
            st.lstNaki[1][4].clear();
            for (int n = 0; n < 3; ++n) st.lstNaki[1][4].push_back(c);
            st.lstNakiType[1][4].clear();
            st.lstNakiType[1][4].append("1");
            st.lstSuteHai[1].push_back(c);
            melds4 = 1;
        } else {
            wall.push_back(c);
        }
    }
    for (int s = 1; s <= 4; ++s) {
        st.sTehai[s] = {};
        const int n = s == 2 ? 14 : 13 - 3 * (s == 4 ? melds4 : 0);
        const std::vector<TileCode> hand = take(n);
        for (int i = 0; i < n; ++i) st.sTehai[s][i + 1] = hand[i];
        if (s == 2) {
            std::sort(st.sTehai[2].begin() + 1, st.sTehai[2].begin() + 14);
        } else {
            std::sort(st.sTehai[s].begin() + 1, st.sTehai[s].begin() + 1 + n);
        }
        st.lstHaiPai[s].clear();
        for (int i = 1; i <= 14; ++i) st.lstHaiPai[s].push_back(st.sTehai[s][i]);
    }
    st.lstPaiBase.clear();
    for (TileCode c : wall) st.lstPaiBase.push_back(c);
    st.iKanCount = 0;
    fnDispDora(p.t);
    if (gen() % 2 == 0 && !st.lstSuteHai[3].empty()) fnDispReach(p.t, 3);
}

// What seat 2 cannot see, shuffled: the concealed tiles of seats 1, 3 and 4 and the live wall
// (the dead wall, whose indicators are shown, stays).
void scrambleHidden(GameState& st, std::mt19937& gen) {
    std::vector<TileCode> hidden;
    const int live = st.lstPaiBase.size() - 14;
    for (int i = 0; i < live; ++i) hidden.push_back(st.lstPaiBase[i]);
    for (int s : {1, 3, 4})
        for (int i = 1; i <= 14; ++i)
            if (st.sTehai[s][i].isTile()) hidden.push_back(st.sTehai[s][i]);
    std::shuffle(hidden.begin(), hidden.end(), gen);
    std::size_t next = 0;
    for (int s : {1, 3, 4}) {
        for (int i = 1; i <= 14; ++i)
            if (st.sTehai[s][i].isTile()) st.sTehai[s][i] = hidden[next++];
        std::sort(st.sTehai[s].begin() + 1, st.sTehai[s].begin() + 14);
        st.lstHaiPai[s].clear();
        for (int i = 1; i <= 14; ++i) st.lstHaiPai[s].push_back(st.sTehai[s][i]);
    }
    WallList wall;
    for (int i = 0; i < live; ++i) wall.push_back(hidden[next++]);
    for (int i = live; i < st.lstPaiBase.size(); ++i) wall.push_back(st.lstPaiBase[i]);
    st.lstPaiBase = wall;
}

TEST(StrongFairness, HiddenTilesNeverChangeTheViewOrAChoice) {
    std::mt19937 gen(1213);
    int changedHidden = 0;
    for (int round = 0; round < 150; ++round) {
        PlayTable p;
        p.st.strength[2] = Strength::strong;
        dealPosition(p, gen);
        const std::vector<TileCode> offers = {p.st.sTehai[1][1], p.st.sTehai[2][3], p.st.sTehai[2][7],
                                              p.st.sTehai[3][5], TileCode::suited(1 + round % 3, 1 + round % 9)};
        const strong::SeatView before = strong::makeSeatView(p.t, 2);
        const Choices chosen = choicesOf(p.t, offers);
        const HandSlots others = p.st.sTehai[3];
        scrambleHidden(p.st, gen);
        changedHidden += p.st.sTehai[3] != others ? 1 : 0;
        EXPECT_TRUE(strong::makeSeatView(p.t, 2) == before) << round;
        EXPECT_TRUE(choicesOf(p.t, offers) == chosen) << round;
    }
    EXPECT_GT(changedHidden, 100);  // the scramble did move the hidden tiles
}

}  // namespace
}  // namespace zenvale
