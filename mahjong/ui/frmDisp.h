// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table window: the left panel (dora, hand and honba, riichi sticks, wind compass, tiles
// left), the four seat bands (wind, dealer mark, name, points, riichi stick, discards, hand,
// melds, comment, big caption), the bottom bar with the riichi, kan, yes, no and OK buttons and
// the prompt line, the key letters under the human's hand, the question area with the offered
// tile, the choice pictures and their key digits, the exhaustive-draw banner, and the menu bar.
//
// The window only lays out and shows; what the controls show is copied onto them from the
// game's state by the view, and what the player does leaves as the signals below.

#include <QLabel>
#include <QMainWindow>
#include <array>

#include "shadow_label.h"
#include "tile_image.h"

class QAction;

namespace zenvale {

class LabelButton;
class WindCompass;
class ReachStick;

class frmDisp : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kSeats = 4;

    // The controls of one seat band.
    struct Seat {
        QLabel* lblOya = nullptr;           // "親" or empty
        ShadowLabel* lblHouse = nullptr;    // "東家" ...
        QLabel* lblPlayerName = nullptr;
        QLabel* lblScore = nullptr;
        ReachStick* imgReach = nullptr;
        std::array<TileImage*, 24> imgSutehai{};
        std::array<TileImage*, 15> imgTehai{};  // 1..14
        std::array<TileImage*, 16> imgNaki{};
        QLabel* lblComent = nullptr;        // seats 2..4
        QLabel* imgFace = nullptr;          // seats 2..4, hidden
        ShadowLabel* lblDekaMoji = nullptr;
    };

    explicit frmDisp(QWidget* parent = nullptr);

    Seat& seat(int s) { return seats_[static_cast<std::size_t>(s)]; }
    const Seat& seat(int s) const { return seats_[static_cast<std::size_t>(s)]; }

    // Left panel.
    TileImage* imgDora(int i) const { return imgDora_[static_cast<std::size_t>(i)]; }        // 1..7
    TileImage* imgUraDora(int i) const { return imgUraDora_[static_cast<std::size_t>(i)]; }  // 1..4
    QLabel* lblKyoku() const { return lblKyoku_; }
    QLabel* lblHonba() const { return lblHonba_; }
    QLabel* lblReachCount() const { return lblReachCount_; }
    WindCompass* compass() const { return compass_; }
    QLabel* lblPaiRest() const { return lblPaiRest_; }

    // Bottom bar, key letters, question area, banner.
    LabelButton* lblReachi() const { return lblReachi_; }
    LabelButton* lblKan() const { return lblKan_; }
    LabelButton* lblYes() const { return lblYes_; }
    LabelButton* lblNo() const { return lblNo_; }
    LabelButton* lblOk() const { return lblOk_; }
    ShadowLabel* lblTebanInfo() const { return lblTebanInfo_; }
    QLabel* lblSutePaiSelect(int i) const { return lblSutePaiSelect_[static_cast<std::size_t>(i)]; }  // 1..14
    // Choice picture of column 1..4 and row 0..2; imgTiiSelect(4, 0) also shows the offered tile.
    TileImage* imgTiiSelect(int column, int row) const {
        return imgTiiSelect_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    }
    // The key digit "1".."3" under choice row 0..2, shown while the row offers a combination.
    QLabel* lblChoiceKey(int row) const { return lblChoiceKey_[static_cast<std::size_t>(row)]; }
    ShadowLabel* lblRyuuKyoku() const { return lblRyuuKyoku_; }

    // Menu entries.
    QAction* mnuReturnTitle() const { return mnuReturnTitle_; }
    QAction* mnuExit() const { return mnuExit_; }
    QAction* mnuEnemyOpen() const { return mnuEnemyOpen_; }
    QAction* mnuEnemyFace() const { return mnuEnemyFace_; }
    QAction* mnuSystem() const { return mnuSystem_; }
    QAction* mnuHelpContents() const { return mnuHelpContents_; }
    QAction* mnuHelpTerms() const { return mnuHelpTerms_; }
    QAction* mnuVersion() const { return mnuVersion_; }

    // The client area below the menu bar (701 x 389 logical pixels).
    QWidget* client() const { return client_; }

    // The caption names the opponents: "Zenvale" with the game's own players, "Zenvale（強い）"
    // with the stronger ones.
    void setStrongOpponents(bool strong);
    QString caption() const;

signals:
    // Mouse-down on the human's hand image k = 1..14 (enabled images only).
    void handTileDown(int k, Qt::MouseButton button);
    void reachClicked();
    void kanClicked();
    void yesClicked();
    void noClicked();
    void okClicked();
    // A click (press and release) on a choice picture of row k = 0..2.
    void choiceClicked(int row);
    // A key went down on the table window (Qt key code).
    void keyDown(int key);
    // The window manager asked to close the window.
    void closeRequested();
    // Minimised or restored (the hand window follows).
    void minimisedChanged(bool minimised);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool strongOpponents_ = false;
    void buildMenus();
    void buildLeftPanel();
    void buildSeat(int s);
    void buildBottomBar();
    void buildQuestionArea();

    QWidget* client_ = nullptr;
    std::array<Seat, 5> seats_{};
    std::array<TileImage*, 8> imgDora_{};
    std::array<TileImage*, 5> imgUraDora_{};
    QLabel* lblKyoku_ = nullptr;
    QLabel* lblHonba_ = nullptr;
    ReachStick* imgReachCount_ = nullptr;
    QLabel* lblReachCount_ = nullptr;
    WindCompass* compass_ = nullptr;
    QLabel* lblPaiRest_ = nullptr;
    LabelButton* lblReachi_ = nullptr;
    LabelButton* lblKan_ = nullptr;
    LabelButton* lblYes_ = nullptr;
    LabelButton* lblNo_ = nullptr;
    LabelButton* lblOk_ = nullptr;
    ShadowLabel* lblTebanInfo_ = nullptr;
    std::array<QLabel*, 15> lblSutePaiSelect_{};
    std::array<std::array<TileImage*, 3>, 5> imgTiiSelect_{};
    std::array<QLabel*, 3> lblChoiceKey_{};
    ShadowLabel* lblRyuuKyoku_ = nullptr;
    QAction* mnuReturnTitle_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuEnemyOpen_ = nullptr;
    QAction* mnuEnemyFace_ = nullptr;
    QAction* mnuSystem_ = nullptr;
    QAction* mnuHelpContents_ = nullptr;
    QAction* mnuHelpTerms_ = nullptr;
    QAction* mnuVersion_ = nullptr;
};

}  // namespace zenvale
