// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_update.h"

#include "meld_layout.h"
#include "seating.h"
#include "table.h"
#include "texts.h"

namespace zenvale {

namespace {

// Every update ends with one notice, so the view redraws just that region; seat 0 means the region
// belongs to no particular seat.
void changed(Table& t, Region r, int seat = 0) { t.view.changed(r, seat); }

bool& windowFlag(WindowFlags& f, WindowId w) {
    switch (w) {
        case WindowId::frmMain: return f.frmMain;
        case WindowId::frmDisp: return f.frmDisp;
        case WindowId::frmInfo: return f.frmInfo;
        case WindowId::frmScore: return f.frmScore;
        // frmHand breaks out to the return after the switch, so any value outside the enum also
        // maps to frmHand.
        case WindowId::frmHand: break;
    }
    return f.frmHand;
}

// The member pointer lets the five button setters share one write-and-notify path; all of them
// report Region::controls.
void setControl(Table& t, bool Controls::*control, bool on) {
    t.screen.controls.*control = on;
    changed(t, Region::controls);
}

}  // namespace

void showWindow(Table& t, WindowId w, bool visible) {
    windowFlag(t.screen.windows, w) = visible;
    changed(t, Region::windows);
}

void setBusyCursor(Table& t, bool busy) {
    t.screen.busy = busy;
    changed(t, Region::cursor);
}

void showPaiRest(Table& t) {
    // The count is taken from the state at call time; the label does not update by itself as tiles
    // are drawn.
    t.screen.table.lblPaiRest = text::kRestPrefix + std::to_string(liveTilesLeft(t.st)) + text::kRestSuffix;
    changed(t, Region::labels);
}

// Text and question kind change together under one notice, so the view never pairs a new prompt
// with an old question kind.
void setPrompt(Table& t, const std::string& text, Question question) {
    t.screen.table.lblTebanInfo = text;
    t.screen.table.question = question;
    changed(t, Region::prompt);
}

void clearPrompt(Table& t) { setPrompt(t, std::string(), Question::none); }

void fnYamaHouseColor(Table& t, int iPlace) {
    t.screen.table.turnSeat = iPlace;
    changed(t, Region::compass);
}

void showReachButton(Table& t, bool shown) { setControl(t, &Controls::reach, shown); }
void showKanButton(Table& t, bool shown) { setControl(t, &Controls::kan, shown); }
void showYesNo(Table& t, bool shown) { setControl(t, &Controls::yesNo, shown); }
void showOkButton(Table& t, bool shown) { setControl(t, &Controls::ok, shown); }
void enableHandTiles(Table& t, bool enabled) { setControl(t, &Controls::handTiles, enabled); }

void showSeatWinds(Table& t) {
    for (int s = 1; s <= 4; ++s) {
        SeatBand& b = t.screen.seats[s];
        b.lblHouse = houseLabel(t.st, s);
        // Exactly the seat equal to iOya gets the dealer mark.
        b.dealer = s == t.st.iOya;
        changed(t, Region::seat, s);
    }
}

void showScore(Table& t, int iPlace) {
    t.screen.seats[iPlace].lblScore = std::to_string(t.st.lScore[iPlace]);
    changed(t, Region::seat, iPlace);
}

void setDekaMoji(Table& t, int iPlace, const std::string& text, bool shown) {
    SeatBand& b = t.screen.seats[iPlace];
    b.lblDekaMoji = text;
    b.dekaMojiShown = shown;
    changed(t, Region::seat, iPlace);
}

void setComent(Table& t, int iPlace, const std::string& text) {
    t.screen.seats[iPlace].lblComent = text;
    changed(t, Region::seat, iPlace);
}

// This writes GameState rather than the screen model, because windows read bReach straight from
// the state.
void setReachStick(Table& t, int iPlace, bool shown) {
    t.st.bReach[iPlace] = shown;
    changed(t, Region::seat, iPlace);
}

// Names live in GameState, so a notice per seat is all that is needed.
void showPlayerNames(Table& t) {
    for (int s = 1; s <= 4; ++s) changed(t, Region::seat, s);
}

// Hands are not copied into the screen model; the window redraws from lstHaiPai on this notice.
void fnDispTehai(Table& t, int iPlace) { changed(t, Region::hand, iPlace); }

void revealHand(Table& t, int iPlace) {
    t.screen.seats[iPlace].handFaceUp = true;
    changed(t, Region::hand, iPlace);
}

void fnDispSutehai(Table& t, int iPlace) { changed(t, Region::discards, iPlace); }

// An index of -1 means no discard lies sideways.
void turnReachDiscard(Table& t, int iPlace, int index) {
    t.screen.seats[iPlace].reachDiscard = index;
    changed(t, Region::discards, iPlace);
}

// Builds 1-based arrays (slot 0 empty) holding this seat's entry of each meld slot k, which
// meldPictures lays out over the seat's 16 pictures.
void fnDispNaki(Table& t, int iPlace) {
    const GameState& st = t.st;
    const std::array<MeldList, 5> naki = {MeldList(), st.lstNaki[1][iPlace], st.lstNaki[2][iPlace],
                                          st.lstNaki[3][iPlace], st.lstNaki[4][iPlace]};
    const std::array<TextList, 5> types = {TextList(), st.lstNakiType[1][iPlace], st.lstNakiType[2][iPlace],
                                           st.lstNakiType[3][iPlace], st.lstNakiType[4][iPlace]};
    meldPictures(iPlace, naki, types, t.screen.seats[iPlace].naki);
    changed(t, Region::melds, iPlace);
}

void showDora(Table& t, int i, TileCode indicator) {
    t.screen.dora[i] = uprightPicture(indicator);
    changed(t, Region::dora);
}

void showUraDora(Table& t, int i, TileCode indicator) {
    t.screen.ura[i] = uprightPicture(indicator);
    changed(t, Region::dora);
}

void fnDispWhatPai(Table& t, TileCode sPai, bool shown) {
    // Hiding replaces the picture with a blank one, which clears its code as well.
    t.screen.choices.rows[0][3] = shown ? uprightPicture(sPai) : TilePicture();
    changed(t, Region::choices);
}

// Each combination text holds three tiles of two characters each; tile c sits at characters 2c and
// 2c+1. At most three combinations are shown, and rows past the list keep their old pictures.
void fnDispTiiSelect(Table& t) {
    const TextList& combos = t.st.lstTiiSelect;
    for (int i = 0; i < combos.size() && i < 3; ++i)
        for (int c = 0; c < 3; ++c)
            t.screen.choices.rows[i][c] = uprightPicture(TileCode::parse(std::string_view(combos[i]).substr(2 * c, 2)));
    changed(t, Region::choices);
}

void fnDispKanSelect(Table& t) {
    const CallList& kans = t.st.lstNakeruPaiKan[1];
    // Each kan candidate fills all four pictures of its row with the same tile.
    for (int i = 0; i < kans.size() && i < 3; ++i) t.screen.choices.rows[i].fill(uprightPicture(kans[i]));
    changed(t, Region::choices);
}

void fnIniDispTiiSelect(Table& t) {
    t.screen.choices = Choices();
    changed(t, Region::choices);
}

void showRyuKyoku(Table& t, bool shown) {
    t.screen.ryuKyokuShown = shown;
    changed(t, Region::banner);
}

// Dora pictures 1..4 show backs and 5..7 are blank. Seat 1's remark is kept. Hands are face up for
// seat 1, or for every seat when bEnemyOpen is set. Seat winds and dealer marks are left to
// showSeatWinds, and all changes go out as a single newHand notice.
void resetTable(Table& t) {
    Screen& sc = t.screen;
    const GameState& st = t.st;
    sc.ryuKyokuShown = false;
    sc.controls = Controls();
    for (int i = 1; i <= kDoraPictures; ++i) sc.dora[i] = i <= 4 ? backPicture() : TilePicture();
    sc.ura.fill(TilePicture());
    sc.choices = Choices();
    for (int s = 1; s <= 4; ++s) {
        SeatBand& b = sc.seats[s];
        if (s >= 2) b.lblComent.clear();
        b.lblScore = std::to_string(st.lScore[s]);
        b.dekaMojiShown = false;
        b.handFaceUp = s == 1 || st.bEnemyOpen;
        b.reachDiscard = -1;
        b.naki.fill(TilePicture());
    }
    TableLabels& l = sc.table;
    l.lblTebanInfo.clear();
    l.question = Question::none;
    l.lblPaiRest.clear();
    l.lblKyoku = handLabel(st);  // lblKyoku, lblHonba, lblReachCount from iKyoku, iHonba, iReachStick
    l.lblHonba = honbaLabel(st);
    l.lblReachCount = text::kSticksPrefix + std::to_string(st.iReachStick);
    changed(t, Region::newHand);
}

void showInfo(Table& t) { changed(t, Region::info); }

void showScoreSheet(Table& t) { changed(t, Region::scoreSheet); }

void fnReadPai(Table& t) { changed(t, Region::handWindow); }

void fnHandPaiRiPai(Table& t) { changed(t, Region::handWindowRow); }

// The caption is built from labels already on screen, so it is current only after resetTable and
// showSeatWinds. Example: "東場  1局" + " " + "1本場" + "   " + "東家".
void setHandCaption(Table& t) {
    const TableLabels& l = t.screen.table;
    t.screen.handCaption = l.lblKyoku + " " + l.lblHonba + "   " + t.screen.seats[1].lblHouse;
    changed(t, Region::handWindow);
}

}  // namespace zenvale
