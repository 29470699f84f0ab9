// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zenvale's game on its windows: the one Table (state, screen model, engine context), the table,
// standings, score and hand windows, and the wiring between them and the title window. It turns
// "スタート(&S)" into a fresh game, the menus into their commands (return to the title, quit,
// help, version) and every click and key into the engine's inputs.
//
// Engine entry and re-entry: the engine runs inside Qt handlers and, while it waits for an answer,
// pumps events, so handlers run in the middle of it. The inputs of input.h are safe there (each
// does nothing unless its control is live). A new game is not: one asked for while an abandoned
// game is still unwinding starts as soon as the engine has left the stack.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "game_log_writer.h"
#include "platform.h"
#include "table.h"

class QWidget;

namespace zenvale {

class frmMain;
class frmDisp;
class frmInfo;
class frmScore;
class frmHand;
class TableView;

class GameController : public QObject {
    Q_OBJECT
public:
    struct Services {
        Clock& clock;
        EventPump& pump;
        Random& random;
    };

    GameController(frmMain& title, Services services);
    ~GameController() override;

    // Program start, after the title window's own start: the tile table, winds and the player's
    // default name (the generator is seeded from the clock), and the game records (牌譜) kept in
    // logs/ beside the personal record.
    void programStart();
    // Where the records of the games go from now on (a test's folder).
    void setLogFolder(const QString& folder);
    const records::GameLogWriter* logWriter() const { return logWriter_.get(); }
    // "スタート(&S)": a new game, or as soon as the engine has unwound.
    void startGame();

    Table& table() { return *table_; }
    frmMain& titleWindow() { return title_; }
    frmDisp& tableWindow() { return *disp_; }
    frmInfo& infoWindow() { return *info_; }
    frmScore& scoreWindow() { return *score_; }
    frmHand& handWindow() { return *hand_; }
    // True while the engine is on the call stack (a handler entered it and it has not returned).
    bool engineRunning() const { return depth_ > 0; }

    // The key handler of the table window (also fed by the hand window): Home, Enter, the
    // combination keys 1..3, N, Y, R, Z, A..N in this order.
    void keyDown(int key);

    // Hooks, replaced in tests: the OK/Cancel question, the help viewer, the version window.
    std::function<bool(const QString& message, const QString& title)> askConfirm;
    std::function<void(QWidget* owner, const QString& helpFile)> showHelp;
    std::function<void(QWidget* owner)> showVersion;
    // The opponents chosen in the settings menu (true: the stronger players), read at every
    // start of a half-game; by default the game's own players.
    std::function<bool()> strongOpponents = [] { return false; };
    // A game record could not be written (said once per game; the game plays on).
    std::function<void(const QString& message)> reportLogFailure;

signals:
    // The program is ending (after quit from the table menu or the window manager's close).
    void programEnding();

private:
    // Runs `enter` as one entry into the engine; a game start asked for meanwhile runs after it.
    template <typename F>
    void enter(F&& enter);
    void syncOtherWindows(Region region);
    void connectTableWindow();
    void connectOtherWindows();
    void returnToTitle();
    void quitFromMenu();
    void closeFromWindowManager();
    void openHelp(const char* file);
    void tableMinimised(bool minimised);

    frmMain& title_;
    Services services_;
    std::unique_ptr<frmDisp> disp_;
    std::unique_ptr<frmInfo> info_;
    std::unique_ptr<frmScore> score_;
    std::unique_ptr<frmHand> hand_;
    std::unique_ptr<TableView> view_;
    std::unique_ptr<Table> table_;
    std::unique_ptr<records::GameLogWriter> logWriter_;
    int depth_ = 0;
    bool startPending_ = false;
    bool ending_ = false;
    bool handPlaced_ = false;  // the hand window has been put under the table once
};

}  // namespace zenvale
