// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmMain of Tessaro: the one window of the puzzle. It shows the game's screen on its labels,
// buttons, menus and board, and turns clicks, mouse moves, menu commands and clock ticks into
// calls on the game. It holds no rule of its own.

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "best_scores.h"
#include "game.h"
#include "platform.h"

class QLabel;
class QPushButton;
class QAction;
class QMenu;

namespace tessaro {

class BoardView;

struct WindowServices {
    Clock& clock;
    EventPump& pump;
    Dialogs& dialogs;
    MtRandom& random;
    // The real program lets a QTimer tick the clock once a second; tests tick it by hand.
    bool runTimer = true;
    // The best-scores file; empty for the one in the player's data folder.
    QString bestScoresPath = {};
    // The settings file (the display scale, the language); empty for the player's settings.
    QString settingsPath = {};
    // The screen's free area against which the scale menu marks the scales that do not fit;
    // empty for the one measured at start.
    QSize availableScreen = {};
};

class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(WindowServices services, QWidget* parent = nullptr);

    TessaroGame& game() { return game_; }
    BoardView* boardView() const { return board_; }
    // What a timeout of timGame does; nothing while the clock is stopped.
    void tickClock();
    bool timerActive() const { return timGame_.isActive(); }
    // Copies the game's screen onto the widgets; the board repaints what changed, at once with
    // `paintNow`, else with the next round of the event loop.
    void sync(bool paintNow = false);

    // The best-scores window, with the row of a game just won picked out (-1 for none).
    void showBestScores(int highlighted = -1);
    const BestScoreTable& bestScores() const { return bestScores_; }

signals:
    void versionWindowOpened();
    void bestScoresOpened();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildMenus();
    void buildControls();
    void showVersionWindow();
    void recordWin();
    bool clearBestScores();
    void saveBestScores();
    void buildScaleMenu(QMenu* gameMenu);
    void fitScoreLine();
    void chooseLanguage();
    void showRules();
    void quitProgram();
    template <typename F>
    void act(F&& f);

    WindowServices services_;
    TessaroGame game_;
    BoardView* board_ = nullptr;
    QLabel* lblRestPai_ = nullptr;
    QLabel* lblTime_ = nullptr;
    QLabel* lblOK_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QLabel* lblRensa_ = nullptr;
    QPushButton* cmdPick_ = nullptr;
    QPushButton* cmdMix_ = nullptr;
    QAction* mnuStart_ = nullptr;
    QAction* mnuSelect_ = nullptr;
    QAction* mnuReplay_ = nullptr;
    QTimer timGame_;
    QString bestScoresPath_;
    BestScoreTable bestScores_;
    bool saveFailureReported_ = false;
    bool centred_ = false;
};

}  // namespace tessaro
