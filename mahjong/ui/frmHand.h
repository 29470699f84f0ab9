// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand window "手牌": the human's concealed tiles once more, as 14 loose pictures the player
// drags anywhere in the window to group the hand as on a real table. A drop lands on a grid of
// 70 x 100 twips; "牌の整列" puts every picture back at its home in one row. A double click on a
// picture discards its tile, but only while a discard is awaited; every key goes on to the table.
// The window changes nothing of the game: it reads the hand and passes discards and keys on.
//
// Positions are kept in twips, as the grid is; the pictures stand at the nearest logical pixel.

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "lists.h"

class QAction;
class QMenuBar;

namespace zenvale {

class TileImage;

class frmHand : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictures = 14;
    static constexpr int kGridX = 70;   // twips
    static constexpr int kGridY = 100;  // twips

    explicit frmHand(QWidget* parent = nullptr);

    // The human's concealed tiles (lstHaiPai(1)), read by fnReadPai. Set by the game's owner.
    std::function<HandList()> handSource;
    // Whether the table waits for a discard (its question kind is "打牌"). Set by the game's owner.
    std::function<bool()> discardAwaited;

    // Picture i shows entry i of the hand, or hides when the entry is empty; places stay.
    void fnReadPai();
    // Every picture back at its home.
    void fnHandPaiArray();
    // fnReadPai, then fnHandPaiArray ("牌の整列").
    void fnHandPaiRiPai();

    // The end of a drag of picture i: dropped at (x, y) in twips of the window's tile area, grabbed
    // at (grabX, grabY) inside the picture. The picture moves onto the 70 x 100 grid.
    void fnDropPai(int i, int x, int y, int grabX, int grabY);

    // Puts the window right under `table` (its top at the table's bottom edge), centred across
    // the screen. When the table gets its window-manager frame later, the window moves down once
    // to stay clear of it.
    void placeUnder(QWidget* table);

    // Where picture i stands, in twips of the tile area.
    int pictureLeft(int i) const { return left_[i]; }
    int pictureTop(int i) const { return top_[i]; }
    static int homeLeft(int i);
    static int homeTop(int i);

    TileImage* imgHandPai(int i) const { return pictures_[i]; }
    QWidget* tileArea() const { return area_; }
    QAction* mnuRiPai() const { return mnuRiPai_; }
    QAction* mnuRead() const { return mnuRead_; }

signals:
    // A double click asked to discard the tile at 1-based hand position iIndex.
    void discardRequested(int iIndex);
    // A key pressed in this window, for the table's key handler.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void place(int i);
    int pictureAt(QObject* o) const;
    void moveUnderTable();

    QMenuBar* menuBar_;
    QAction* mnuRiPai_;
    QAction* mnuRead_;
    QWidget* area_;
    std::array<TileImage*, kPictures> pictures_{};
    std::array<int, kPictures> left_{};
    std::array<int, kPictures> top_{};
    // The drag in progress: the picture (-1 none), where it was, the grab point in twips.
    int dragging_ = -1;
    int dragFromLeft_ = 0;
    int dragFromTop_ = 0;
    int grabX_ = 0;
    int grabY_ = 0;
    // The table this window was put under, and whether its frame is still to come.
    QPointer<QWidget> table_;
    bool awaitingTableFrame_ = false;
};

}  // namespace zenvale
