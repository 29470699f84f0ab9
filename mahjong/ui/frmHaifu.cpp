// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmHaifu.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "frmDisp.h"
#include "frmInfo.h"
#include "frmScore.h"
#include "game_logs.h"
#include "game_record_json.h"
#include "haifu_marks.h"
#include "haifu_result.h"
#include "haifu_table.h"
#include "look.h"
#include "qt_platform.h"
#include "table.h"
#include "table_view.h"

namespace zenvale {

namespace {

// Height in pixels of every bar button; the window's fixed height counts two rows of it.
constexpr int kBarHeight = 28;

QPushButton* barButton(const QString& caption, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    // Bar buttons never take focus, so the arrow, Home, End, Space and Escape keys stay with this
    // window's keyPressEvent.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedHeight(kBarHeight);
    return b;
}

// A generator the replay never draws from (the table context wants one).
class NoRandom final : public Random {
  public:
    double next() override { return 0.0; }
};

}  // namespace

// Both pages must be built before the fixed size is set, because the size is read from disp_,
// which buildReplayPage creates.
frmHaifu::frmHaifu(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint) {
    setWindowTitle(tr("牌譜"));
    setWindowIcon(QIcon(QStringLiteral(":/art/zenvale-icon.svg")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look::kFelt);
    pal.setColor(QPalette::WindowText, look::kText);
    setPalette(pal);
    setAutoFillBackground(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);

    // The result windows show beside the record window and leave the keys to it.
    score_ = new frmScore(this);
    score_->setAttribute(Qt::WA_ShowWithoutActivating);
    info_ = new frmInfo(this);
    info_->setAttribute(Qt::WA_ShowWithoutActivating);
    // OK on a result window only hides it, and this window keeps it for later hands.
    connect(score_, &frmScore::okClicked, score_, &QWidget::hide);
    connect(info_, &frmInfo::okClicked, info_, &QWidget::hide);

    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildListPage());
    pages_->addWidget(buildReplayPage());
    // The stacked pages fill the window with no margins. Page 0 is the list and page 1 the replay,
    // which showingList and showGame rely on.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    // Below the table: the two rows of buttons and three lines of results.
    setFixedSize(disp_->width(), disp_->height() + 2 * kBarHeight + 16 + 3 * fontMetrics().lineSpacing());

    // The timer repeats: each timeout advances one step until playTick stops it at the game's end.
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &frmHaifu::playTick);

    // Warnings and both file prompts go through these three callables. Every message and path
    // question in this window calls them rather than the dialogs directly.
    reportProblem = [this](const QString& message) { QMessageBox::warning(this, windowTitle(), message); };
    askOpenPath = [this] {
        return QFileDialog::getOpenFileName(this, tr("牌譜を開く"), folder_,
                                            tr("牌譜 (*.json);;すべてのファイル (*)"));
    };
    askSavePath = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, tr("名前を付けて保存"), suggested, tr("牌譜 (*.json)"));
    };
}

frmHaifu::~frmHaifu() = default;

QWidget* frmHaifu::buildListPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(tr("保存された半荘（新しい順）"), page);
    title->setFont(look::font(10.5, true));
    layout->addWidget(title);

    // Column 0 holds each log's path under Qt::UserRole beside the date; columns 1..4 show
    // placing, points, hands and status.
    lstRecords_ = new QTreeWidget(page);
    lstRecords_->setObjectName(QStringLiteral("lstRecords"));
    lstRecords_->setRootIsDecorated(false);
    lstRecords_->setUniformRowHeights(true);
    lstRecords_->setHeaderLabels({tr("日時"), tr("順位"), tr("持ち点"), tr("局数"), tr("状態")});
    lstRecords_->header()->setStretchLastSection(true);
    lstRecords_->setColumnWidth(0, 150);
    lstRecords_->setColumnWidth(1, 60);
    lstRecords_->setColumnWidth(2, 90);
    lstRecords_->setColumnWidth(3, 60);
    // Activating a row opens it, as the Open button does.
    connect(lstRecords_, &QTreeWidget::itemActivated, this, [this] { openSelected(); });
    layout->addWidget(lstRecords_);

    auto* buttons = new QHBoxLayout;
    cmdOpen_ = new QPushButton(tr("開く(&O)"), page);
    auto* cmdFile = new QPushButton(tr("ファイルを開く(&F)..."), page);
    auto* cmdBack = new QPushButton(tr("戻る(&B)"), page);
    buttons->addWidget(cmdOpen_);
    buttons->addWidget(cmdFile);
    buttons->addStretch();
    buttons->addWidget(cmdBack);
    layout->addLayout(buttons);
    connect(cmdOpen_, &QPushButton::clicked, this, &frmHaifu::openSelected);
    connect(cmdFile, &QPushButton::clicked, this, [this] {
        const QString path = askOpenPath();
        if (!path.isEmpty()) openFile(path);
    });
    // Back closes the window, so closeEvent brings the opener back.
    connect(cmdBack, &QPushButton::clicked, this, &QWidget::close);
    return page;
}

QWidget* frmHaifu::buildReplayPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);

    // The table window's own controls, drawn by its own view, without its menus and letters.
    disp_ = new frmDisp(page);
    // Setting the flags to Qt::Widget embeds the table window as an ordinary child of this page.
    // Its menu bar and key letters are hidden, and it is fixed to its client area.
    disp_->setWindowFlags(Qt::Widget);
    disp_->menuBar()->hide();
    disp_->setFocusPolicy(Qt::NoFocus);
    for (int i = 1; i <= 14; ++i) disp_->lblSutePaiSelect(i)->hide();
    disp_->setFixedSize(disp_->client()->size());
    // The embedded table window takes key presses itself and only emits keyDown. This handler
    // rebuilds a press without modifiers and runs it through this window's keyPressEvent, so the
    // replay keys work even then.
    connect(disp_, &frmDisp::keyDown, this, [this](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        keyPressEvent(&e);
    });
    // The marks are drawn on the table's client area.
    marks_ = new haifu::TileMarks(disp_->client());
    layout->addWidget(disp_);

    // The table needs a clock, a random source and a view, and the view draws onto disp_ through
    // the pump. So disp_ and these objects must exist before t_ is made.
    clock_ = std::make_unique<QtClock>();
    random_ = std::make_unique<NoRandom>();
    pump_ = std::make_unique<QtEventPump>();
    view_ = std::make_unique<TableView>(*disp_, *pump_);
    t_ = std::make_unique<Table>(*view_, *random_, *clock_);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 0, 4, 0);
    // Adds a bar button wired to a no-argument slot. It captures bar and page by reference, so it
    // is used only while the page is being built.
    const auto add = [&](const QString& caption, const QString& tip, void (frmHaifu::*slot)()) {
        QPushButton* b = barButton(caption, tip, page);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    add(QStringLiteral("|◀"), tr("最初へ (Home)"), &frmHaifu::gameStart);
    add(QStringLiteral("▲"), tr("前の局 (↑)"), &frmHaifu::previousHand);
    add(QStringLiteral("◀"), tr("一つ戻る (←)"), &frmHaifu::stepBack);
    add(QStringLiteral("▶"), tr("一つ進む (→)"), &frmHaifu::stepForward);
    add(QStringLiteral("▼"), tr("次の局 (↓)"), &frmHaifu::nextHand);
    add(QStringLiteral("▶|"), tr("最後へ (End)"), &frmHaifu::gameEnd);
    cmdPlay_ = barButton(tr("再生"), tr("自動で進める (Space)"), page);
    cmdPlay_->setCheckable(true);
    connect(cmdPlay_, &QPushButton::toggled, this, &frmHaifu::setPlaying);
    bar->addWidget(cmdPlay_);
    cboSpeed_ = new QComboBox(page);
    cboSpeed_->addItems({tr("ゆっくり"), tr("普通"), tr("速い")});
    cboSpeed_->setCurrentIndex(1);
    cboSpeed_->setFocusPolicy(Qt::NoFocus);
    // The index is clamped into 0..2 before indexing kSpeeds, so an index of −1 would pick the
    // slow speed.
    connect(cboSpeed_, &QComboBox::currentIndexChanged, this,
            [this](int i) { timer_.setInterval(kSpeeds[std::clamp(i, 0, 2)]); });
    // Set directly because setCurrentIndex(1) ran before this connection existed, and its signal
    // went unheard.
    timer_.setInterval(kSpeeds[1]);
    bar->addWidget(cboSpeed_);
    cboHands_ = new QComboBox(page);
    cboHands_->setFocusPolicy(Qt::NoFocus);
    cboHands_->setMinimumWidth(150);
    // activated fires only on the user's choice, not on redraw's setCurrentIndex, so redraw does
    // not loop back into jumpToHand.
    connect(cboHands_, &QComboBox::activated, this, &frmHaifu::jumpToHand);
    chkAllOpen_ = new QCheckBox(tr("全員の手牌"), page);
    chkAllOpen_->setChecked(true);
    chkAllOpen_->setFocusPolicy(Qt::NoFocus);
    connect(chkAllOpen_, &QCheckBox::toggled, this, &frmHaifu::setAllOpen);
    bar->addStretch();
    layout->addLayout(bar);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 0, 4, 0);
    lblPosition_ = new QLabel(page);
    lblPosition_->setMinimumWidth(110);
    bottom->addWidget(lblPosition_);
    bottom->addWidget(cboHands_);
    bottom->addWidget(chkAllOpen_);
    bottom->addStretch();
    lblResult_ = new QLabel(page);
    lblResult_->setObjectName(QStringLiteral("lblResult"));
    lblResult_->setWordWrap(true);
    lblResult_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* copy = barButton(tr("コピー"), tr("牌譜をJSONでクリップボードへ"), page);
    connect(copy, &QPushButton::clicked, this, &frmHaifu::copyRecord);
    QPushButton* save = barButton(tr("名前を付けて保存..."), tr("牌譜をJSONファイルに保存"), page);
    connect(save, &QPushButton::clicked, this, [this] {
        // Suggests the last opened file's name inside the log folder; with no file opened yet, the
        // suggestion is just the folder.
        const QString suggested = QDir(folder_).filePath(QFileInfo(lastPath_).fileName());
        const QString path = askSavePath(suggested);
        if (!path.isEmpty()) saveRecordAs(path);
    });
    QPushButton* back = barButton(tr("一覧へ"), tr("保存された半荘の一覧に戻る (Esc)"), page);
    connect(back, &QPushButton::clicked, this, &frmHaifu::showList);
    bottom->addWidget(copy);
    bottom->addWidget(save);
    bottom->addWidget(back);
    layout->addLayout(bottom);
    lblResult_->setContentsMargins(6, 0, 6, 0);
    lblResult_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The result text takes whatever height the rows above leave.
    layout->addWidget(lblResult_, 1);
    return page;
}

// Always opens on a freshly read list, and the opener is hidden only after this window is shown.
void frmHaifu::openFrom(QWidget* opener, const QString& logFolder) {
    opener_ = opener;
    folder_ = logFolder;
    showList();
    refreshList();
    look::centreOnScreen(this);
    show();
    look::bringToFront(this);
    if (opener_) opener_->hide();
}

bool frmHaifu::showingList() const {
    return pages_->currentIndex() == 0;
}

void frmHaifu::refreshList() {
    lstRecords_->clear();
    const std::vector<records::LogEntry> entries =
        records::listLogs(std::filesystem::path(folder_.toStdString()));
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const records::LogEntry& e : entries) {
        auto* item = new QTreeWidgetItem;
        item->setData(0, Qt::UserRole, QString::fromStdString(e.path.string()));
        item->setText(0, QString::fromStdString(e.date));
        if (e.damaged) {
            const QString error = QString::fromStdString(e.error);
            item->setText(4, tr("破損: %1").arg(error));
            item->setToolTip(4, error);
            item->setForeground(4, QBrush(look::kRed));
        } else {
            // A placing of 0 or less leaves the cell blank, and so does a log with no points.
            item->setText(1, e.placing > 0 ? tr("%1位").arg(e.placing) : QString());
            item->setText(2, e.points ? QString::number(*e.points) : QString());
            item->setText(3, QString::number(e.hands));
            item->setText(4, e.finished ? tr("終局") : tr("中断"));
        }
        items << item;
    }
    lstRecords_->addTopLevelItems(items);
    // The first row is made current so that Enter or Open works at once; with no rows, Open is
    // disabled.
    if (!items.isEmpty()) lstRecords_->setCurrentItem(items.first());
    cmdOpen_->setEnabled(!items.isEmpty());
}

void frmHaifu::openSelected() {
    QTreeWidgetItem* item = lstRecords_->currentItem();
    // Does nothing when no row is current.
    if (item) openFile(item->data(0, Qt::UserRole).toString());
}

bool frmHaifu::openFile(const QString& path) {
    haifu::OpenedGame game = haifu::openRecord(path);
    // A record with no readable hand is refused, and the current game and lastPath_ are left as
    // they were.
    if (game.hands.empty()) {
        reportProblem(
            tr("牌譜を開けませんでした。\n%1\n%2").arg(QDir::toNativeSeparators(path), game.damage));
        return false;
    }
    lastPath_ = path;
    // The damage text is copied first because game is moved into showGame below. The warning comes
    // after the display, so the readable part is already on screen behind it.
    const QString damage = game.damage;
    showGame(std::move(game));
    if (!damage.isEmpty())
        reportProblem(tr("牌譜の途中に誤りがあります。その前までを表示します。\n%1").arg(damage));
    return true;
}

void frmHaifu::showGame(haifu::OpenedGame game) {
    // Playback stops before the game is replaced, so no tick can run against the old hand and step
    // numbers.
    setPlaying(false);
    game_ = std::move(game);
    hand_ = 0;
    step_ = 0;
    // The hand list is filled before redraw sets its current index.
    fillHands();
    pages_->setCurrentIndex(1);
    setFocus();
    redraw();
}

void frmHaifu::showList() {
    // Leaving the replay stops playback and hides both result windows.
    setPlaying(false);
    score_->hide();
    info_->hide();
    pages_->setCurrentIndex(0);
    lstRecords_->setFocus();
}

void frmHaifu::fillHands() {
    cboHands_->clear();
    for (const records::HandRecord& h : game_.record.hands) cboHands_->addItem(haifu::handTitle(h));
}

bool frmHaifu::atGameEnd() const {
    // True only on the last step of the last hand, and always false with no hands.
    return game_.handCount() > 0 && hand_ + 1 == game_.handCount() && step_ + 1 == game_.stepCount(hand_);
}

bool frmHaifu::atHandEnd() const {
    // Asks the state of the step shown whether it ends its hand.
    return game_.handCount() > 0 && game_.state(hand_, step_).ended;
}

void frmHaifu::redraw() {
    // Nothing is drawn until a game with hands is loaded.
    if (game_.hands.empty()) return;
    haifu::drawStep(*t_, game_, hand_, step_, allOpen_);
    marks_->mark(*disp_, game_, hand_, step_);
    cboHands_->setCurrentIndex(hand_);
    // Steps are shown 1-based: step_ 0 of a 40-step hand reads 1 / 40.
    lblPosition_->setText(tr("%1 / %2").arg(step_ + 1).arg(game_.stepCount(hand_)));
    showResult();
}

void frmHaifu::showResult() {
    const records::HandRecord& hand = game_.record.hands[static_cast<std::size_t>(hand_)];
    const bool handEnd = atHandEnd();
    lblResult_->setText(handEnd ? haifu::resultText(game_.record, hand) : QString());
    // The score sheet follows the win that the last step names. If its winIndex is out of range,
    // for example −1 with two wins, the last win, wins[1], is used. Before the hand ends, or when
    // it has no wins, no win is chosen.
    const records::Step& last = game_.state(hand_, step_).last;
    const std::vector<records::Win>& wins = hand.result.wins;
    const records::Win* win = nullptr;
    if (handEnd && last.winIndex >= 0 && last.winIndex < static_cast<int>(wins.size()))
        win = &wins[static_cast<std::size_t>(last.winIndex)];
    else if (handEnd && !wins.empty())
        win = &wins.back();
    // A win without a sheet hides the score window, just as when there is no win.
    if (win && win->sheet) {
        ScoreSheet sheet;
        records::toScoreSheet(*win->sheet, sheet);
        score_->showSheet(sheet);
        score_->show();
    } else {
        score_->hide();
    }
    // The final standings close a game read whole; a game cut short by a fault did not reach them.
    if (atGameEnd() && game_.record.finished() && game_.damage.isEmpty()) {
        info_->sync(haifu::finalStandings(game_.record));
        info_->show();
    } else {
        info_->hide();
    }
}

void frmHaifu::stepForward() {
    if (game_.hands.empty()) return;
    // Past a hand's last step, forward goes to step 0 of the next hand; on the game's last step it
    // returns without redrawing.
    if (step_ + 1 < game_.stepCount(hand_)) {
        ++step_;
    } else if (hand_ + 1 < game_.handCount()) {
        ++hand_;
        step_ = 0;
    } else {
        return;
    }
    redraw();
}

void frmHaifu::stepBack() {
    if (game_.hands.empty()) return;
    // Back from step 0 lands on the previous hand's last step, not on its start.
    if (step_ > 0) {
        --step_;
    } else if (hand_ > 0) {
        --hand_;
        step_ = game_.stepCount(hand_) - 1;
    } else {
        return;
    }
    redraw();
}

void frmHaifu::nextHand() {
    // With no next hand, nothing happens.
    if (hand_ + 1 < game_.handCount()) jumpToHand(hand_ + 1);
}

void frmHaifu::previousHand() {
    // To this hand's start first, as a player paging back expects; from there to the hand before.
    if (step_ > 0)
        jumpToHand(hand_);
    else if (hand_ > 0)
        jumpToHand(hand_ - 1);
}

// With no hands, jumpToHand(0) fails its range check and nothing happens.
void frmHaifu::gameStart() {
    jumpToHand(0);
}

void frmHaifu::gameEnd() {
    if (game_.hands.empty()) return;
    hand_ = game_.handCount() - 1;
    step_ = game_.stepCount(hand_) - 1;
    redraw();
}

void frmHaifu::jumpToHand(int hand) {
    // Out-of-range hands are ignored, and with no hands every value is out of range.
    if (hand < 0 || hand >= game_.handCount()) return;
    hand_ = hand;
    step_ = 0;
    redraw();
}

void frmHaifu::setPlaying(bool playing) {
    // Playback refuses to start with no game or on the game's last step, and the button is then
    // set back off.
    if (playing && (game_.hands.empty() || atGameEnd())) playing = false;
    if (playing)
        timer_.start();
    else
        timer_.stop();
    if (cmdPlay_->isChecked() != playing) {
        // Signals are blocked while the button is changed, so its toggled signal does not call
        // setPlaying again.
        const QSignalBlocker quiet(cmdPlay_);
        cmdPlay_->setChecked(playing);
    }
    cmdPlay_->setText(playing ? tr("停止") : tr("再生"));
}

void frmHaifu::playTick() {
    stepForward();
    // The tick that reaches the last step also stops the timer and unchecks the button.
    if (atGameEnd()) setPlaying(false);
}

void frmHaifu::setAllOpen(bool allOpen) {
    allOpen_ = allOpen;
    // Setting the box from code fires toggled, which calls this again with the same value. The
    // check then matches, so the recursion stops after one extra redraw.
    if (chkAllOpen_->isChecked() != allOpen) chkAllOpen_->setChecked(allOpen);
    redraw();
}

QByteArray frmHaifu::recordJson() const {
    return QByteArray::fromStdString(records::writeGameRecord(game_.record));
}

void frmHaifu::copyRecord() {
    // Copy does nothing until a game is loaded.
    if (game_.hands.empty()) return;
    QApplication::clipboard()->setText(QString::fromUtf8(recordJson()));
}

bool frmHaifu::saveRecordAs(const QString& path) {
    const QByteArray json = recordJson();
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file whole. A failure at any step falls through to the warning
    // with the file's error text.
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit()) return true;
    reportProblem(
        tr("牌譜を保存できませんでした。\n%1\n%2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

void frmHaifu::keyPressEvent(QKeyEvent* event) {
    // On the list page only Escape is handled, and it closes the window; other keys go to QWidget
    // so the list can use them.
    if (showingList()) {
        if (event->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Right:
            stepForward();
            break;
        case Qt::Key_Left:
            stepBack();
            break;
        case Qt::Key_Down:
            nextHand();
            break;
        case Qt::Key_Up:
            previousHand();
            break;
        case Qt::Key_Home:
            gameStart();
            break;
        case Qt::Key_End:
            gameEnd();
            break;
        case Qt::Key_Space:
            setPlaying(!playing());
            break;
        case Qt::Key_Escape:
            showList();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Only the keys handled above are accepted; the rest went to QWidget in the default case.
    event->accept();
}

// Stops playback and hides the result windows before the opener reappears and closed is emitted.
void frmHaifu::closeEvent(QCloseEvent* event) {
    setPlaying(false);
    score_->hide();
    info_->hide();
    event->accept();
    if (opener_) opener_->show();
    emit closed();
}

void frmHaifu::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void frmHaifu::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first dropped URL is used, and only if it is a local file.
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    openFile(urls.first().toLocalFile());
}

}  // namespace zenvale
