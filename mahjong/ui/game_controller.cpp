// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_controller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "engine_texts.h"
#include "frmDisp.h"
#include "frmHand.h"
#include "frmInfo.h"
#include "frmMain.h"
#include "frmScore.h"
#include "frmVer.h"
#include "game_start.h"
#include "help_viewer.h"
#include "input.h"
#include "look.h"
#include "qt_platform.h"
#include "record_store.h"
#include "table_view.h"
#include "translations.h"

namespace zenvale {

namespace {

// The hand window's caption: the engine's own in Japanese; otherwise made again from its
// translated parts (hand, honba, the human's seat wind), as the engine joins them.
QString handCaption(const Screen& sc) {
    // seats[1] is the human's seat here, as elsewhere in this file; the spacing copies the way the
    // engine joins the parts.
    if (uiLanguage() == Language::Japanese) return QString::fromStdString(sc.handCaption);
    return shownText(sc.table.lblKyoku) + QStringLiteral(" ") + shownText(sc.table.lblHonba) +
           QStringLiteral("   ") + shownText(sc.seats[1].lblHouse);
}

}  // namespace

GameController::GameController(frmMain& title, Services services) : title_(title), services_(services) {
    disp_ = std::make_unique<frmDisp>();
    info_ = std::make_unique<frmInfo>();
    score_ = std::make_unique<frmScore>();
    hand_ = std::make_unique<frmHand>();
    // disp_ must exist first because the view keeps a reference to it; the view in turn must exist
    // before table_, which is built on it.
    view_ = std::make_unique<TableView>(*disp_, services_.pump);
    // Every region the engine refreshes outside the table window reaches syncOtherWindows through
    // this callback.
    view_->otherWindows = [this](Region r) { syncOtherWindows(r); };
    table_ = std::make_unique<Table>(*view_, services_.random, services_.clock);

    askConfirm = [this](const QString& message, const QString& caption) {
        // The question is owned by the table window while it is visible, otherwise by the title
        // window, so it appears over whichever one the player sees.
        QWidget* owner = disp_->isVisible() ? static_cast<QWidget*>(disp_.get()) : &title_;
        return confirm(owner, message, caption);
    };
    showHelp = [](QWidget* owner, const QString& helpFile) { fnShowHelp(owner, helpFile); };
    showVersion = [](QWidget* owner) {
        frmVer version(owner);
        // exec() runs the dialog's own event loop and blocks until it is accepted.
        version.exec();
    };
    reportLogFailure = [this](const QString& message) {
        QWidget* owner = disp_->isVisible() ? static_cast<QWidget*>(disp_.get()) : &title_;
        QMessageBox::warning(owner, frmMain::kProgramTitle, message);
    };

    connect(title_.cmdInitialize(), &QPushButton::clicked, this, &GameController::startGame);
    connectTableWindow();
    connectOtherWindows();
}

GameController::~GameController() = default;

void GameController::programStart() {
    // The ini is loaded into the table before the log writer exists, so only the writer's setup
    // below depends on the title window's app path.
    fnLoadIni(*table_);
    setLogFolder(records::gameLogFolder(title_.sAppPath()));
}

void GameController::setLogFolder(const QString& folder) {
    const std::string program = (frmMain::kProgramTitle + QLatin1Char(' ') + frmMain::kVersion).toStdString();
    // encodeName gives the folder in the file system's 8-bit encoding; replacing logWriter_
    // destroys any earlier writer, which is why table_->recorder is reset below.
    logWriter_ = std::make_unique<records::GameLogWriter>(QFile::encodeName(folder).toStdString(), program);
    logWriter_->onWriteFailed = [this](const std::string& path, const std::string& reason) {
        const QString message = tr("牌譜を保存できませんでした。\n%1\n%2")
                                    .arg(QDir::toNativeSeparators(QFile::decodeName(path.c_str())),
                                         QString::fromStdString(reason));
        // With the hook empty (as a test may leave it), the message is dropped.
        if (!reportLogFailure) return;
        if (ending_) {
            reportLogFailure(message);  // the program is ending: now, before it is gone
            return;
        }
        // Shown once the engine's step that wrote the file has returned to the event loop.
        QTimer::singleShot(0, this, [this, message] {
            if (reportLogFailure) reportLogFailure(message);
        });
    };
    // The table only borrows the writer; logWriter_ keeps ownership.
    table_->recorder = logWriter_.get();
}

template <typename F>
void GameController::enter(F&& enterEngine) {
    // depth_ counts nested entries: a handler running while the engine pumps events enters again,
    // raising it to 2 or more.
    ++depth_;
    enterEngine();
    --depth_;
    // A start asked for while an abandoned game was unwinding runs once nothing of it is left.
    if (depth_ == 0 && startPending_ && !ending_) {
        startPending_ = false;
        startGame();
    }
}

void GameController::startGame() {
    // Once the program is ending no game starts, whether asked now or pending.
    if (ending_) return;
    if (depth_ > 0) {
        // The start is remembered and enter() runs it when the depth falls back to 0.
        startPending_ = true;
        return;
    }
    // A fresh game: whatever the last one left on the table goes.
    Table& t = *table_;
    // Window flags go back to their defaults so no window of the last game stays flagged.
    t.screen.windows = WindowFlags();
    const bool strong = strongOpponents();
    // Seats 2 to 4 are the computer players; seat 1, the human's, keeps its strength. The choice
    // is read anew at every start.
    for (int s = 2; s <= 4; ++s) t.st.strength[s] = strong ? Strength::strong : Strength::standard;
    disp_->setStrongOpponents(strong);
    // The record notes each computer seat's strength (the human's seat stays empty).
    const std::string name = strong ? "strong" : "standard";
    // Five slots: the first two are empty and the last three go with seats 2 to 4 above.
    if (logWriter_) logWriter_->setStrength({"", "", name, name, name});
    enter([&] { cmdInitialize_Click(t); });
}

void GameController::connectTableWindow() {
    frmDisp& w = *disp_;
    Table& t = *table_;
    connect(&w, &frmDisp::handTileDown, this, [this, &t](int k, Qt::MouseButton button) {
        // A left click discards tile k; a right click declares reach, but only while the reach
        // control is live.
        if (button == Qt::LeftButton)
            enter([&] { fnSuteClick(t, k); });
        else if (button == Qt::RightButton && t.screen.controls.reach)
            enter([&] { fnReachClick(t); });
    });
    connect(&w, &frmDisp::reachClicked, this, [this, &t] {
        if (t.screen.controls.reach) enter([&] { fnReachClick(t); });
    });
    connect(&w, &frmDisp::kanClicked, this, [this, &t] {
        if (t.screen.controls.kan) enter([&] { fnKanClick(t); });
    });
    // The buttons act only while shown (the keys Y and N always set the answer).
    connect(&w, &frmDisp::yesClicked, this, [&t] {
        // Yes and No only set the answer, so they do not go through enter().
        if (t.screen.controls.yesNo) answerYes(t);
    });
    connect(&w, &frmDisp::noClicked, this, [&t] {
        if (t.screen.controls.yesNo) answerNo(t);
    });
    // Choices are passed on with no control check and without entering the engine.
    connect(&w, &frmDisp::choiceClicked, this, [&t](int row) { answerChoice(t, row); });
    connect(&w, &frmDisp::okClicked, this, [this, &t] {
        if (t.screen.controls.ok) enter([&] { fnOkClick(t); });
    });
    connect(&w, &frmDisp::keyDown, this, &GameController::keyDown);
    connect(&w, &frmDisp::closeRequested, this, &GameController::closeFromWindowManager);
    connect(&w, &frmDisp::minimisedChanged, this, &GameController::tableMinimised);

    connect(w.mnuReturnTitle(), &QAction::triggered, this, &GameController::returnToTitle);
    connect(w.mnuExit(), &QAction::triggered, this, &GameController::quitFromMenu);
    connect(w.mnuHelpContents(), &QAction::triggered, this, [this] { openHelp("zenvale.hlp"); });
    connect(w.mnuHelpTerms(), &QAction::triggered, this, [this] { openHelp("vaku.hlp"); });
    connect(w.mnuVersion(), &QAction::triggered, this, [this] { showVersion(disp_.get()); });
}

void GameController::connectOtherWindows() {
    Table& t = *table_;
    connect(info_.get(), &frmInfo::okClicked, this, [this, &t] {
        // The info OK counts only while the window is flagged shown and its OK button is shown.
        if (t.screen.windows.frmInfo && t.screen.info.bOkShown) enter([&] { fnInfoOkClick(t); });
    });
    connect(score_.get(), &frmScore::okClicked, this, [this, &t] {
        if (t.screen.windows.frmScore) enter([&] { fnScoreOkClick(t); });
    });
    // The hand window pulls the human's tiles (seat 1) each time it needs them, not a copy held
    // here.
    hand_->handSource = [&t] { return t.st.lstHaiPai[1]; };
    hand_->discardAwaited = [&t] { return t.screen.table.question == Question::discard; };
    connect(hand_.get(), &frmHand::discardRequested, this, [this, &t](int k) {
        if (t.screen.table.question == Question::discard) enter([&] { fnSuteClick(t, k); });
    });
    connect(hand_.get(), &frmHand::keyPressed, this, [this](int key, Qt::KeyboardModifiers mods) {
        // Keys with Alt, Ctrl or Meta are dropped, so shortcuts typed in the hand window never
        // discard or answer.
        if (!(mods & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) keyDown(key);
    });
}

void GameController::keyDown(int key) {
    Table& t = *table_;
    const Screen& sc = t.screen;
    if (key == Qt::Key_Home) {
        // Minimising the table emits minimisedChanged, and tableMinimised then hides the hand
        // window.
        disp_->showMinimized();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // When the score sheet is up, it is given focus before Enter goes to the engine.
        if (sc.windows.frmScore && score_->isVisible()) {
            score_->activateWindow();
            score_->setFocus();
        }
        enter([&] { pressEnter(t); });
        return;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_3) {
        // Key_1..Key_3 become the rows 0..2.
        chooseCombinationByKey(t, key - Qt::Key_1);
        return;
    }
    // N is also inside the A..N range below, so it answers No and, while the hand tiles are live,
    // discards tile 14 as well; Y, R and Z lie outside that range.
    if (key == Qt::Key_N) answerNo(t);
    if (key == Qt::Key_Y) answerYes(t);
    if (key == Qt::Key_R && sc.controls.reach) {
        enter([&] { fnReachClick(t); });
        return;
    }
    if (key == Qt::Key_Z && sc.controls.kan) {
        enter([&] { fnKanClick(t); });
        return;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_N && sc.controls.handTiles) {
        // Key_A gives k = 1 and Key_N gives k = 14.
        const int k = key - Qt::Key_A + 1;
        enter([&] { fnSuteClick(t, k); });
    }
}

void GameController::syncOtherWindows(Region region) {
    Table& t = *table_;
    const Screen& sc = t.screen;
    switch (region) {
        case Region::windows: {
            const WindowFlags& f = sc.windows;
            title_.setVisible(f.frmMain);
            info_->setVisible(f.frmInfo);
            score_->setVisible(f.frmScore);
            // The hand window stays away while the table is minimised.
            const bool tableMinimised = disp_->windowState() & Qt::WindowMinimized;
            // minimised is read from the window state, so a table minimised by the window manager
            // also keeps the hand window hidden.
            hand_->setVisible(f.frmHand && !tableMinimised);
            // It sits under the table when both first show; the player may move it from then on.
            if (f.frmHand && !tableMinimised && !handPlaced_ && disp_->isVisible()) {
                hand_->placeUnder(disp_.get());
                handPlaced_ = true;
            }
            // Raised in the order title, info, score, so when several are flagged the score window
            // ends up on top.
            if (f.frmMain) look::bringToFront(&title_);
            if (f.frmInfo) look::bringToFront(info_.get());
            if (f.frmScore) look::bringToFront(score_.get());
            break;
        }
        case Region::info: info_->sync(sc.info); break;
        case Region::scoreSheet: score_->showSheet(t.st.score); break;
        case Region::handWindow:
            hand_->setWindowTitle(handCaption(sc));
            // Both hand regions set the caption again; the whole hand is re-read with fnReadPai,
            // while the row region only runs fnHandPaiRiPai.
            hand_->fnReadPai();
            break;
        case Region::handWindowRow:
            hand_->setWindowTitle(handCaption(sc));
            hand_->fnHandPaiRiPai();
            break;
        default: break;
    }
}

void GameController::returnToTitle() {
    // Cancel leaves the game exactly as it was.
    if (!askConfirm(tr("現在の対局を放棄してタイトル画面に戻りますか？"), tr("確認"))) return;
    Table& t = *table_;
    // Qualified, so the free function of the engine's inputs is called, not this member.
    enter([&] { zenvale::returnToTitle(t); });
}

void GameController::quitFromMenu() {
    if (!askConfirm(tr("現在の対戦を放棄して、%1を終了しますか？").arg(frmMain::kProgramTitle), tr("確認")))
        return;
    // The order matters: ending_ is set before the engine unwinds, so a start asked for meanwhile
    // is refused and log failures are reported at once.
    title_.fnProgramEnd();
    ending_ = true;
    Table& t = *table_;
    enter([&] { abandonGame(t); });
    emit programEnding();
    // exit, not quit: quit first asks every window to close, and the game's windows refuse.
    QCoreApplication::exit(0);
}

void GameController::closeFromWindowManager() {
    // The system's close ends the program at once; the record is written first, so the counts
    // of this run are not lost.
    title_.fnProgramEnd();
    ending_ = true;
    Table& t = *table_;
    if (t.recorder) t.recorder->gameAbandoned(t.st);  // the finished hands are kept, marked abandoned
    t.st.iAnswer = kAnswerNo;
    t.st.bKyokuEnd = true;
    t.st.bAbandoned = true;
    emit programEnding();
    // exit, not quit: quit first asks every window to close, and the game's windows refuse.
    QCoreApplication::exit(0);
}

void GameController::openHelp(const char* file) {
    // The file is looked up beside the program under its name for the windows' language.
    showHelp(disp_.get(), title_.sAppPath() + helpFileInLanguage(QLatin1String(file)));
}

void GameController::tableMinimised(bool minimised) {
    // The hand window comes back only if the screen model still wants it shown.
    if (minimised)
        hand_->hide();
    else if (table_->screen.windows.frmHand)
        hand_->show();
}

}  // namespace zenvale
