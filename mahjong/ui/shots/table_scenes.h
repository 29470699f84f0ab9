// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table scenes for screenshots: a game dealt by the real engine with a fixed generator, then
// hands, melds, discards and indicators laid down by hand, shown through the screen model's own
// update functions, so the window draws them exactly as in play.

#include <initializer_list>
#include <string>

#include "screen_update.h"
#include "table.h"

namespace zenvale::scenes {

inline TileCode tile(const char* text) { return TileCode::parse(text); }

inline void setHand(Table& t, int seat, std::initializer_list<const char*> tiles) {
    HandList& hand = t.st.lstHaiPai[seat];
    hand.clear();
    for (const char* c : tiles) hand.append(tile(c));
    fnDispTehai(t, seat);
}

inline void setDiscards(Table& t, int seat, std::initializer_list<const char*> tiles, int reachAt = -1) {
    RiverList& river = t.st.lstSuteHai[seat];
    river.clear();
    for (const char* c : tiles) river.append(tile(c));
    fnDispSutehai(t, seat);
    if (reachAt >= 0) {
        setReachStick(t, seat, true);
        turnReachDiscard(t, seat, reachAt);
    }
}

// Meld slot k of a seat: its tiles and its type entries ("4", "4(3M)", or "3", "1" for an added kan).
inline void setMeld(Table& t, int seat, int k, std::initializer_list<const char*> tiles,
                    std::initializer_list<const char*> types) {
    MeldList& meld = t.st.lstNaki[k][seat];
    meld.clear();
    for (const char* c : tiles) meld.append(tile(c));
    TextList& type = t.st.lstNakiType[k][seat];
    type.clear();
    for (const char* e : types) type.append(e);
    fnDispNaki(t, seat);
}

}  // namespace zenvale::scenes
