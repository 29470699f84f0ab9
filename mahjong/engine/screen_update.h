// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one set of engine functions that change the screen model (screen.h). Each writes its part
// of Table::screen and tells the view which region changed.

#include <string>

#include "screen.h"
#include "tile.h"

namespace zenvale {

struct Table;

// ---- Windows and pointer ----
void showWindow(Table& t, WindowId w, bool visible);
void setBusyCursor(Table& t, bool busy);

// ---- Table window: labels, prompt, controls ----
// lblPaiRest: "残", the live tiles left, "牌".
void showPaiRest(Table& t);
// The prompt line and the question kind, always written together.
void setPrompt(Table& t, const std::string& text, Question question);
void clearPrompt(Table& t);
// The seat whose turn it is, yellow on the compass.
void fnYamaHouseColor(Table& t, int iPlace);
void showReachButton(Table& t, bool shown);
void showKanButton(Table& t, bool shown);
void showYesNo(Table& t, bool shown);
void showOkButton(Table& t, bool shown);
void enableHandTiles(Table& t, bool enabled);

// ---- Seat bands ----
// Seat wind and dealer mark of every seat, from iOya.
void showSeatWinds(Table& t);
// lblScore of a seat := its lScore.
void showScore(Table& t, int iPlace);
void setDekaMoji(Table& t, int iPlace, const std::string& text, bool shown);
void setComent(Table& t, int iPlace, const std::string& text);
// The riichi stick image of a seat (bReach).
void setReachStick(Table& t, int iPlace, bool shown);
// Names of all seats (sPlayerName), shown at game start.
void showPlayerNames(Table& t);

// ---- Hands, discards, melds, pictures ----
// Redraws the hand of a seat (lstHaiPai), face up for seat 1 and revealed hands.
void fnDispTehai(Table& t, int iPlace);
// Turns a computer seat's hand face up for the rest of the hand and redraws it.
void revealHand(Table& t, int iPlace);
// Draws the newest discard of a seat.
void fnDispSutehai(Table& t, int iPlace);
// The discard at position `index` of a seat's discards lies sideways (its riichi declaration).
void turnReachDiscard(Table& t, int iPlace, int index);
// Redraws the meld pictures of a seat from its meld lists (meld_layout.h).
void fnDispNaki(Table& t, int iPlace);
// Dora picture i (1..7) and ura-dora picture i (1..4) show an indicator.
void showDora(Table& t, int i, TileCode indicator);
void showUraDora(Table& t, int i, TileCode indicator);
// The tile a call question is about, shown or hidden.
void fnDispWhatPai(Table& t, TileCode sPai, bool shown);
// The chi combinations of lstTiiSelect as rows of three pictures.
void fnDispTiiSelect(Table& t);
// The kan candidates of lstNakeruPaiKan(1) as rows of four pictures.
void fnDispKanSelect(Table& t);
// All twelve choice pictures hidden.
void fnIniDispTiiSelect(Table& t);
// The "流局" banner.
void showRyuKyoku(Table& t, bool shown);

// ---- Hand start ----
// The table window afresh: banner and OK hidden, dora backs, no ura-dora, every discard, meld and
// choice picture cleared, captions hidden, remarks cleared, scores, hand labels, empty prompt,
// buttons hidden, hand tiles disabled, computer hands face down.
void resetTable(Table& t);

// ---- Other windows ----
void showInfo(Table& t);        // the standings as Screen::info holds them
void showScoreSheet(Table& t);  // the score window reads GameState::score
// The hand window re-reads the human's hand; fnHandPaiRiPai also lines the tiles up again.
void fnReadPai(Table& t);
void fnHandPaiRiPai(Table& t);
// The hand window's caption: hand label, honba label and the human's seat wind.
void setHandCaption(Table& t);

}  // namespace zenvale
