// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared look of Zenvale's windows: green felt, white text, IPAPGothic. Sizes are logical
// pixels; Qt's high-DPI scaling does the rest.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace zenvale::look {

inline const QColor kFelt{0, 128, 0};
inline const QColor kText{255, 255, 255};
inline const QColor kSubtitle{255, 255, 0};
// Table window.
inline const QColor kPanel{0, 64, 0};            // left panel; shadows of captions
inline const QColor kLine{0, 192, 0};            // lines between panel and seat bands
inline const QColor kCompass{255, 128, 0};       // wind compass bars
inline const QColor kCompassShadow{128, 64, 64};
inline const QColor kTurn{255, 255, 0};          // the compass letter of the seat whose turn it is
inline const QColor kName{255, 255, 192};        // player names
inline const QColor kRed{255, 0, 0};             // dealer mark, big captions, banner
inline const QColor kButtonFace{212, 208, 200};  // button labels of the bottom bar
inline const QColor kButtonText{0, 0, 0};

// The Japanese face at a point size, measured as on a 96-dpi screen so text keeps its place
// in the twip geometry whatever the font DPI of the display.
QFont font(double points, bool bold = false, bool italic = false);

// A label of a window: its control name, place, face size and alignment.
QLabel* label(QWidget* parent, const QString& name, QRect geometry, double points, Qt::Alignment align,
              bool bold = false);

// Zenvale's icon, which every window of the program carries.
QIcon programIcon();

// Green background, white text, fixed size, the program's icon.
void feltWindow(QWidget* w, int width, int height);
void centreOnScreen(QWidget* w);
// Brings a top-level window to the front (where the window system lets a program do so).
void bringToFront(QWidget* w);

// Renders an SVG resource at `logicalSize` for the widget's device pixel ratio.
QPixmap picture(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

}  // namespace zenvale::look
