// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look Tessaro's small windows share with the version window: a green ground, white text in
// the Gothic face, and the program's icon drawn sharp at the screen's pixel ratio.

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace tessaro::look {

// A fixed dialog frame of `size` logical pixels, with the green ground and the program's icon.
void makeGreenDialog(QDialog* dialog, QSize size);

// A white text line on the green ground.
QLabel* textLine(QWidget* parent, const QString& text, QRect geometry, int pixelSize, bool bold,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// The program's icon, `logicalSize` pixels square.
QPixmap programIcon(int logicalSize, qreal devicePixelRatio);
// The program's icon for window frames, which every window of the program carries.
QIcon windowIcon();

}  // namespace tessaro::look
