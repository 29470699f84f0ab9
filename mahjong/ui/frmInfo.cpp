// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmInfo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "engine_texts.h"
#include "look.h"
#include "name_width.h"
#include "twips.h"

namespace zenvale {

namespace {

using look::label;

// The window and its rows, in twips.
constexpr int kWidth = 4800;
constexpr int kHeight = 3900;
constexpr int kTitleTop = 240;
// Row j's top: 900, 1350, 1800 and 2250 twips for rows 1 to 4, so row 4 ends at 2640, clear of the
// message line at 2820.
constexpr int rowTop(int j) { return 900 + 450 * (j - 1); }  // rows 1..4
constexpr int kRowHeight = 390;
constexpr int kMessageTop = 2820;
constexpr int kOkTop = 3240;

// Names and scores come from std::string as UTF-8 and are shown as they are, without the shownText
// treatment the fixed captions get.
QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmInfo::frmInfo(QWidget* parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("得点表"));
    look::feltWindow(this, twips::px(kWidth), twips::px(kHeight));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    lblBa_ = label(this, "lblBa", twips::rect(480, kTitleTop, 1020, 450), 14.25, left, true);
    lblKyoku_ = label(this, "lblKyoku", twips::rect(1500, kTitleTop, 960, 450), 14.25, left, true);
    lblHonba_ = label(this, "lblHonba", twips::rect(2460, kTitleTop, 1920, 450), 14.25, left, true);

    // Slot 0 of each row array stays unused, so j matches the board's rows 1..4.
    for (int j = 1; j <= 4; ++j) {
        lblOya_[j] = label(this, QStringLiteral("lblOya%1").arg(j), twips::rect(360, rowTop(j), 480, kRowHeight), 12,
                           centre);
        lblName_[j] = label(this, QStringLiteral("lblName%1").arg(j), twips::rect(900, rowTop(j), 1620, kRowHeight),
                            12, left);
        lblScore_[j] = label(this, QStringLiteral("lblScore%1").arg(j), twips::rect(2520, rowTop(j), 1020, kRowHeight),
                             12, right);
        lblPlusMinus_[j] = label(this, QStringLiteral("lblPlusMinus%1").arg(j),
                                 twips::rect(3600, rowTop(j), 900, kRowHeight), 12, right, true);
        QPalette pal = lblPlusMinus_[j]->palette();
        pal.setColor(QPalette::WindowText, look::kRed);
        lblPlusMinus_[j]->setPalette(pal);
    }

    // The message line spans the window less 240 twips on each side.
    lblMessage_ = label(this, "lblMessage", twips::rect(240, kMessageTop, kWidth - 480, 330), 10.5, centre);
    cmdOk_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setFont(look::font(10.5));
    // Centred: (4800 − 1200) / 2 = 1800 twips from the left.
    cmdOk_->setGeometry(twips::rect((kWidth - 1200) / 2, kOkTop, 1200, 420));
    cmdOk_->setDefault(true);
    // Hidden until sync shows it, since the board alone says when OK is to be pressed.
    cmdOk_->hide();
    connect(cmdOk_, &QPushButton::clicked, this, &frmInfo::okClicked);
}

void frmInfo::sync(const InfoBoard& info) {
    lblBa_->setText(shownText(info.lblBa));
    lblKyoku_->setText(shownText(info.lblKyoku));
    lblHonba_->setText(shownText(info.lblHonba));
    for (int j = 1; j <= 4; ++j) {
        const InfoRow& row = info.shown[j];
        lblOya_[j]->setText(shownText(row.lblOya));
        // The name is fitted to its 1620-twip column, where the other cells take their text as it
        // is.
        setFittedText(lblName_[j], text(row.lblName));
        lblScore_[j]->setText(text(row.lblScore));
        lblPlusMinus_[j]->setText(text(row.lblPlusMinus));
    }
    lblMessage_->setText(shownText(info.lblMessage));
    // keyPressEvent reads this same visibility, so Enter works only while the board wants the OK.
    cmdOk_->setVisible(info.bOkShown);
}

void frmInfo::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter emits the same signal a click does; with the OK hidden it falls through and is
    // swallowed like every other key.
    if (enter && !cmdOk_->isHidden()) {
        emit okClicked();
        return;
    }
    // Accepted, so no key reaches the parent window while this one has the focus.
    event->accept();
}

// Closed by the window manager, the game would wait on a window nobody sees: refused, the OK is the
// way on.
void frmInfo::closeEvent(QCloseEvent* event) { event->ignore(); }

void frmInfo::showEvent(QShowEvent* event) {
    // Centred on every show, before the base class handles the event.
    look::centreOnScreen(this);
    QWidget::showEvent(event);
}

}  // namespace zenvale
