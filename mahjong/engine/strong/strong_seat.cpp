// SPDX-License-Identifier: GPL-3.0-or-later
#include "strong_seat.h"

#include <vector>

#include "seat_view.h"
#include "strong_player.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

// Connects the table's hooks for stronger seats to the strong player. Each hook builds a fresh
// SeatView of the seat from the table and leaves the decision to the strong namespace. The answers
// are then put back in the table's terms: hand slots counted from 1, with 14 for the drawn tile,
// chi choices counted from 1, with 0 for none, and kan candidates copied from the table's call
// list. Only seats 2 to 4 set to strong count as strong seats.
bool isStrongSeat(const GameState& st, int seat) {
    return seat >= 2 && seat <= 4 && st.strength[seat] == Strength::strong;
}

int strongDiscardIndex(const Table& t, int seat) {
    const TileCode tile = strong::chooseDiscard(strong::makeSeatView(t, seat));
    const HandList& hand = t.st.lstHaiPai[seat];
    // Slot 14 is checked before indexOf, so a drawn tile that is also held elsewhere is thrown
    // from the drawn slot.
    if (hand[13] == tile) return 14;  // the tile just drawn, thrown as drawn
    const int k = hand.indexOf(tile);
    // indexOf's 0-based index becomes a 1-based slot; a tile found in no slot falls back to the
    // slot of rightmostTile.
    return k >= 0 ? k + 1 : rightmostTile(hand) + 1;
}

void strongSuteSelect(Table& t, int seat) { fnSuteHai(t, seat, strongDiscardIndex(t, seat)); }

bool strongDeclaresRiichi(const Table& t, int seat) { return strong::declareRiichi(strong::makeSeatView(t, seat)); }

bool strongTakesWin(const Table& t, int seat, TileCode tile, bool tsumo) {
    return strong::takeWin(strong::makeSeatView(t, seat), tile, tsumo);
}

bool strongTakesOpenKan(const Table& t, int seat, TileCode tile) {
    return strong::takeOpenKan(strong::makeSeatView(t, seat), tile);
}

bool strongTakesPon(const Table& t, int seat, TileCode tile) {
    return strong::takePon(strong::makeSeatView(t, seat), tile);
}

int strongChiChoice(const Table& t, int seat, TileCode tile) {
    // Each combination as the two hand tiles that go with the claimed one.
    std::vector<std::array<TileCode, 2>> pairs;
    for (const std::string& combo : t.st.lstTiiSelect) {
        std::array<TileCode, 2> pair{};
        int n = 0;
        // Each combo is read as two-character codes, at most three of them; codes equal to the
        // claimed tile are skipped, so a pair never holds the claimed tile itself.
        for (int i = 0; i + 2 <= static_cast<int>(combo.size()) && i < 6; i += 2) {
            const TileCode c = TileCode::parse(std::string_view(combo).substr(i, 2));
            if (c != tile && n < 2) pair[n++] = c;
        }
        pairs.push_back(pair);
    }
    // chooseChi's -1 becomes 0, and index i becomes choice i + 1.
    return strong::chooseChi(strong::makeSeatView(t, seat), tile, pairs) + 1;
}

TileCode strongOwnKan(const Table& t, int seat) {
    const CallList& list = t.st.lstNakeruPaiKan[seat];
    const std::vector<TileCode> candidates(list.begin(), list.end());
    return strong::chooseOwnKan(strong::makeSeatView(t, seat), candidates);
}

}  // namespace zenvale
