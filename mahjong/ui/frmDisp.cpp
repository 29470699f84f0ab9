// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmDisp.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "engine_texts.h"
#include "look.h"
#include "table_geometry.h"
#include "label_button.h"
#include "table_widgets.h"
#include "twips.h"

namespace zenvale {

namespace {
// Builds a plain text label that lets mouse events through, so a click on its text reaches the
// tile or felt beneath it.
QLabel* textLabel(QWidget* parent, const QRect& at, const QFont& font, const QColor& colour, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setGeometry(at);
    l->setFont(font);
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Same as textLabel but builds a ShadowLabel, which takes a second colour and an offset. Unlike
// textLabel, it does not set WA_TransparentForMouseEvents.
ShadowLabel* shadowLabel(QWidget* parent, const QRect& at, const QFont& font, const QColor& colour,
                         const QColor& shadow, QPoint offset, Qt::Alignment align) {
    auto* l = new ShadowLabel(parent);
    l->setGeometry(at);
    l->setFont(font);
    l->setTextColor(colour);
    l->setShadowColor(shadow);
    l->setShadowOffset(offset);
    l->setAlignment(align);
    return l;
}

TileImage* tileImage(QWidget* parent, const QRect& at) {
    auto* img = new TileImage(parent);
    img->setGeometry(at);
    return img;
}
}  // namespace

// Builds in a fixed order: menus, left panel, seats, bottom bar, question area, banner. Qt stacks
// later siblings above earlier ones, so the exhaustive-draw banner, made last, lies across the
// full table width in front of the seat bands.
frmDisp::frmDisp(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Zenvale"));
    setWindowIcon(look::programIcon());
    setFocusPolicy(Qt::StrongFocus);

    client_ = new TableFelt(this);
    client_->setFixedSize(twips::px(table::kClientWidth), twips::px(table::kClientHeight));
    setCentralWidget(client_);

    buildMenus();
    buildLeftPanel();
    // Seats from the top band down, so that what is made later lies in front.
    for (int s : {2, 3, 4, 1}) buildSeat(s);
    buildBottomBar();
    buildQuestionArea();

    lblRyuuKyoku_ = shadowLabel(client_, twips::rect(0, 1890, table::kClientWidth, 2055),
                                look::font(72, true, true), look::kRed, look::kPanel, QPoint(4, 4), Qt::AlignCenter);
    lblRyuuKyoku_->setText(shownText("流局"));
    lblRyuuKyoku_->hide();

    // The size is fixed from the size hint once the menus and the central widget exist, so the
    // window is the client area plus the menu bar and cannot be resized.
    setFixedSize(sizeHint());
}

void frmDisp::buildLeftPanel() {
    using namespace table;
    // Dora pictures use indices 1..7 and ura-dora pictures 1..4; slot 0 of each array stays null.
    for (int i = 1; i <= 7; ++i)
        imgDora_[static_cast<std::size_t>(i)] =
            tileImage(client_, twips::rect(kDoraLeft[static_cast<std::size_t>(i)], kDoraTop, kTileWidth, kTileHeight));
    for (int i = 1; i <= 4; ++i)
        imgUraDora_[static_cast<std::size_t>(i)] = tileImage(
            client_, twips::rect(kUraDoraLeft[static_cast<std::size_t>(i)], kUraDoraTop, kUraDoraWidth, kUraDoraHeight));

    lblKyoku_ = textLabel(client_, twips::rect(0, 1230, kPanelWidth, 330), look::font(12, true), look::kText,
                          Qt::AlignCenter);
    lblHonba_ = textLabel(client_, twips::rect(0, 1590, kPanelWidth, 300), look::font(10.5), look::kText,
                          Qt::AlignCenter);
    imgReachCount_ = new ReachStick(client_);
    imgReachCount_->setGeometry(twips::rect(480, 2025, 900, 120));
    lblReachCount_ = textLabel(client_, twips::rect(1470, 1935, 780, 300), look::font(10.5), look::kText,
                               Qt::AlignLeft | Qt::AlignVCenter);

    compass_ = new WindCompass(client_);
    // Centred horizontally from the compass's own width: a compass 100 pixels wide in a panel w
    // pixels wide gets left (w − 100) / 2.
    compass_->move((twips::px(kPanelWidth) - compass_->width()) / 2, twips::px(3105));
    // The tiles-left label belongs to the compass and is handed out here, so callers reach it
    // through lblPaiRest.
    lblPaiRest_ = compass_->lblPaiRest();
}

void frmDisp::buildSeat(int s) {
    using namespace table;
    // Seat index s is 1..4; seats_[0] keeps its default of all null pointers.
    Seat& seat = seats_[static_cast<std::size_t>(s)];
    const SeatRows& rows = kSeat[static_cast<std::size_t>(s)];
    const int top = rows.bandTop;

    seat.lblOya = textLabel(client_, twips::rect(kOyaLeft, top + 105, 315, 330), look::font(11.25, true), look::kRed,
                            Qt::AlignCenter);
    seat.lblHouse = shadowLabel(client_, twips::rect(kHouseLeft, top + 105, 780, 330), look::font(11.25, true),
                                look::kText, look::kPanel, QPoint(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    seat.lblPlayerName = textLabel(client_, twips::rect(kSeatColumnLeft, top + 450, 1080, 270), look::font(9),
                                   look::kName, Qt::AlignLeft | Qt::AlignVCenter);
    seat.lblScore = textLabel(client_, twips::rect(kSeatColumnLeft, top + 705, 840, 270), look::font(9), look::kText,
                              Qt::AlignLeft | Qt::AlignVCenter);
    seat.imgReach = new ReachStick(client_);
    seat.imgReach->setGeometry(twips::rect(kSeatColumnLeft, top + 1035, 810, 105));
    seat.imgReach->hide();

    // Discard i goes to the first row while i < kDiscardsPerRow and to the second row after that;
    // its left edge comes from discardLeft(i).
    for (int i = 0; i < kDiscards; ++i)
        seat.imgSutehai[static_cast<std::size_t>(i)] =
            tileImage(client_, twips::rect(discardLeft(i), i < kDiscardsPerRow ? rows.discardRow1 : rows.discardRow2,
                                           kSmallWidth, kSmallHeight));
    // Meld pictures 0..7 fill the first meld row, and 8 onwards fill the second.
    for (int p = 0; p < kMeldImages; ++p)
        seat.imgNaki[static_cast<std::size_t>(p)] =
            tileImage(client_, twips::rect(meldLeft(p), p < 8 ? rows.meldRow1 : rows.meldRow2, kSmallWidth, kSmallHeight));
    for (int i = 1; i <= kHandTiles; ++i) {
        TileImage* img = tileImage(client_, twips::rect(handLeft(i), rows.handTop, kTileWidth, kTileHeight));
        seat.imgTehai[static_cast<std::size_t>(i)] = img;
        // Only seat 1's hand answers the mouse. Its pictures start disabled, and each lambda
        // captures its own i, so handTileDown carries the 1-based position and the button.
        if (s == 1) {
            img->setEnabled(false);
            connect(img, &TileImage::mouseDown, this, [this, i](Qt::MouseButton b) { emit handTileDown(i, b); });
        }
    }

    // Seats 2..4 get a word-wrapped comment box and a hidden face picture. For seat 1 both stay
    // nullptr, so code that touches them must check the seat first.
    if (s != 1) {
        seat.lblComent = textLabel(client_, twips::rect(kComentLeft, top + 45, kComentSize, kComentSize), look::font(9),
                                   look::kText, Qt::AlignLeft | Qt::AlignTop);
        seat.lblComent->setWordWrap(true);
        seat.imgFace = new QLabel(client_);
        seat.imgFace->setGeometry(twips::rect(9840, top + 105, 720, 720));
        seat.imgFace->hide();
    }

    // The big caption covers the band from 6195 twips and starts hidden.
    seat.lblDekaMoji = shadowLabel(client_, twips::rect(6195, top + 105, 4215, 1050), look::font(48, true, true),
                                   look::kRed, look::kPanel, QPoint(3, 3), Qt::AlignCenter);
    seat.lblDekaMoji->hide();
}

void frmDisp::buildBottomBar() {
    using namespace table;
    // Every bar button shares the bar's top and height, and all of them start hidden.
    const auto button = [this](const QString& caption, int left, int width) {
        auto* b = new LabelButton(caption, client_, LabelButton::Look::raised);
        b->setGeometry(twips::rect(left, kBarTop, width, kBarHeight));
        b->hide();
        return b;
    };
    lblReachi_ = button(tr("リーチ (&R)"), 2580, 1080);
    lblKan_ = button(tr("カン (&Z)"), 3750, 1080);
    // Kan and Yes share the rectangle at 3750 twips, so they overlap if both are shown.
    lblYes_ = button(tr("はい (&Y)"), 3750, 1080);
    lblNo_ = button(tr("いいえ (&N)"), 4920, 1080);
    lblOk_ = button(QStringLiteral("OK"), 9405, 960);
    connect(lblReachi_, &LabelButton::clicked, this, &frmDisp::reachClicked);
    connect(lblKan_, &LabelButton::clicked, this, &frmDisp::kanClicked);
    connect(lblYes_, &LabelButton::clicked, this, &frmDisp::yesClicked);
    connect(lblNo_, &LabelButton::clicked, this, &frmDisp::noClicked);
    connect(lblOk_, &LabelButton::clicked, this, &frmDisp::okClicked);

    lblTebanInfo_ = shadowLabel(client_, twips::rect(6120, kBarTop, 3210, kBarHeight), look::font(10.5, true),
                                look::kText, Qt::black, QPoint(1, 1), Qt::AlignLeft | Qt::AlignVCenter);

    // Hand position i shows letter i − 1 of this string: 1 → A, 14 → N.
    static const char* const kLetters = "ABCDEFGHIJKLMN";
    for (int i = 1; i <= kHandTiles; ++i)
        lblSutePaiSelect_[static_cast<std::size_t>(i)] =
            textLabel(client_, twips::rect(keyLetterLeft(i), kKeyLetterTop, 180, 240), look::font(8.25), look::kText,
                      Qt::AlignCenter);
    for (int i = 1; i <= kHandTiles; ++i)
        lblSutePaiSelect_[static_cast<std::size_t>(i)]->setText(QString(QLatin1Char(kLetters[i - 1])));
}

void frmDisp::buildQuestionArea() {
    using namespace table;
    for (int column = 1; column <= 4; ++column)
        for (int row = 0; row < 3; ++row) {
            TileImage* img =
                tileImage(client_, twips::rect(choiceLeft(row, column), kChoiceTop, kSmallWidth, kSmallHeight));
            img->hide();
            // The signal carries only the row, so all four pictures of one row report the same
            // choice.
            connect(img, &TileImage::clicked, this, [this, row] { emit choiceClicked(row); });
            imgTiiSelect_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = img;
        }
    // The key of each row, under its pictures: 1, 2, 3.
    for (int row = 0; row < 3; ++row) {
        // Each key digit starts at column 1's left and spans kChoiceGroupWidth; row 0 shows 1 and
        // row 2 shows 3, and all start hidden.
        QLabel* key = textLabel(client_, twips::rect(choiceLeft(row, 1), kChoiceKeyTop, kChoiceGroupWidth, 225),
                                look::font(8.25), look::kText, Qt::AlignCenter);
        key->setText(QString::number(row + 1));
        key->hide();
        lblChoiceKey_[static_cast<std::size_t>(row)] = key;
    }
}

void frmDisp::keyPressEvent(QKeyEvent* event) {
    // Combinations with Alt, Ctrl or Meta go to QMainWindow's own handling. Every other key, Shift
    // included, leaves as keyDown and is accepted, so no other handler sees it.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    emit keyDown(event->key());
    event->accept();
}

QString frmDisp::caption() const {
    return strongOpponents_ ? QStringLiteral("Zenvale") + tr("（強い）") : QStringLiteral("Zenvale");
}

void frmDisp::setStrongOpponents(bool strong) {
    strongOpponents_ = strong;
    // An empty title means the window is minimised, because changeEvent blanks it then. In that
    // case only the flag is stored, and the caption returns with the new flag when the window is
    // restored.
    if (!windowTitle().isEmpty()) setWindowTitle(caption());
}

void frmDisp::closeEvent(QCloseEvent* event) {
    // The window manager's close: the owner decides (it ends the program); the window itself
    // never just disappears under a running game.
    event->ignore();
    emit closeRequested();
}

void frmDisp::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // The title is empty while minimised; on restore it is rebuilt from caption(), so it shows
        // the current strong flag.
        const bool minimised = windowState() & Qt::WindowMinimized;
        setWindowTitle(minimised ? QString() : caption());
        // Emitted on every window-state change, maximising included, so listeners may get the same
        // value twice in a row.
        emit minimisedChanged(minimised);
    }
    // The base class still receives the event after this handling.
    QMainWindow::changeEvent(event);
}

}  // namespace zenvale
