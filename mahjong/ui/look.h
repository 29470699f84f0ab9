#pragma once
// The shared look of Zenvale's windows: green felt, white text, IPAPGothic. Sizes are logical
// pixels; Qt's high-DPI scaling does the rest.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QWidget;

namespace zenvale::look {

inline const QColor kFelt{0, 128, 0};
inline const QColor kText{255, 255, 255};
inline const QColor kSubtitle{255, 255, 0};

// The Japanese face at a point size, measured as on a 96-dpi screen so text keeps its place
// in the twip geometry whatever the font DPI of the display.
QFont font(double points, bool bold = false);

// Green background, white text, fixed size, centred on the screen.
void feltWindow(QWidget* w, int width, int height);
void centreOnScreen(QWidget* w);

// Renders an SVG resource at `logicalSize` for the widget's device pixel ratio.
QPixmap picture(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

}  // namespace zenvale::look
