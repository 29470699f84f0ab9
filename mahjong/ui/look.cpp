// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

#include <cmath>

namespace zenvale::look {

QFont font(double points, bool bold, bool italic) {
    QFont f(QStringLiteral("IPAPGothic"));
    // Points become pixels at 96 dpi: 9 pt gives 12 px, 10.5 pt gives 14 px, and 11.25 pt gives 15
    // px.
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QLabel* label(QWidget* parent, const QString& name, QRect geometry, double points, Qt::Alignment align,
              bool bold) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font(points, bold));
    l->setAlignment(align);
    l->setGeometry(geometry);
    return l;
}

QIcon programIcon() {
    // The icon is loaded once and shared by every call.
    static const QIcon icon(QStringLiteral(":/art/zenvale-icon.svg"));
    return icon;
}

void feltWindow(QWidget* w, int width, int height) {
    w->setWindowIcon(programIcon());
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kFelt);
    pal.setColor(QPalette::WindowText, kText);
    w->setPalette(pal);
    // The window fills its background itself so that the felt colour of its palette is painted.
    w->setAutoFillBackground(true);
    w->setFixedSize(width, height);
}

void centreOnScreen(QWidget* w) {
    // Without a screen of its own the window goes on the primary screen; with no screen at all it
    // is not moved.
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    w->move(area.left() + (area.width() - w->width()) / 2, area.top() + (area.height() - w->height()) / 2);
}

void bringToFront(QWidget* w) {
    // The offscreen platform of the tests keeps no stacking order.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    w->raise();
    w->activateWindow();
}

QPixmap picture(const QString& resource, QSize logicalSize, qreal devicePixelRatio) {
    // The pixmap has the physical size: 40×60 logical at ratio 2 gives 80×120 pixels. It starts
    // transparent, so an unreadable resource yields a clear picture.
    QPixmap pm(logicalSize * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter p(&pm);
        // The painter follows the pixmap's device pixel ratio, so the picture is drawn into the
        // logical rectangle.
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    }
    return pm;
}

}  // namespace zenvale::look
