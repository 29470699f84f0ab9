// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_view.h"

#include <QApplication>

#include "engine_texts.h"
#include "frmDisp.h"
#include "look.h"
#include "name_width.h"
#include "table.h"
#include "table_geometry.h"
#include "label_button.h"
#include "table_widgets.h"
#include "texts.h"
#include "twips.h"
#include "window_restore.h"

namespace zenvale {

namespace {
// Engine strings are read as UTF-8 by fromStdString.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// setText is skipped when the text is unchanged, so repeated syncs of the same state cause no
// label updates.
void setTextIfChanged(QLabel* l, const QString& text) {
    if (l->text() != text) l->setText(text);
}

// isVisibleTo(parent) reads the widget's own shown flag even while the table window is hidden, so
// this works before the window appears.
void setShown(QWidget* w, bool shown) {
    if (w->isVisibleTo(w->parentWidget()) != shown) w->setVisible(shown);
}

// The geometry is set only when it differs, for the same reason as setTextIfChanged.
void place(QWidget* w, const QRect& r) {
    if (w->geometry() != r) w->setGeometry(r);
}

// The picture of a tile, or nothing for the empty code.
TilePicture faceOf(TileCode c, bool faceUp) {
    if (!c.isTile()) return TilePicture();
    return faceUp ? uprightPicture(c) : backPicture();
}
}  // namespace

// WindowRestore is parented to the window, which deletes it; this class never does.
TableView::TableView(frmDisp& window, EventPump& pump)
    : w_(window), pump_(pump), restore_(new WindowRestore(&window)) {}

void TableView::pumpEvents() { pump_.pumpEvents(); }

void TableView::waitForEvents(double maxSeconds) { pump_.waitForEvents(maxSeconds); }

// Every change is ignored until table_ is set. "windows" both shows or hides the table and is
// forwarded, while info, score sheet and hand-window regions are only forwarded, and only when
// otherWindows has been set.
void TableView::changed(Region region, int seat) {
    if (!table_) return;
    switch (region) {
        case Region::newHand: syncAll(); break;
        case Region::windows:
            syncTableShown();
            if (otherWindows) otherWindows(region);
            break;
        case Region::cursor: syncCursor(); break;
        case Region::labels: syncLabels(); break;
        case Region::prompt: syncPrompt(); break;
        case Region::compass: syncCompass(); break;
        case Region::controls: syncControls(); break;
        case Region::seat: syncSeat(seat); break;
        case Region::hand: syncHand(seat); break;
        case Region::discards: syncDiscards(seat); break;
        case Region::melds: syncMelds(seat); break;
        case Region::dora: syncDora(); break;
        case Region::choices: syncChoices(); break;
        case Region::banner: syncBanner(); break;
        case Region::info:
        case Region::scoreSheet:
        case Region::handWindow:
        case Region::handWindowRow:
            if (otherWindows) otherWindows(region);
            break;
    }
}

// The seat regions are synced for seats 1 to 4. Each syncSeat also reruns syncCompass, so the
// compass ends up matching all four seats.
void TableView::syncAll() {
    if (!table_) return;
    syncLabels();
    syncPrompt();
    syncCompass();
    syncControls();
    for (int s = 1; s <= 4; ++s) {
        syncSeat(s);
        syncHand(s);
        syncDiscards(s);
        syncMelds(s);
    }
    syncDora();
    syncChoices();
    syncBanner();
}

void TableView::syncLabels() {
    const TableLabels& l = table_->screen.table;
    setTextIfChanged(w_.lblKyoku(), shownText(l.lblKyoku));
    setTextIfChanged(w_.lblHonba(), shownText(l.lblHonba));
    setTextIfChanged(w_.lblReachCount(), qs(l.lblReachCount));
    setTextIfChanged(w_.lblPaiRest(), shownText(l.lblPaiRest));
}

void TableView::syncPrompt() {
    // The turn text is set on every call without comparing it first.
    w_.lblTebanInfo()->setText(shownText(table_->screen.table.lblTebanInfo));
    // The draw shows the drawn tile after the packed hand and only then puts the hand back into
    // its slots; at the prompt the pictures follow the slots, so that image k is the tile a click
    // on it discards: after a call, the gaps and the drawn tile at the far right.
    if (table_->screen.table.question == Question::discard) syncHand(1);
}

void TableView::syncCompass() {
    const Screen& sc = table_->screen;
    for (int s = 1; s <= 4; ++s) {
        // The compass letter is the first letter of the seat wind ("東" of "東家", "E" of "East").
        const QString house = shownText(sc.seats[s].lblHouse);
        w_.compass()->lblYamaHouse(s)->setText(house.left(1));
    }
    // setTurn recolours the four letters, highlighting only the turn seat.
    w_.compass()->setTurn(sc.table.turnSeat);
}

void TableView::syncControls() {
    const Controls& c = table_->screen.controls;
    setShown(w_.lblReachi(), c.reach);
    setShown(w_.lblKan(), c.kan);
    setShown(w_.lblYes(), c.yesNo);
    setShown(w_.lblNo(), c.yesNo);
    setShown(w_.lblOk(), c.ok);
    // The 14 hand pictures of seat 1 are enabled only while the controls allow hand tiles; a
    // disabled picture takes no clicks.
    for (int i = 1; i <= table::kHandTiles; ++i) w_.seat(1).imgTehai[static_cast<std::size_t>(i)]->setEnabled(c.handTiles);
}

void TableView::syncSeat(int s) {
    // Seat arrays are indexed 1 to 4 with slot 0 unused, so any other seat number does nothing.
    if (s < 1 || s > 4) return;
    const SeatBand& b = table_->screen.seats[s];
    const GameState& st = table_->st;
    frmDisp::Seat& seat = w_.seat(s);
    // Only the dealer's band shows the dealer mark; the others are cleared to an empty text.
    setTextIfChanged(seat.lblOya, b.dealer ? shownText(text::kDealerMark) : QString());
    seat.lblHouse->setText(shownText(b.lblHouse));
    setFittedText(seat.lblPlayerName, qs(st.sPlayerName[s]));
    setTextIfChanged(seat.lblScore, qs(b.lblScore));
    // The riichi stick follows the game state's bReach, not the screen model.
    setShown(seat.imgReach, st.bReach[s]);
    seat.lblDekaMoji->setText(shownText(b.lblDekaMoji));
    setShown(seat.lblDekaMoji, b.dekaMojiShown);
    // lblComent may be null, in which case the seat has no comment box to fill.
    if (seat.lblComent) setTextIfChanged(seat.lblComent, shownText(b.lblComent));
    // The compass letters are taken from lblHouse, which may just have changed.
    syncCompass();
}

void TableView::syncHand(int s) {
    if (s < 1 || s > 4) return;
    const HandList& hand = table_->st.lstHaiPai[s];
    // Seat 1, the human, always sees its hand face up; the other seats follow handFaceUp.
    const bool faceUp = s == 1 || table_->screen.seats[s].handFaceUp;
    frmDisp::Seat& seat = w_.seat(s);
    for (int i = 1; i <= table::kHandTiles; ++i) {
        TileImage* img = seat.imgTehai[static_cast<std::size_t>(i)];
        // Picture i (1 to 14) shows hand position i - 1. An empty code hides its picture, so a
        // shorter hand leaves gaps on the right.
        const TileCode c = hand[i - 1];
        img->setPicture(faceOf(c, faceUp));
        setShown(img, c.isTile());
    }
}

void TableView::syncDiscards(int s) {
    if (s < 1 || s > 4) return;
    using namespace table;
    const RiverList& river = table_->st.lstSuteHai[s];
    const int reach = table_->screen.seats[s].reachDiscard;
    const SeatRows& rows = kSeat[static_cast<std::size_t>(s)];
    frmDisp::Seat& seat = w_.seat(s);
    // Discards past the 24th stay in the state but have no picture on the table.
    for (int j = 0; j < kDiscards; ++j) {
        TileImage* img = seat.imgSutehai[static_cast<std::size_t>(j)];
        // Indices 0 to 11 use the first row and 12 to 23 the second. For example, j = 13 lies in
        // row 2 at left 3675 + 210 × 1 = 3885 twips.
        const int rowTop = j < kDiscardsPerRow ? rows.discardRow1 : rows.discardRow2;
        const TileCode c = river[j];
        // A riichi index that points at an empty slot falls to the upright branch, which shows
        // nothing.
        if (j == reach && c.isTile()) {
            // A sideways riichi tile is 225 twips high and sits kReachDrop (100 twips) lower in
            // its row.
            place(img, twips::rect(discardLeft(j), rowTop + kReachDrop, kSmallWidth, kSidewaysHeight));
            img->setPicture({c, Face::sideways, true});
        } else {
            place(img, twips::rect(discardLeft(j), rowTop, kSmallWidth, kSmallHeight));
            img->setPicture(faceOf(c, true));
        }
    }
}

void TableView::syncMelds(int s) {
    if (s < 1 || s > 4) return;
    using namespace table;
    const auto& naki = table_->screen.seats[s].naki;
    const SeatRows& rows = kSeat[static_cast<std::size_t>(s)];
    frmDisp::Seat& seat = w_.seat(s);
    for (int p = 0; p < kMeldImages; ++p) {
        const TilePicture& pic = naki[static_cast<std::size_t>(p)];
        // Pictures 0 to 7 (slots 1 and 2) use the first meld row and 8 to 15 (slots 3 and 4) the
        // second. For example, p = 9 gives slot 3 and position 1, so its left is 6615 + 210 = 6825
        // twips.
        const int rowTop = p < 8 ? rows.meldRow1 : rows.meldRow2;
        TileImage* img = seat.imgNaki[static_cast<std::size_t>(p)];
        // A sideways tile stands kMeldDrop lower and is 225 twips high; every other tile takes the
        // full small size.
        if (pic.face == Face::sideways)
            place(img, twips::rect(meldLeft(p), rowTop + kMeldDrop, kSmallWidth, kSidewaysHeight));
        else
            place(img, twips::rect(meldLeft(p), rowTop, kSmallWidth, kSmallHeight));
        img->setPicture(pic);
    }
}

void TableView::syncDora() {
    const Screen& sc = table_->screen;
    // Picture numbers start at 1, so slot 0 of each screen array is never read.
    for (int i = 1; i <= kDoraPictures; ++i) w_.imgDora(i)->setPicture(sc.dora[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= kUraPictures; ++i) w_.imgUraDora(i)->setPicture(sc.ura[static_cast<std::size_t>(i)]);
}

void TableView::syncChoices() {
    const Choices& ch = table_->screen.choices;
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 4; ++c) {
            const TilePicture& pic = ch.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
            // imgTiiSelect takes a column from 1 to 4 and a row from 0 to 2.
            TileImage* img = w_.imgTiiSelect(c + 1, row);
            img->setPicture(pic);
            setShown(img, pic.shown());
        }
    // A row offers a combination when its first picture shows (the offered tile alone is none).
    for (int row = 0; row < 3; ++row) setShown(w_.lblChoiceKey(row), ch.rows[static_cast<std::size_t>(row)][0].shown());
}

void TableView::syncBanner() { setShown(w_.lblRyuuKyoku(), table_->screen.ryuKyokuShown); }

// Nothing is done when the window's visibility already matches the screen model.
void TableView::syncTableShown() {
    const bool shown = table_->screen.windows.frmDisp;
    if (shown == w_.isVisible()) return;
    if (shown) {
        if (!centred_) look::centreOnScreen(&w_);  // centred once, where it first appears
        centred_ = true;
        // A table minimised with Home during the last hand comes back restored: the standings'
        // OK is the player asking to see the table.
        restore_->showRestored();
        // The window is raised after being shown.
        look::bringToFront(&w_);
    } else {
        w_.hide();
    }
}

void TableView::syncCursor() {
    // busyShown_ records whether this view has pushed an override cursor. Qt stacks override
    // cursors, so the early return keeps each setOverrideCursor paired with exactly one
    // restoreOverrideCursor.
    const bool busy = table_->screen.busy;
    if (busy == busyShown_) return;
    busyShown_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace zenvale
