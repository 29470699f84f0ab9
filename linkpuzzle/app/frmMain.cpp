// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "best_scores_file.h"
#include "board_view.h"
#include "dialog_look.h"
#include "display_scale.h"
#include "frmBestScores.h"
#include "frmLanguage.h"
#include "frmRules.h"
#include "frmVer.h"
#include "geometry.h"
#include "language.h"

namespace tessaro {

namespace {

// The size is set in pixels, converted from points by geo::pointsToPixels, so the text follows the
// layout's pixel geometry and not the screen's DPI.
QFont gothic(double points, bool bold) {
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(geo::pointsToPixels(points));
    f.setBold(bold);
    return f;
}

// The point size of the score line and of the two buttons.
constexpr double kDefaultPoints = 9.0;

// The model's texts in the language installed.
std::string translated(const char* source) {
    // Texts are looked up in the "tessaro::text" context; the game and scoreText get this function
    // so that their texts appear in the installed language.
    return QCoreApplication::translate("tessaro::text", source).toStdString();
}

}  // namespace

// The game's own callback syncs with paintNow set, so that the board is repainted at once when the
// game asks for it.
frmMain::frmMain(WindowServices services, QWidget* parent)
    : QMainWindow(parent), services_(services),
      game_(GameServices{services.clock, services.random, services.pump, services.dialogs}, [this] { sync(true); },
            translated) {
    setObjectName(QStringLiteral("frmMain"));
    // A fixed dialog-style frame without maximise and minimise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(look::windowIcon());
    // The board is made before the menus and controls because the labels and buttons are children
    // of board_.
    board_ = new BoardView(game_.screen(), this);
    board_->setFixedSize(geo::rect(0, 0, geo::kWindowWidth, geo::kWindowHeight).size());
    setCentralWidget(board_);
    buildMenus();
    buildControls();
    adjustSize();
    // adjustSize first takes in the menu bar, and the window is then held at that size.
    setFixedSize(sizeHint());

    // Every input goes through act, so the widgets are synced and a win is recorded after each
    // one.
    connect(board_, &BoardView::cellClicked, this, [this](int k) { act([&] { game_.clickCell(k); }); });
    connect(board_, &BoardView::cellHovered, this, [this](int k) { act([&] { game_.hoverCell(k); }); });
    connect(board_, &BoardView::boardLeft, this, [this] { act([&] { game_.leaveBoard(); }); });
    connect(&timGame_, &QTimer::timeout, this, &frmMain::tickClock);
    // The timer is only configured here; sync starts and stops it.
    timGame_.setInterval(1000);

    // An empty path in the services means the player's default best-scores file.
    bestScoresPath_ = services_.bestScoresPath.isEmpty() ? defaultBestScoresPath() : services_.bestScoresPath;
    bestScores_ = readBestScores(bestScoresPath_);

    game_.load();
    // Shows the loaded game's screen before the window appears.
    sync();
}

template <typename F>
void frmMain::act(F&& f) {
    // The game's win count is read before and after the action; a change means this action won a
    // game, and the win is recorded only after sync has shown the won screen.
    const long wins = game_.wins();
    f();
    sync();
    if (game_.wins() != wins) recordWin();
}

void frmMain::buildMenus() {
    QMenu* gameMenu = menuBar()->addMenu(tr("ｹﾞｰﾑ(&G)"));
    gameMenu->setObjectName(QStringLiteral("mnuGame"));
    // Actions get object names so they can be found by name, and an empty key sequence leaves an
    // action without a shortcut.
    auto add = [](QMenu* menu, const char* name, const QString& text, QKeySequence key = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        return a;
    };
    mnuStart_ = add(gameMenu, "mnuStart", tr("ｽﾀｰﾄ(&N)"), Qt::Key_F2);
    mnuSelect_ = add(gameMenu, "mnuSelect", tr("選択(&S)..."), Qt::Key_F3);
    mnuReplay_ = add(gameMenu, "mnuReplay", tr("やり直し"));
    gameMenu->addSeparator();
    // Record, options and undo are shown but stay disabled for the whole run.
    add(gameMenu, "mnuRecord", tr("成績表(&T)"), Qt::Key_F4)->setEnabled(false);
    add(gameMenu, "mnuOption", tr("ｵﾌﾟｼｮﾝ(&O)"), Qt::Key_F5)->setEnabled(false);
    gameMenu->addSeparator();
    add(gameMenu, "mnuUndo", tr("元に戻す(&U)"), Qt::Key_F9)->setEnabled(false);
    gameMenu->addSeparator();
    QAction* mnuEnd = add(gameMenu, "mnuEnd", tr("終了(&X)"));
    gameMenu->addSeparator();
    QAction* mnuBestScores = add(gameMenu, "mnuBestScores", tr("ﾊｲｽｺｱ"));
    buildScaleMenu(gameMenu);
    // Named in both languages, so that a player who reads only one of them finds it.
    QAction* mnuLanguage = add(gameMenu, "mnuLanguage", QStringLiteral("言語 / &Language..."));

    QMenu* helpMenu = menuBar()->addMenu(tr("ﾍﾙﾌﾟ(&H)"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    add(helpMenu, "mnuHelpTopics", tr("ﾄﾋﾟｯｸの検索(&H)"));  // enabled, does nothing
    QAction* mnuRules = add(helpMenu, "mnuRules", tr("遊び方(&R)"));
    helpMenu->addSeparator();
    QAction* mnuVersion = add(helpMenu, "mnuVersion", tr("ﾊﾞｰｼﾞｮﾝ情報(&A)"));

    connect(mnuStart_, &QAction::triggered, this, [this] { act([&] { game_.menuStart(); }); });
    connect(mnuSelect_, &QAction::triggered, this, [this] { act([&] { game_.menuChoose(); }); });
    connect(mnuReplay_, &QAction::triggered, this, [this] { act([&] { game_.menuReplay(); }); });
    connect(mnuEnd, &QAction::triggered, this, &frmMain::quitProgram);
    connect(mnuBestScores, &QAction::triggered, this, [this] { showBestScores(); });
    connect(mnuVersion, &QAction::triggered, this, &frmMain::showVersionWindow);
    connect(mnuLanguage, &QAction::triggered, this, &frmMain::chooseLanguage);
    connect(mnuRules, &QAction::triggered, this, &frmMain::showRules);
}

// The choice is kept for the next start; the window says so.
void frmMain::chooseLanguage() {
    // The settings are opened afresh for this window, and the choice is written only when the
    // player presses OK.
    auto settings = display::openSettings(services_.settingsPath);
    frmLanguage window(language::storedSetting(*settings), this);
    window.setModal(true);
    if (window.exec() == QDialog::Accepted) language::storeSetting(*settings, window.chosen());
}

void frmMain::showRules() {
    frmRules window(this);
    window.exec();
}

// "表示倍率": the five scales, the kept one checked, those too large for this screen marked; a
// choice is kept for the next start.
void frmMain::buildScaleMenu(QMenu* gameMenu) {
    QMenu* menu = gameMenu->addMenu(tr("表示倍率"));
    // The submenu's own action carries the object name, since a QMenu is reached through its
    // action in the parent menu.
    menu->menuAction()->setObjectName(QStringLiteral("mnuScale"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    // The kept scale is read once, while the menu is built; after that the exclusive group moves
    // the check mark on each choice.
    const int kept = display::storedScale(*display::openSettings(services_.settingsPath));
    const QSize screen =
        services_.availableScreen.isEmpty() ? display::startAvailableScreen() : services_.availableScreen;
    for (int percent : display::kScales) {
        const bool tooLarge = !screen.isEmpty() && !display::scaleFitsScreen(display::kWindowSize, percent, screen);
        QAction* a = menu->addAction(QStringLiteral("%1%").arg(percent) +
                                     (tooLarge ? QLatin1Char(' ') + tr("（この画面に収まりません）") : QString()));
        a->setObjectName(QStringLiteral("mnuScale%1").arg(percent));
        a->setCheckable(true);
        a->setChecked(percent == kept);
        group->addAction(a);
        // Each choice is written to the settings at once, with no confirmation step.
        connect(a, &QAction::triggered, this, [this, percent] {
            display::storeScale(*display::openSettings(services_.settingsPath), percent);
        });
    }
    menu->addSeparator();
    // A disabled item serves only as a note under the scales.
    menu->addAction(tr("次回の起動から有効"))->setEnabled(false);
}

void frmMain::buildControls() {
    // The labels are children of the board and let the mouse through, so clicks and hovers over
    // them still reach the board.
    auto label = [this](const char* name, QRect geometry, QFont font, Qt::Alignment align) {
        auto* l = new QLabel(board_);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geometry);
        l->setFont(font);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    lblRestPai_ = label("lblRestPai", geo::kRestPai, gothic(11.25, true), Qt::AlignLeft);
    lblTime_ = label("lblTime", geo::kTime, gothic(15.75, true), Qt::AlignHCenter);
    lblOK_ = label("lblOK", geo::kOK, gothic(11.25, true), Qt::AlignHCenter);
    lblScore_ = label("lblScore", geo::kScore, gothic(kDefaultPoints, false), Qt::AlignLeft);
    lblRensa_ = label("lblRensa", geo::kRensa, gothic(kDefaultPoints, false), Qt::AlignLeft);

    auto button = [this](const char* name, QRect geometry) {
        auto* b = new QPushButton(board_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(geometry);
        b->setFont(gothic(kDefaultPoints, false));
        return b;
    };
    cmdPick_ = button("cmdPick", geo::kPick);
    cmdMix_ = button("cmdMix", geo::kMix);
    cmdMix_->setText(tr("掻混"));
    // Runs after the score label has its font, since the measuring uses that font.
    fitScoreLine();
    connect(cmdPick_, &QPushButton::clicked, this, [this] { act([&] { game_.pressPick(); }); });
    connect(cmdMix_, &QPushButton::clicked, this, [this] { act([&] { game_.pressMix(); }); });
}

// The score line's places hold its longest Japanese texts; a translation may need more. Then the
// score label grows to hold its longest text and a blank of one em, and the chain label moves
// right by as much.
void frmMain::fitScoreLine() {
    const QFontMetrics metrics(lblScore_->font());
    int longest = 0;
    // Each probe repeats one digit, 11111 × d with chain 11 × d, so d = 8 measures the texts for
    // 88888 and 88; the widest of the nine is kept.
    for (int d = 1; d <= 9; ++d)
        longest = std::max(longest, metrics.horizontalAdvance(QString::fromStdString(scoreText(11111L * d, 11 * d, translated))));
    if (longest <= lblScore_->contentsRect().width()) return;
    // The extra width adds an ideographic space (U+3000) as the blank of one em: a longest text of
    // 150 pixels with a 12-pixel blank in a 140-pixel label gives 22 pixels more.
    const int extra = longest + metrics.horizontalAdvance(QChar(0x3000)) - lblScore_->contentsRect().width();
    lblScore_->resize(lblScore_->width() + extra, lblScore_->height());
    lblRensa_->move(lblRensa_->x() + extra, lblRensa_->y());
}

void frmMain::sync(bool paintNow) {
    const Screen& s = game_.screen();
    setWindowTitle(QString::fromStdString(s.caption));
    lblRestPai_->setText(QString::fromStdString(s.restPai));
    lblTime_->setText(QString::fromStdString(s.time));
    lblOK_->setText(QString::fromStdString(s.message));
    lblScore_->setText(QString::fromStdString(s.score));
    lblRensa_->setText(QString::fromStdString(s.rensa));
    cmdPick_->setText(QString::fromStdString(s.pickCaption));
    cmdPick_->setEnabled(s.pickEnabled);
    cmdMix_->setEnabled(s.mixEnabled);
    mnuStart_->setEnabled(s.startEnabled);
    mnuSelect_->setEnabled(s.chooseEnabled);
    mnuReplay_->setEnabled(s.replayEnabled);
    // With runTimer off the timer is never started, and tests call tickClock themselves.
    if (services_.runTimer) {
        if (s.clockRunning && !timGame_.isActive()) timGame_.start();
        if (!s.clockRunning && timGame_.isActive()) timGame_.stop();
    }
    board_->refresh(paintNow);
}

void frmMain::tickClock() {
    // A tick that arrives after the clock stopped does nothing.
    if (!game_.screen().clockRunning) return;
    act([&] { game_.tick(); });
}

void frmMain::showVersionWindow() {
    // The board is darkened while the version window is open and returns to normal once exec ends.
    board_->setDarkBackground(true);
    frmVer window(this);
    window.setModal(true);
    // The signal is queued, so it is emitted only once exec's event loop runs, while the modal
    // window is open.
    QMetaObject::invokeMethod(this, &frmMain::versionWindowOpened, Qt::QueuedConnection);
    window.exec();
    board_->setDarkBackground(false);
}

// A won game goes into the best scores; when it makes the ten, it is kept and shown in its row.
// A game that is not won is not recorded.
void frmMain::recordWin() {
    // The date is stored in ISO form, with dashes; the best-scores rows show it with slashes.
    const BestScore won{game_.total(), game_.rensaMax(), game_.timeLeft(), game_.gameNo(),
                        QDate::currentDate().toString(Qt::ISODate).toStdString()};
    // A negative row means the game did not make the table, and then nothing is saved or shown.
    const int row = bestScores_.enter(won);
    if (row < 0) return;
    saveBestScores();
    showBestScores(row);
}

void frmMain::showBestScores(int highlighted) {
    // The window calls back here to confirm and clear, so the kept table and the file stay in
    // step.
    frmBestScores window(bestScores_, highlighted, [this] { return clearBestScores(); }, this);
    window.setModal(true);
    QMetaObject::invokeMethod(this, &frmMain::bestScoresOpened, Qt::QueuedConnection);
    window.exec();
}

bool frmMain::clearBestScores() {
    // When the player declines, the table and the file are left untouched and the window is told
    // nothing was cleared.
    if (!services_.dialogs.confirm(tr("ﾊｲｽｺｱをすべて消去します。よろしいですか？").toStdString(), tr("ﾊｲｽｺｱ", "dialog title").toStdString()))
        return false;
    bestScores_.clear();
    saveBestScores();
    return true;
}

// A file that cannot be written is reported once a run; the table stays in memory meanwhile.
void frmMain::saveBestScores() {
    QString error;
    // A successful write, or a failure already reported during this run, ends here; only the first
    // failure shows a message.
    if (writeBestScores(bestScoresPath_, bestScores_, &error) || saveFailureReported_) return;
    saveFailureReported_ = true;
    services_.dialogs.inform((tr("ﾊｲｽｺｱを保存できませんでした。") + QChar('\n') + error).toStdString(),
                             tr("ﾊｲｽｺｱ", "dialog title").toStdString());
}

void frmMain::quitProgram() {
    // The game is told first, and the event loop is then asked to end.
    game_.requestQuit();
    QCoreApplication::quit();
    hide();
}

void frmMain::closeEvent(QCloseEvent* e) {
    // Closing the window takes the same path as the end command before the close is accepted.
    game_.requestQuit();
    QCoreApplication::quit();
    e->accept();
}

void frmMain::showEvent(QShowEvent* e) {
    // The window is centred only the first time it is shown, so showing it again keeps wherever
    // the player moved it.
    if (!centred_) {
        centred_ = true;
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            // Centred; a window larger than the screen (a scale kept from a larger screen) keeps
            // its caption and menus on it.
            const QRect free = s->availableGeometry();
            // frameGeometry includes the window manager's frame, so adding pos() turns the centre
            // offset into a top-left position for the framed window.
            const QPoint centred = free.center() - frameGeometry().center() + pos();
            move(std::max(centred.x(), free.left()), std::max(centred.y(), free.top()));
        }
    }
    QMainWindow::showEvent(e);
}

}  // namespace tessaro
