// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image view for one tile picture, stretched to the view's size and drawn from the tile
// picture cache at the screen's pixel ratio. A mouse-down says which button went down; a click
// (left press and release on the view) and a double-click say so too. A disabled view (QWidget::setEnabled) takes no clicks and looks the
// same. The empty picture shows nothing, but the view still takes clicks.

#include <QWidget>

#include "click_tracker.h"
#include "tile_pictures.h"

namespace zenvale {

class TileImage : public QWidget {
    Q_OBJECT
public:
    explicit TileImage(QWidget* parent = nullptr);

    const TilePicture& picture() const { return picture_; }
    void setPicture(const TilePicture& picture);
    // The upright face of a tile; the empty code shows nothing.
    void setTile(TileCode code) { setPicture(code.isTile() ? uprightPicture(code) : TilePicture()); }
    void clear() { setPicture(TilePicture()); }

signals:
    void mouseDown(Qt::MouseButton button);
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TilePicture picture_;
    ClickTracker clicks_;
};

}  // namespace zenvale
