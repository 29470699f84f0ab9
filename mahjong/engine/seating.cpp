// SPDX-License-Identifier: GPL-3.0-or-later
#include "seating.h"

#include "state.h"
#include "texts.h"

namespace zenvale {

// The first dealer moves on one seat per hand, wrapping after seat 4; for example, iStartOya 3
// with iKyoku 2 gives (3 + 2 - 2) % 4 + 1 = 4.
int dealerOfHand(const GameState& st) { return (st.iStartOya + st.iKyoku - 2) % 4 + 1; }

// The dealer maps to 1, which is 東, and the others follow in turn order; for example, iOya 3 and
// seat 2 give wrapSeat(0) = 4, which is 北.
TileCode seatWind(const GameState& st, int seat) { return st.sKaze[wrapSeat(seat - st.iOya + 1)]; }

std::string houseLabel(const GameState& st, int seat) { return seatWind(st, seat).str() + text::kSeatSuffix; }

TileCode roundWind(const GameState& st) { return st.iKyoku < 5 ? tiles::Ton : tiles::Nan; }

std::string roundName(const GameState& st) { return st.iKyoku < 5 ? text::kEastRound : text::kSouthRound; }

// South hands 5..8 count from 1 again, so iKyoku 6 gives 2, and the value 9 gives 5.
int handNumber(const GameState& st) { return st.iKyoku < 5 ? st.iKyoku : st.iKyoku - 4; }

std::string handLabel(const GameState& st) {
    return roundName(st) + "  " + std::to_string(handNumber(st)) + text::kHandSuffix;
}

std::string honbaLabel(const GameState& st) {
    // A count of 0 or below gives the empty text.
    return st.iHonba < 1 ? std::string() : std::to_string(st.iHonba) + text::kHonbaSuffix;
}

}  // namespace zenvale
