// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_look.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace tessaro::look {

void makeGreenDialog(QDialog* dialog, QSize size) {
    // CustomizeWindowHint with only the title and close hints leaves a title bar whose only button
    // is close.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(size);
    dialog->setWindowIcon(windowIcon());
    // Without autoFillBackground the palette's Window colour would not be painted behind the
    // children.
    dialog->setAutoFillBackground(true);
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    dialog->setPalette(pal);
}

QLabel* textLine(QWidget* parent, const QString& text, QRect geometry, int pixelSize, bool bold, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    // A transparent label background lets the dialog's green show through the text.
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setGeometry(geometry);
    label->setAlignment(align);
    return label;
}

QIcon windowIcon() {
    // The static local is built on the first call and shared by every later one.
    static const QIcon icon(QStringLiteral(":/art/tessaro-icon.svg"));
    return icon;
}

QPixmap programIcon(int logicalSize, qreal devicePixelRatio) {
    // Rounded to whole device pixels: 48 logical pixels at ratio 1.5 gives 72.
    const int device = static_cast<int>(logicalSize * devicePixelRatio + 0.5);
    QPixmap pix(device, device);
    // The pixmap is filled transparent before painting so that only the icon's own pixels are set.
    pix.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/art/tessaro-icon.svg"));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, device, device));
    p.end();
    // Marking the ratio makes the 72-pixel pixmap lay out as 48 logical pixels, drawn sharp on the
    // screen.
    pix.setDevicePixelRatio(devicePixelRatio);
    return pix;
}

}  // namespace tessaro::look
