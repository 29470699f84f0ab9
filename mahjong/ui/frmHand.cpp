// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmHand.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

#include <cmath>

#include "engine_texts.h"
#include "look.h"
#include "tile_image.h"
#include "twips.h"

namespace zenvale {

namespace {

// The window (menu bar included) and its pictures, in twips.
constexpr int kWidth = 5805;
constexpr int kHeight = 1725;
constexpr int kPictureWidth = 360;
constexpr int kPictureHeight = 435;

// Int(v / step) * step, Int rounding down as the grid does for negative places too.
int snap(int v, int step) { return static_cast<int>(std::floor(static_cast<double>(v) / step)) * step; }

int toTwips(double pixels) { return static_cast<int>(std::lround(pixels * twips::kPerPixel)); }

}  // namespace

int frmHand::homeLeft(int i) { return 350 + 350 * i; }
int frmHand::homeTop(int) { return 600; }

frmHand::frmHand(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(shownText("手牌"));
    look::feltWindow(this, twips::px(kWidth), twips::px(kHeight));

    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setPalette(menuBar_->style()->standardPalette());  // a plain menu bar over the felt
    menuBar_->setAutoFillBackground(true);
    mnuRiPai_ = menuBar_->addAction(tr("牌の整列"));
    mnuRead_ = menuBar_->addAction(tr("読み込み"));
    mnuRead_->setVisible(false);
    connect(mnuRiPai_, &QAction::triggered, this, &frmHand::fnHandPaiRiPai);
    connect(mnuRead_, &QAction::triggered, this, &frmHand::fnReadPai);
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);

    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("tileArea"));
    area_->setGeometry(0, menuHeight, width(), height() - menuHeight);

    for (int i = 0; i < kPictures; ++i) {
        auto* p = new TileImage(area_);
        p->setObjectName(QStringLiteral("imgHandPai%1").arg(i));
        p->installEventFilter(this);
        p->hide();
        pictures_[i] = p;
        left_[i] = homeLeft(i);
        top_[i] = homeTop(i);
        place(i);
    }
}

void frmHand::place(int i) {
    pictures_[i]->setGeometry(twips::rect(left_[i], top_[i], kPictureWidth, kPictureHeight));
}

void frmHand::fnReadPai() {
    const HandList hand = handSource ? handSource() : HandList();
    for (int i = 0; i < kPictures; ++i) {
        const TileCode t = hand[i];
        if (t.isTile()) {
            pictures_[i]->setTile(t);
            pictures_[i]->show();
        } else {
            pictures_[i]->hide();
        }
    }
}

void frmHand::fnHandPaiArray() {
    for (int i = 0; i < kPictures; ++i) {
        left_[i] = homeLeft(i);
        top_[i] = homeTop(i);
        place(i);
    }
}

void frmHand::fnHandPaiRiPai() {
    fnReadPai();
    fnHandPaiArray();
}

void frmHand::fnDropPai(int i, int x, int y, int grabX, int grabY) {
    if (i < 0 || i >= kPictures) return;
    left_[i] = snap(x - grabX, kGridX);
    top_[i] = snap(y - grabY, kGridY);
    place(i);
}

void frmHand::placeUnder(QWidget* table) {
    if (table_ != table) {
        if (table_) table_->removeEventFilter(this);
        table_ = table;
        table_->installEventFilter(this);
    }
    moveUnderTable();
    // A window manager puts its frame round the table only after the table is shown; until then
    // the table's frame is its client area, and this window would cover the table's title bar.
    awaitingTableFrame_ = table->frameGeometry() == table->geometry();
}

void frmHand::moveUnderTable() {
    const QRect t = table_->frameGeometry();
    const QScreen* screen = table_->screen() ? table_->screen() : QGuiApplication::primaryScreen();
    const int screenLeft = screen ? screen->geometry().left() : 0;
    const int screenWidth = screen ? screen->geometry().width() : t.width();
    const int frameWidth = frameGeometry().width();
    move(screenLeft + (screenWidth - frameWidth) / 2, t.top() + t.height());
}

int frmHand::pictureAt(QObject* o) const {
    for (int i = 0; i < kPictures; ++i)
        if (pictures_[i] == o) return i;
    return -1;
}

// The pictures' mouse: press starts a drag, moves carry the picture along, release drops it; a
// double click discards while a discard is awaited.
bool frmHand::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_) {
        const bool framed = table_->frameGeometry() != table_->geometry();
        if (awaitingTableFrame_ && framed && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            awaitingTableFrame_ = false;
            moveUnderTable();
        }
        return QWidget::eventFilter(watched, event);
    }
    const int i = pictureAt(watched);
    if (i < 0) return QWidget::eventFilter(watched, event);
    TileImage* p = pictures_[i];
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton || p->isHidden()) return true;
            const QPointF inArea = p->mapTo(area_, e->position());
            dragging_ = i;
            dragFromLeft_ = left_[i];
            dragFromTop_ = top_[i];
            // The grab point against the picture's place in twips, so a click without a move
            // drops the picture where it stood.
            grabX_ = toTwips(inArea.x()) - left_[i];
            grabY_ = toTwips(inArea.y()) - top_[i];
            p->raise();
            return true;
        }
        case QEvent::MouseMove: {
            if (dragging_ != i) return true;
            const QPointF inArea = p->mapTo(area_, static_cast<QMouseEvent*>(event)->position());
            left_[i] = toTwips(inArea.x()) - grabX_;
            top_[i] = toTwips(inArea.y()) - grabY_;
            place(i);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (dragging_ != i || e->button() != Qt::LeftButton) return true;
            dragging_ = -1;
            const QPointF inArea = p->mapTo(area_, e->position());
            if (area_->rect().contains(inArea.toPoint())) {
                fnDropPai(i, toTwips(inArea.x()), toTwips(inArea.y()), grabX_, grabY_);
            } else {  // dropped outside the window: the picture goes back
                left_[i] = dragFromLeft_;
                top_[i] = dragFromTop_;
                place(i);
            }
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton || p->isHidden()) return true;
            if (discardAwaited && discardAwaited()) {
                dragging_ = -1;  // the release that follows drops nothing
                p->hide();
                emit discardRequested(i + 1);
            }
            return true;
        }
        default: return QWidget::eventFilter(watched, event);
    }
}

void frmHand::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key(), event->modifiers());
    event->accept();
}

// Closed by the window manager the hand window would be gone for the rest of the game: refused.
void frmHand::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace zenvale
