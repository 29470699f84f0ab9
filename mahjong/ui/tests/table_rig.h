// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real Zenvale windows on a fake clock, for window tests, the soak and the benchmark: the
// title window, the game controller with the table, standings, score and hand windows, a pump
// that lets timed pauses pass at once, and a generator chosen by the test. The player acts with
// clicks and keys on the real widgets; `onWait` is called whenever the engine waits inside a
// question (a test answers there, as a player would while the question shows).

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "fake_qt_pump.h"
#include "frmDisp.h"
#include "frmHand.h"
#include "frmInfo.h"
#include "frmMain.h"
#include "frmScore.h"
#include "game_controller.h"
#include "input.h"
#include "table.h"
#include "label_button.h"
#include "table_widgets.h"

namespace zenvale::testing {

struct TableRig {
    QTemporaryDir logs;  // the game records written by the games of the test
    FakeClock clock{10 * 3600.0};
    FakeClockQtPump pump{clock};
    std::unique_ptr<Random> random;
    frmMain title;
    std::unique_ptr<GameController> game;
    // What the player does while the engine waits in a question; by default nothing.
    std::function<void()> onWait;
    // Questions asked by the confirmation boxes, answered by `confirmAnswer`.
    QStringList confirmations;
    bool confirmAnswer = true;
    int helpOpened = 0;
    QString lastHelpFile;
    int versionOpened = 0;

    explicit TableRig(std::unique_ptr<Random> r = std::make_unique<MtRandom>(1234u)) : random(std::move(r)) {
        game = std::make_unique<GameController>(title, GameController::Services{clock, pump, *random});
        game->askConfirm = [this](const QString& message, const QString&) {
            confirmations << message;
            return confirmAnswer;
        };
        game->showHelp = [this](QWidget*, const QString& file) {
            ++helpOpened;
            lastHelpFile = file;
        };
        game->showVersion = [this](QWidget*) { ++versionOpened; };
        pump.beforeWait = [this] {
            if (onWait) onWait();
        };
        title.programStart(QStringLiteral("/opt/zenvale"));
        game->programStart();
        game->setLogFolder(logs.filePath(QStringLiteral("logs")));  // never the user's own folder
    }

    Table& t() { return game->table(); }
    GameState& st() { return game->table().st; }
    Screen& screen() { return game->table().screen; }
    frmDisp& disp() { return game->tableWindow(); }
    frmInfo& info() { return game->infoWindow(); }
    frmScore& score() { return game->scoreWindow(); }
    frmHand& hand() { return game->handWindow(); }

    // ---- What the player does ----
    void clickStart() { QTest::mouseClick(title.cmdInitialize(), Qt::LeftButton); }
    void mouseDownOnTile(int k, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(disp().seat(1).imgTehai[static_cast<std::size_t>(k)], b, {}, QPoint(5, 10));
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4)); }
    void clickYes() { click(disp().lblYes()); }
    void clickNo() { click(disp().lblNo()); }
    void clickOk() { click(disp().lblOk()); }
    void clickReach() { click(disp().lblReachi()); }
    void clickKan() { click(disp().lblKan()); }
    void clickChoice(int row, int column = 1) { click(disp().imgTiiSelect(column, row)); }
    void clickInfoOk() { QTest::mouseClick(info().cmdOk(), Qt::LeftButton); }
    void clickScoreOk() { click(score().lblOk()); }
    void key(Qt::Key k) { QTest::keyClick(&disp(), k); }
    void menu(QAction* a) { a->trigger(); }
    // Answers what the game waits for with Enter: a discard or the OK on the table, the score
    // window, the standings. False when it waits for nothing a player can do.
    bool pressEnterAtWait() {
        if (discardAwaited() || shows(disp().lblOk()))
            key(Qt::Key_Return);
        else if (shows(&score()))
            QTest::keyClick(&score(), Qt::Key_Return);
        else if (shows(info().cmdOk()))
            QTest::keyClick(&info(), Qt::Key_Return);
        else
            return false;
        return true;
    }

    // ---- What the windows show ----
    Question question() { return screen().table.question; }
    QString prompt() { return disp().lblTebanInfo()->text(); }
    bool discardAwaited() { return question() == Question::discard && disp().seat(1).imgTehai[1]->isEnabled(); }
    bool shows(QWidget* w) { return w->isVisible(); }
    // The tile shown by hand image k of a seat (empty code when hidden or face down).
    TileCode handTile(int seat, int k) {
        TileImage* img = disp().seat(seat).imgTehai[static_cast<std::size_t>(k)];
        return img->isVisible() && img->picture().face == Face::upright ? img->picture().code : TileCode();
    }
};

}  // namespace zenvale::testing
