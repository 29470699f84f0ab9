// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table in the middle of a hand, for the tests of calls, riichi and the computer's discard:
// East 1 with seat 1 as dealer (seat winds 東 南 西 北 for seats 1..4), the table window shown,
// every seat at 25000. Hands, discards and the wall are written straight into the state; the
// human's questions are answered by a ScriptedView, the generator is scripted, and a declared
// win is only recorded (scoring is not part of these tests).

#include <string>
#include <vector>

#include "calls_list.h"
#include "chi_select.h"
#include "claims.h"
#include "cpu.h"
#include "game_start.h"
#include "input.h"
#include "kan_select.h"
#include "meld.h"
#include "notation.h"
#include "riichi.h"
#include "scripted_view.h"
#include "sort.h"
#include "table.h"
#include "tenpai.h"
#include "turn.h"

namespace zenvale::test {

struct DeclaredWin {
    int seat;
    TileCode tile;
    bool tsumo;
    int sticksOnTable;  // fnReachCount when the win was declared
};

inline std::vector<DeclaredWin>& declaredWins() {
    static std::vector<DeclaredWin> wins;
    return wins;
}

inline void recordAgari(Table& t, int iPlace, TileCode sSutehai) {
    declaredWins().push_back({iPlace, sSutehai, t.st.bTumoAgari, fnReachCount(t.st)});
}

struct PlayTable {
    explicit PlayTable(std::vector<int> answers = {}, std::vector<double> random = {}, double fallback = 0.0)
        : view(clock, std::move(answers)), rnd(std::move(random), fallback), t(view, rnd, clock), st(t.st) {
        declaredWins().clear();
        t.plug.fnAgariMain = recordAgari;
        st.iStartOya = 1;
        st.iKyoku = 1;
        fnOyaGime(t);
        for (int s = 1; s <= 4; ++s) st.lScore[s] = 25000;
        t.screen.windows.frmDisp = true;
        wall("");
    }

    // A hand between turns: the tiles sorted into slots 1..n.
    void hand(int seat, const std::string& text) {
        st.sTehai[seat] = slotsOf(text);
        sortSlots(st.sTehai[seat]);
        st.lstHaiPai[seat].clear();
        for (int i = 1; i <= 14; ++i)
            if (st.sTehai[seat][i].isTile()) st.lstHaiPai[seat].push_back(st.sTehai[seat][i]);
    }
    // A hand just after a draw: slots 1..n, the drawn tile in slot 14, the list all 14 slots.
    void drawnHand(int seat, const std::string& text, const std::string& drawn) {
        hand(seat, text);
        st.sTehai[seat][14] = tileOf(drawn);
        st.lstHaiPai[seat].clear();
        for (int i = 1; i <= 14; ++i) st.lstHaiPai[seat].push_back(st.sTehai[seat][i]);
    }
    void discards(int seat, const std::string& text) { st.lstSuteHai[seat] = listOf<136>(text); }
    // A meld in the seat's next slot with its type text (by default claimed from the seat
    // opposite).
    void meld(int seat, const std::string& tilesText, std::string type = "") {
        if (type.empty()) type = std::to_string(wrapSeat(seat + 2));
        const int k = nakiSlotFor(st, seat);
        st.lstNaki[k][seat] = listOf<4>(tilesText);
        st.lstNakiType[k][seat].append(std::move(type));
    }
    // The wall: these tiles first, then enough far-off tiles that no exhaustive draw comes near.
    void wall(const std::string& front) {
        st.lstPaiBase = listOf<136>(front);
        while (st.lstPaiBase.size() < 60) st.lstPaiBase.push_back(tileOf("9P"));
    }
    // Winning and callable tiles of every seat, as after the deal.
    void renewAll() {
        for (int s = 1; s <= 4; ++s) renewWaitsAndCalls(t, s);
    }
    // Seat `seat` has just discarded `tile`; its discard is being offered.
    void offer(int seat, const std::string& tile) {
        st.lstSuteHai[seat].push_back(tileOf(tile));
        st.iTurnPlace = static_cast<std::int16_t>(seat);
    }
    // Ron, then (if the hand goes on) open kan, pon, chi: the offers of one discard.
    bool offerAll() {
        fnWhoRon(t);
        if (st.bKyokuEnd) return false;
        if (fnWhoKan(t)) return true;
        if (fnWhoPon(t)) return true;
        return fnWhoTii(t);
    }
    // The seats' discards in the order they were made, as "seat tile" texts.
    std::vector<std::string> discardOrder() const {
        std::vector<std::string> out;
        for (const std::string& line : view.log())
            if (line.rfind("sutehai ", 0) == 0) out.push_back(line.substr(8));
        return out;
    }
    std::vector<std::string> askedKinds() const {
        std::vector<std::string> out;
        for (const AskedQuestion& q : view.asked()) out.push_back(q.kind);
        return out;
    }
    std::string meldText(int seat, int k) const { return textOf(st.lstNaki[k][seat]); }
    std::string typeText(int seat, int k) const {
        std::string s;
        for (const std::string& e : st.lstNakiType[k][seat]) s += (s.empty() ? "" : ",") + e;
        return s;
    }
    std::string handText(int seat) const { return textOf(st.lstHaiPai[seat]); }

    FakeClock clock;
    ScriptedView view;
    ScriptedRandom rnd;
    Table t;
    GameState& st;
};

// Hands that wait on nothing and can call nothing of what the tests discard.
constexpr const char* kIdleHand = "1M 4M 7M 1P 4P 7P 1S 4S 7S 東 南 西 北";

}  // namespace zenvale::test
