// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmVer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "dialog_look.h"
#include "geometry.h"

namespace tessaro {

using look::textLine;

// geo::rect turns twips into logical pixels at 15 twips a pixel, so the fixed 4035 by 2685 twip
// client area becomes 269 by 179 pixels.
frmVer::frmVer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVersion"));
    setWindowTitle(tr("Tessaro の ﾊﾞｰｼﾞｮﾝ情報"));
    look::makeGreenDialog(this, geo::rect(0, 0, 4035, 2685).size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setGeometry(geo::rect(240, 240, 480, 480));
    // The label is 480 twips, which is 32 pixels wide, and the icon is drawn at that width with
    // the dialog's device pixel ratio, so it stays sharp on scaled screens.
    icon->setPixmap(look::programIcon(icon->width(), devicePixelRatioF()));

    textLine(this, QStringLiteral("Tessaro  version 1.50"), geo::rect(960, 240, 2900, 330), 16, true)
        ->setObjectName(QStringLiteral("lblVersion"));
    textLine(this, QStringLiteral("Windows 2000/NT/98/95"), geo::rect(960, 600, 2900, 300), 12, false)
        ->setObjectName(QStringLiteral("lblSystem"));
    textLine(this, tr("制作: Tessaro 開発チーム"), geo::rect(240, 1080, 3600, 300), 12, false)
        ->setObjectName(QStringLiteral("lblCredits"));
    textLine(this, tr("連絡先: 同梱の README をご覧下さい"), geo::rect(240, 1410, 3600, 300), 12, false)
        ->setObjectName(QStringLiteral("lblContact"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(geo::rect(1470, 1980, 1095, 375));
    // As the default button, OK is pressed by Enter and closes the dialog through accept.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmVer::showEvent(QShowEvent* e) {
    // On every show, the window is centred on the screen it is on, or on the primary screen when
    // it has none; with neither, the position is left as it is.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

}  // namespace tessaro
