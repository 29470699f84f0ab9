// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmVer.h"

#include <QKeyEvent>
#include <QLabel>

#include "frmMain.h"
#include "label_button.h"
#include "look.h"
#include "shadow_label.h"
#include "twips.h"

namespace zenvale {

namespace {
// Window size in the units that twips::px and twips::rect take; every geometry below uses the same
// units.
constexpr int kWidth = 4200;
constexpr int kHeight = 2520;
constexpr int kIconSize = 960;
// Left edge of both text labels, to the right of the icon: the icon ends at 360 + 960 = 1320,
// leaving 240 before the text.
constexpr int kTextLeft = 1560;
}  // namespace

frmVer::frmVer(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("ﾊﾞｰｼﾞｮﾝ情報"));
    look::feltWindow(this, twips::px(kWidth), twips::px(kHeight));

    auto* icon = new QLabel(this);
    icon->setGeometry(twips::rect(360, 360, kIconSize, kIconSize));
    // The picture is asked for at the label's own size and the window's device pixel ratio, so it
    // is drawn for the screen the dialog is on.
    icon->setPixmap(look::picture(QStringLiteral(":/art/zenvale-icon.svg"), icon->size(), devicePixelRatioF()));

    lblTitle_ = new ShadowLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(look::font(14.25, true));
    lblTitle_->setShadowColor(QColor(0, 0, 0));
    lblTitle_->setShadowOffset(QPoint(2, 2));
    // Width 4200 − 1560 − 240 = 2400, which leaves a 240 margin at the right edge; the version
    // label below uses the same width.
    lblTitle_->setGeometry(twips::rect(kTextLeft, 420, kWidth - kTextLeft - 240, 450));
    lblTitle_->setText(frmMain::kProgramTitle);

    lblVersion_ = new ShadowLabel(this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setFont(look::font(10.5));
    lblVersion_->setShadowColor(QColor(0, 64, 0));
    lblVersion_->setShadowOffset(QPoint(1, 1));
    lblVersion_->setGeometry(twips::rect(kTextLeft, 930, kWidth - kTextLeft - 240, 330));
    lblVersion_->setText(frmMain::kVersion);

    lblOk_ = new LabelButton(QStringLiteral("OK"), this, LabelButton::Look::raised);
    lblOk_->setObjectName(QStringLiteral("lblOk"));
    lblOk_->setFont(look::font(10.5));
    // x = (4200 − 1080) / 2 = 1560, which centres the 1080-wide OK horizontally.
    lblOk_->setGeometry(twips::rect((kWidth - 1080) / 2, 1740, 1080, 390));
    connect(lblOk_, &LabelButton::clicked, this, &QDialog::accept);
}

void frmVer::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // Escape accepts as well, so exec() returns Accepted whichever of the three closes it;
        // other keys go to QDialog's own handling.
        case Qt::Key_Escape: accept(); return;
        default: QDialog::keyPressEvent(event);
    }
}

void frmVer::showEvent(QShowEvent* event) {
    // Centred on every show, before the base class shows it.
    look::centreOnScreen(this);
    QDialog::showEvent(event);
}

}  // namespace zenvale
