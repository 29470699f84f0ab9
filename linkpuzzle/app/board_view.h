// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawn part of Tessaro's window: the green ground with the phrase behind the tiles, the 264
// cell pictures, the hover and selection frames, the red link lines, the time bar and the
// countdown digits. It reports clicks and mouse moves per cell; while the cover (lblOver) is
// shown, the cells under it get neither. It repaints only what changed: a clock tick redraws the
// time bar, not the 144 tiles.

#include <QWidget>

#include "screen.h"
#include "tile_pictures.h"

namespace tessaro {

class BoardView final : public QWidget {
    Q_OBJECT
public:
    BoardView(const Screen& screen, QWidget* parent = nullptr);

    // Schedules a repaint of the parts whose look changed since the last call (all of the board
    // the first time); with `now`, repaints them before returning.
    void refresh(bool now = false);

    // The main window turns dark green while the version window is open.
    void setDarkBackground(bool dark);
    bool darkBackground() const { return dark_; }

    // The cell whose picture is at `pos` (logical pixels), the lower row winning where two
    // pictures overlap; -1 off the board or under the cover while it is shown.
    int cellAt(QPointF pos) const;

signals:
    void cellClicked(int cell);
    void cellHovered(int cell);
    // The pointer left the board: out of the view, or onto a part of it that is no cell.
    void boardLeft();
    void firstPainted();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QRegion changedRegion() const;
    void paintCells(QPainter& p, const QRect& dirty);
    void paintFrames(QPainter& p);
    static void paintHatch(QPainter& p, const QRectF& r);
    void paintLines(QPainter& p);

    const Screen& screen_;
    Screen shown_;  // the screen as the last refresh() found it
    bool shownOnce_ = false;
    TilePictures pictures_;
    bool dark_ = false;
    int pressedCell_ = -1;
    int lastClickedCell_ = -1;
    bool painted_ = false;
};

}  // namespace tessaro
