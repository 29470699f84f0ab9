// SPDX-License-Identifier: GPL-3.0-or-later
#include "meld.h"

#include "kan_select.h"
#include "screen_update.h"
#include "sort.h"
#include "table.h"
#include "turn.h"

namespace zenvale {

namespace {

// Redraw the melds, sort the hand and redraw it, let pending events run.
void afterMeld(Table& t, int iPlace) {
    // Sorting comes before fnDispTehai so the redraw shows the sorted slots rather than the slots
    // emptied by the erase where they stood.
    fnDispNaki(t, iPlace);
    fnRiPai(t, iPlace);
    fnDispTehai(t, iPlace);
    t.view.pumpEvents();
}

// The first slot 1..14 of the seat holding sPai, 0 when none does.
int firstSlotOf(const GameState& st, int iPlace, TileCode sPai) {
    // Slots are scanned from 1 upward, so the lowest matching slot wins.
    for (int i = 1; i <= 14; ++i)
        if (st.sTehai[iPlace][i] == sPai) return i;
    return 0;
}

// The seat number as decimal text, 3 -> "3"; every meld type text starts with it.
std::string seatText(int s) { return std::to_string(s); }

}  // namespace

// When slots 1..3 are all taken, slot 4 is returned without testing whether it is free.
int nakiSlotFor(const GameState& st, int iPlace) {
    for (int k = 1; k <= 3; ++k)
        if (st.lstNaki[k][iPlace].empty()) return k;
    return 4;
}

void fnPonErase(Table& t, TileCode sPai, int iPlace) {
    GameState& st = t.st;
    // Only slot i and slot i+1 are cleared, so this expects the hand sorted with both copies side
    // by side: 3M in slots 5 and 6 empties exactly those two. With no copy held (i == 0) nothing
    // leaves the hand, yet the meld is still made.
    const int i = firstSlotOf(st, iPlace, sPai);
    if (i > 0) {
        st.sTehai[iPlace][i] = TileCode();
        // HandSlots ends at index 14, so a first match in slot 14 clears only that slot.
        if (i < 14) st.sTehai[iPlace][i + 1] = TileCode();
    }
    const int k = nakiSlotFor(st, iPlace);
    // Three copies: the two from the hand and the claimed discard.
    for (int n = 0; n < 3; ++n) st.lstNaki[k][iPlace].append(sPai);
    st.lstNakiType[k][iPlace].append(seatText(st.iFromPlace));
    // The recorder is optional; with none set, nothing is recorded.
    if (t.recorder) t.recorder->meldMade(iPlace, MeldKind::pon, sPai, st.iFromPlace, {});
    afterMeld(t, iPlace);
}

void fnTiiErase(Table& t, TileCode sSutehai, const std::string& sPais, int iPlace) {
    GameState& st = t.st;
    // sPais is read as three two-character codes: "3M4M5M" -> 3M, 4M, 5M.
    const TileCode codes[3] = {TileCode::parse(sPais.substr(0, 2)), TileCode::parse(sPais.substr(2, 2)),
                               TileCode::parse(sPais.substr(4, 2))};
    for (TileCode c : codes) {
        // The claimed tile came from a discard, not from the hand, so it is not erased.
        if (c == sSutehai) continue;
        const int i = firstSlotOf(st, iPlace, c);
        // Each code clears only its first slot; a code not held (i == 0) clears nothing.
        if (i > 0) st.sTehai[iPlace][i] = TileCode();
    }
    const int k = nakiSlotFor(st, iPlace);
    // The meld keeps the ascending combination order; the claimed tile is put first only when it
    // is drawn.
    for (TileCode c : codes) st.lstNaki[k][iPlace].append(c);
    // E.g. 3M claimed from seat 4 gives "4(3M)".
    st.lstNakiType[k][iPlace].append(seatText(st.iFromPlace) + "(" + sSutehai.str() + ")");
    if (t.recorder) t.recorder->meldMade(iPlace, MeldKind::chi, sSutehai, st.iFromPlace, codes);
    afterMeld(t, iPlace);
}

void fnKanErase(Table& t, TileCode sPai, int iPlace) {
    GameState& st = t.st;
    // Every matching slot is cleared: four tiles for a kan from the hand, one for an added kan.
    for (int i = 1; i <= 14; ++i)
        if (st.sTehai[iPlace][i] == sPai) st.sTehai[iPlace][i] = TileCode();
    int grown = 0;
    // The first meld slot whose first entry is sPai is the pon that grows; the loop stops at the
    // first match.
    for (int k = 1; k <= 4 && grown == 0; ++k)
        if (st.lstNaki[k][iPlace][0] == sPai) grown = k;
    if (grown > 0) {
        // An added kan appends the fourth code and a second type entry instead of using a new
        // slot.
        st.lstNaki[grown][iPlace].append(sPai);
        st.lstNakiType[grown][iPlace].append(seatText(st.iFromPlace));
    } else {
        const int k = nakiSlotFor(st, iPlace);
        for (int n = 0; n < 4; ++n) st.lstNaki[k][iPlace].append(sPai);
        st.lstNakiType[k][iPlace].append(seatText(st.iFromPlace));
    }
    if (t.recorder) {
        // A kan claimed from another seat counts as open even when a pon of the tile existed; a
        // kan from the own seat is added when a meld grew, else closed.
        const MeldKind kind = st.iFromPlace != iPlace ? MeldKind::openKan
                              : grown > 0             ? MeldKind::addedKan
                                                      : MeldKind::closedKan;
        t.recorder->meldMade(iPlace, kind, sPai, st.iFromPlace, {});
    }
    afterMeld(t, iPlace);
}

void fnKanWork(Table& t, TileCode sPai, int iPlace) {
    fnKanErase(t, sPai, iPlace);
    // The kan count rises before doraTurned so the recorder reads the new count; the replacement
    // draw follows last.
    t.st.iKanCount += 1;
    if (t.recorder) t.recorder->doraTurned(t.st);
    fnTumo(t, iPlace);
    t.view.pumpEvents();
}

void fnSutehaiAfterKan(Table& t) {
    GameState& st = t.st;
    // The replacement draw in fnKanWork may have ended the hand (a win), leaving nothing to
    // prompt.
    if (st.bKyokuEnd) return;
    enableHandTiles(t, true);
    fnPleaseDapai(t);
    // No kan button during the human's riichi; otherwise it shows only when the check through
    // t.plug finds another kan.
    if (!st.bHumanReach && t.plug.fnKanChk(t, 1)) showKanButton(t, true);
}

}  // namespace zenvale
