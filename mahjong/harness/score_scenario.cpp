// SPDX-License-Identifier: GPL-3.0-or-later
#include "score_scenario.h"

#include <array>

#include "agari.h"
#include "agari_main.h"
#include "furiten.h"
#include "payment.h"
#include "score_run.h"
#include "score_split.h"
#include "sort.h"
#include "state.h"

namespace zenvale {

namespace {

bool validSeat(int s) { return s >= 1 && s <= 4; }

// A type entry: one seat digit, optionally followed by "(" tile ")". Returns the seat (0 when the
// text is not of this form) and the bracketed tile.
int parseTypeEntry(const std::string& e, TileCode& bracketTile) {
    // The tile is cleared first, so a plain seat entry or a rejected text leaves it empty.
    bracketTile = TileCode();
    if (e.empty() || e[0] < '1' || e[0] > '4') return 0;
    const int seat = e[0] - '0';
    if (e.size() == 1) return seat;
    // The shortest bracketed form is a seat, "(", a two-character tile and ")". For example,
    // "4(3M)" has size 5, and substr(2, 2) gives "3M".
    if (e.size() < 4 || e[1] != '(' || e.back() != ')') return 0;
    bracketTile = TileCode::parse(std::string_view(e).substr(2, e.size() - 3));
    return bracketTile.isEmpty() ? 0 : seat;
}

// Checks one meld of the winner; counts a kan into `kans`.
std::string checkMeld(const ScenarioMeld& m, int seat, int& kans, bool& closedKan) {
    closedKan = false;
    const auto& t = m.tiles;
    if (t.size() != 3 && t.size() != 4) return "a meld holds 3 or 4 tiles";
    for (TileCode c : t)
        if (c.isEmpty()) return "a meld holds a text that is not a tile code";
    if (m.types.empty() || m.types.size() > 2) return "a meld needs one type entry (two for an added kan)";
    TileCode bracket;
    const int from = parseTypeEntry(m.types[0], bracket);
    if (from == 0) return "meld type entry not understood: " + m.types[0];

    // For three tiles, only the first three are compared; t[3] is read only when there are four.
    const bool equal = t[0] == t[1] && t[1] == t[2] && (t.size() == 3 || t[2] == t[3]);
    if (t.size() == 4) {
        if (!equal) return "a kan holds four equal tiles";
        if (!bracket.isEmpty()) return "a kan type has no bracketed tile";
        // An added kan has two entries: first the seat the pon came from, which must not be the
        // winner, then the winner's own bare seat.
        if (m.types.size() == 2) {
            TileCode b2;
            if (parseTypeEntry(m.types[1], b2) != seat || !b2.isEmpty() || from == seat)
                return "an added kan has the pon's source and then the winner's own seat";
        }
        // Only a single-entry kan naming the winner's own seat is closed. Every kan, closed or
        // not, adds one to `kans`.
        closedKan = from == seat && m.types.size() == 1;
        ++kans;
        return {};
    }
    if (m.types.size() != 1) return "only an added kan has a second type entry";
    if (from == seat) return "a pon or chi comes from another seat";
    if (equal) {
        if (!bracket.isEmpty()) return "a pon type has no bracketed tile";
        return {};
    }
    // The three tiles must share a suit and step up by one, in the given order. For example, 3M 4M
    // 5M passes, but 4M 3M 5M does not.
    const bool run = t[0].isSuited() && t[1].suit() == t[0].suit() && t[2].suit() == t[0].suit() &&
                     t[1].number() == t[0].number() + 1 && t[2].number() == t[0].number() + 2;
    if (!run) return "a meld is a pon, a chi in ascending order, or a kan";
    // The bracket must name one of the three meld tiles, the one that was claimed.
    if (bracket.isEmpty() || (bracket != t[0] && bracket != t[1] && bracket != t[2]))
        return "a chi type names the claimed tile, e.g. 4(3M)";
    if (from != wrapSeat(seat - 1)) return "a chi is taken from the seat before the winner";
    return {};
}

}  // namespace

// Returns the first error text, or an empty string. Every check comes before any write, so on an
// error `st` is left untouched.
std::string buildWinState(const WinScenario& w, GameState& st) {
    if (!validSeat(w.seat)) return "seat must be 1..4";
    if (!validSeat(w.dealer)) return "dealer must be 1..4";
    if (!w.tsumo) {
        if (!validSeat(w.from)) return "a ron needs the discarder (from 1..4)";
        if (w.from == w.seat) return "the discarder cannot be the winner";
    }
    if (w.win.isEmpty()) return "win must be a tile code";
    if (w.melds.size() > 4) return "at most four melds";
    // The melds check above keeps the unsigned 13 - 3 x size from wrapping. Each meld, kans
    // included, stands for three tiles: two melds need 7 hand tiles.
    if (w.hand.size() != 13 - 3 * w.melds.size())
        return "hand must hold 13 - 3 x melds tiles, here " + std::to_string(13 - 3 * w.melds.size());
    for (TileCode c : w.hand)
        if (c.isEmpty()) return "hand holds a text that is not a tile code";
    if (w.honba < 0 || w.honba > 999) return "honba must be 0..999";
    if (w.sticks < 0 || w.sticks > 999) return "sticks must be 0..999";

    int kans = 0;
    // Starts true, so a hand with no melds may be riichi.
    bool allClosedKans = true;
    for (const ScenarioMeld& m : w.melds) {
        bool closedKan = false;
        std::string e = checkMeld(m, w.seat, kans, closedKan);
        if (!e.empty()) return e;
        allClosedKans = allClosedKans && closedKan;
    }
    if (w.riichi && !allClosedKans) return "a riichi hand has no melds other than closed kans";
    if ((w.doubleRiichi || w.ippatsu) && !w.riichi) return "double_riichi and ippatsu need riichi";
    if (w.firstTurn && w.riichi) return "a riichi needs a discard, so it is not the first turn";
    // One indicator per kan on top of the first: two kans need three dora indicators.
    if (static_cast<int>(w.dora.size()) != kans + 1) return "dora must hold 1 + number of kans indicators";
    if (w.riichi && w.ura.size() != w.dora.size()) return "ura must hold as many indicators as dora";
    for (TileCode c : w.dora)
        if (c.isEmpty()) return "dora holds a text that is not a tile code";
    if (w.riichi) {
        for (TileCode c : w.ura)
            if (c.isEmpty()) return "ura holds a text that is not a tile code";
        // With four kans, the fifth dora indicator (index 4) and the first ura indicator share one
        // wall slot (13-4 = 9-0), so they must be equal.
        if (kans == 4 && w.ura[0] != w.dora[4])
            return "with four kans the fifth dora indicator is the first ura-dora indicator";
    }
    for (int s : w.riichiSeats) {
        if (!validSeat(s)) return "riichi_seats holds seats 1..4";
        if (s == w.seat && !w.riichi) return "the winner's stick lies on the table only with riichi";
    }

    // No kind more than four times among all tiles named.
    std::array<int, kKinds + 1> count{};
    for (TileCode c : w.hand) ++count[c.pos()];
    ++count[w.win.pos()];
    for (const ScenarioMeld& m : w.melds)
        for (TileCode c : m.tiles) ++count[c.pos()];
    for (TileCode c : w.dora) ++count[c.pos()];
    if (w.riichi)
        for (std::size_t i = kans == 4 ? 1 : 0; i < w.ura.size(); ++i) ++count[w.ura[i].pos()];
    for (int p = 1; p <= kKinds; ++p)
        if (count[p] > 4) return "more than four " + std::string(TileCode::fromPos(p).text());

    // Complete for the given melds: the work hand with three empty slots per meld.
    HandSlots work{};
    // Work slots are 1-based: the hand, then the win tile, with the meld slots left empty before
    // sorting. A hand passes if any of the three completeness tests (ordinary, thirteen orphans,
    // seven pairs) accepts it.
    for (std::size_t i = 0; i < w.hand.size(); ++i) work[i + 1] = w.hand[i];
    work[w.hand.size() + 1] = w.win;
    sortSlots(work);
    if (!fnAgariChk(work) && !fnAgariKokusiChk(work) && !fnAgariTiiToituChk(work))
        return "not a complete hand for the given melds";

    // ---- The state of the win ----
    st.iOya = static_cast<SeatNo>(w.dealer);
    st.iStartOya = st.iOya;
    // Kyoku 5 is the first hand of the south round, 1 the first of the east.
    st.iKyoku = w.southRound ? 5 : 1;
    st.iHonba = static_cast<std::int16_t>(w.honba);
    st.iReachStick = static_cast<std::int16_t>(w.sticks);
    for (int s = 1; s <= 4; ++s) {
        st.lScore[s] = 25000;
        st.lblPlusMinus[s].clear();
    }
    st.iTurnPlace = static_cast<std::int16_t>(w.seat);
    // A tsumo is recorded as coming from the winner's own seat.
    st.iFromPlace = static_cast<SeatNo>(w.tsumo ? w.seat : w.from);
    st.bTumoAgari = w.tsumo;
    st.bKyokuEnd = true;

    HandList hand;
    for (TileCode c : w.hand) hand.push_back(c);
    fnAgariRiPai(hand);
    // The concealed part is sorted without the win tile. The win tile joins lstHaiPai, at the end,
    // only for a tsumo.
    if (w.tsumo) hand.push_back(w.win);
    st.lstHaiPai[w.seat] = hand;
    for (int i = 1; i <= 14; ++i) st.sTehai[w.seat][i] = hand[i - 1];

    for (std::size_t k = 0; k < w.melds.size(); ++k) {
        // Meld k of the scenario goes into slot k+1 of the winner's seat, with its tiles and type
        // entries in the given order.
        MeldList& tiles = st.lstNaki[k + 1][w.seat];
        for (TileCode c : w.melds[k].tiles) tiles.push_back(c);
        TextList& types = st.lstNakiType[k + 1][w.seat];
        for (const std::string& e : w.melds[k].types) types.push_back(e);
    }
    st.iKanCount = static_cast<std::int16_t>(kans);

    // A single discard is enough to fail the first-turn test. Its kind is the first with fewer
    // than four named tiles, so the five-of-a-kind limit still holds.
    if (!w.firstTurn) {  // one earlier discard of a kind not used up
        int p = 1;
        while (p < kKinds && count[p] >= 4) ++p;
        st.lstSuteHai[w.seat].push_back(TileCode::fromPos(p));
    }
    for (int s : w.riichiSeats) st.bReach[s] = true;
    // Applied after riichiSeats, so the winner's own flag always follows w.riichi. The checks
    // above keep the two consistent.
    st.bReach[w.seat] = w.riichi;
    st.bDoubleReach[w.seat] = w.doubleRiichi;
    st.bIppatu[w.seat] = w.ippatsu;

    // The dead wall: dora indicator i at W-1-i, ura-dora indicator i at W-5-i.
    std::array<TileCode, 14> wall{};
    // Dora indicator i lies at 13-i and ura indicator i at 9-i: dora[0] at 13, ura[0] at 9.
    // Unnamed wall slots stay empty tiles.
    for (std::size_t i = 0; i < w.dora.size(); ++i) wall[13 - i] = w.dora[i];
    if (w.riichi)
        for (std::size_t i = 0; i < w.ura.size(); ++i) wall[9 - i] = w.ura[i];
    // lstPaiBase is replaced by the fourteen wall tiles alone.
    st.lstPaiBase.clear();
    for (TileCode c : wall) st.lstPaiBase.push_back(c);

    fnAgariSheetFill(st, w.seat, w.win);
    return {};
}

int scoreWinHeadless(GameState& st) {
    // A zero result takes the penalty path: the winner pays, with dealer status taken from whether
    // the seat wind is Ton, and the riichi sticks go into the pot. Any other result is scored in
    // full by fnCalcMain2.
    const int r = fnCalcMain1(st);
    if (r == 0) {
        fnPenaltyPay(st, st.iTurnPlace, st.score.sJiKaze == tiles::Ton);
        st.iReachStick = static_cast<std::int16_t>(st.iReachStick + fnReachCount(st));
    } else {
        fnCalcMain2(st);
    }
    return r;
}

}  // namespace zenvale
