// SPDX-License-Identifier: GPL-3.0-or-later
#include "claims.h"

#include <string>

#include "calls_list.h"
#include "chi_select.h"
#include "meld.h"
#include "riichi.h"
#include "screen_update.h"
#include "seating.h"
#include "strong/strong_seat.h"
#include "table.h"
#include "tenpai.h"
#include "texts.h"
#include "turn.h"

namespace zenvale {

namespace {

// Asks the human about the offered tile: the discarder's seat wind, the claim's text, the
// action word; the tile is shown while the question is open.
bool askHuman(Table& t, const char* text, Question question) {
    fnDispWhatPai(t, offeredTile(t), true);
    const bool yes = askYesNo(t, houseLabel(t.st, t.st.iTurnPlace) + text, question);
    fnDispWhatPai(t, offeredTile(t), false);
    return yes;
}

// A computer seat that has just ponned or chied: it discards at once, its lists are renewed,
// and its discard is offered round the table, nested inside the call.
void cpuDiscardAfterCall(Table& t, int seat) {
    fnIppatuErase(t);
    t.plug.fnSuteSelect(t, seat);
    renewWaitsAndCalls(t, seat);
    t.st.iTurnPlace = static_cast<std::int16_t>(seat);
    t.plug.fnWhoRon(t);
    if (t.st.bKyokuEnd) return;
    offerCalls(t);
}

// The seat that may claim the offered tile with a kan or pon: the first in seat order, other than
// the discarder and the seats in riichi, whose list holds the tile; 0 when there is none.
int firstClaimant(const GameState& st, const PerSeat<CallList>& lists, TileCode tile) {
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat == st.iTurnPlace || st.bReach[seat]) continue;
        for (int e = 0; e < lists[seat].size(); ++e)
            if (lists[seat][e] == tile) return seat;
    }
    return 0;
}

}  // namespace

bool offerCalls(Table& t) {
    if (t.plug.fnWhoKan(t)) return true;
    if (t.plug.fnWhoPon(t)) return true;
    return t.plug.fnWhoTii(t);
}

TileCode offeredTile(const Table& t) { return t.st.lstSuteHai[t.st.iTurnPlace].back(); }

bool fnWhoRon(Table& t) {
    GameState& st = t.st;
    if (st.bKyokuEnd) return false;
    const int discarder = st.iTurnPlace;
    const TileCode tile = offeredTile(t);
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat == discarder) continue;
        const WaitList& waits = st.lstTenpaiChk[seat];
        for (int e = 0; e < waits.size(); ++e) {
            if (waits[e] != tile) continue;
            if (seat == 1 && !askHuman(t, text::kAskRon, Question::ron)) {
                if (st.bKyokuEnd) return false;  // the game was abandoned during the question
                continue;
            }
            if (isStrongSeat(st, seat) && !strongTakesWin(t, seat, tile, false)) break;
            setDekaMoji(t, seat, text::kRon, true);
            setDekaMoji(t, discarder, text::kHoujuu, true);
            // A riichi declared with this very discard is taken back before the win is scored.
            if (discarder == 1) fnReachWithdraw(t);
            st.iFromPlace = static_cast<SeatNo>(discarder);
            st.bKyokuEnd = true;
            st.bTumoAgari = false;
            t.plug.fnAgariMain(t, seat, tile);
            return false;
        }
    }
    return false;
}

bool fnWhoKan(Table& t) {
    GameState& st = t.st;
    if (st.bKyokuEnd) return false;
    const int discarder = st.iTurnPlace;
    const TileCode tile = offeredTile(t);
    const int seat = firstClaimant(st, st.lstNakeruPaiKan, tile);
    if (seat == 0) return false;
    if (seat == 1) {
        if (!askHuman(t, text::kAskKan, Question::kan)) return false;
    } else if (isStrongSeat(st, seat)) {
        if (!strongTakesOpenKan(t, seat, tile)) return false;
    } else {
        const bool fanpai = t.plug.fnChkFanpai(t, tile, seat);
        if (st.bTenpai[seat] || !fanpai || !fnChkSudeNaki(t, seat)) return false;
    }
    st.iFromPlace = static_cast<SeatNo>(discarder);
    fnKanErase(t, tile, seat);
    fnIppatuErase(t);
    st.iTurnPlace = static_cast<std::int16_t>(seat == 1 ? 4 : seat - 1);
    st.iKanCount += 1;
    if (t.recorder) t.recorder->doraTurned(st);
    return true;
}

bool fnWhoPon(Table& t) {
    GameState& st = t.st;
    if (st.bKyokuEnd) return false;
    const int discarder = st.iTurnPlace;
    const TileCode tile = offeredTile(t);
    const int seat = firstClaimant(st, st.lstNakeruPaiPon, tile);
    if (seat == 0) return false;
    if (seat == 1) {
        if (!askHuman(t, text::kAskPon, Question::pon)) return false;
        st.iFromPlace = static_cast<SeatNo>(discarder);
        fnPonErase(t, tile, 1);
        fnIppatuErase(t);
        st.iTurnPlace = 4;
        return true;
    }
    if (isStrongSeat(st, seat)) {
        if (!strongTakesPon(t, seat, tile)) return false;
    } else {
        const bool fanpai = t.plug.fnChkFanpai(t, tile, seat);
        if (st.bTenpai[seat] || !(fanpai || fnChkSudeNaki(t, seat))) return false;
    }
    st.iFromPlace = static_cast<SeatNo>(discarder);
    fnPonErase(t, tile, seat);
    cpuDiscardAfterCall(t, seat);
    return true;
}

bool fnWhoTii(Table& t) {
    GameState& st = t.st;
    if (st.bKyokuEnd) return false;
    const int discarder = st.iTurnPlace;
    const int seat = nextSeat(discarder);
    const TileCode tile = offeredTile(t);
    const CallList& chis = st.lstNakeruPaiTii[seat];
    if (chis.empty()) return false;
    for (int e = 0; e < chis.size(); ++e) {
        if (chis[e] != tile || st.bReach[seat]) continue;
        fnTiiSelect(t, seat, tile);
        t.view.pumpEvents();
        if (st.lstTiiSelect.empty()) return false;  // no two tiles to go with it
        if (seat == 1) {
            if (!askHuman(t, text::kAskChi, Question::chi)) return false;
            st.iFromPlace = static_cast<SeatNo>(discarder);
            int c = 1;
            const int count = st.lstTiiSelect.size();
            if (count >= 2) {
                fnDispTiiSelect(t);
                c = askCombination(t, Question::chiChoice, count);
                if (c == 0) return false;
            }
            fnTiiErase(t, tile, st.lstTiiSelect[c - 1], 1);
            fnIppatuErase(t);
            st.iTurnPlace = 4;
            return true;
        }
        int c = 1;
        if (isStrongSeat(st, seat)) {
            c = strongChiChoice(t, seat, tile);
            if (c == 0) return false;
        } else if (st.bTenpai[seat] || !fnChkSudeNaki(t, seat)) {
            return false;
        }
        st.iFromPlace = static_cast<SeatNo>(discarder);
        fnTiiErase(t, tile, st.lstTiiSelect[c - 1], seat);
        cpuDiscardAfterCall(t, seat);
        return true;
    }
    return false;
}

bool isValueTile(const GameState& st, TileCode sPai, int iPlace) {
    return sPai == tiles::Haku || sPai == tiles::Hatsu || sPai == tiles::Chun || sPai == seatWind(st, iPlace) ||
           sPai == roundWind(st);
}

bool fnChkFanpai(Table& t, TileCode sSutehaiTemp, int iPlace) {
    GameState& st = t.st;
    const bool value = isValueTile(st, sSutehaiTemp, iPlace);
    setComent(t, iPlace, value ? text::kSaysValueTile : "");
    return value;
}

}  // namespace zenvale
