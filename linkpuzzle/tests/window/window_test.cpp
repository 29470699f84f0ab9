// SPDX-License-Identifier: GPL-3.0-or-later
// Tessaro's window driven through its widgets: clicks on the board, buttons, menu keys, the
// clock, the game-number dialog and the version window.
#include <QApplication>
#include <QBackingStore>
#include <QInputDialog>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include "deal.h"
#include "dialog_look.h"
#include "frmVer.h"
#include "window_rig.h"

using tessaro::testing::WindowRig;

namespace tessaro {

// Each slot builds its own WindowRig, so each test starts from a fresh window, fake clock and
// settings folder.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void menusHoldTheirEntriesShortcutsAndDisabledItems();
    void cellPicturesOverlapWithTheLowerRowOnTop();
    void scoreLineReadsAtItsLongestTexts();
    void countdownDisablesTheGameControlsAndCoversTheBoard();
    void clickingAPairAwayUpdatesTheLabels();
    void clockRunsOutToGameOverWhichComesBack();
    void hoverFrameFollowsTheMouse();
    void clockTickRepaintsOnlyTheClockAndTheTimeBar();
    void partialRepaintsShowWhatAFullRepaintShows();
    void gameNumberDialogOpensAndCancelsWithAnExtraMinute();
    void gameNumberDialogStartsTheChosenGame();
    void askTextReturnsEmptyOnCancelAndTheTextOnOk();
    void versionWindowDarkensTheMainWindowWhileOpen();
    void everyWindowCarriesTheProgramIcon();
    void quitDuringTheCountdownEndsAtOnce();
};

// Places are given in twips. At 15 twips to a pixel, lblRestPai's 105,105 1590x330 becomes 7,7
// 106x22.
void WindowTest::controlsSitAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("lblRestPai") << "lblRestPai" << QRect(105, 105, 1590, 330);
    QTest::newRow("lblTime") << "lblTime" << QRect(1560, 105, 1170, 330);
    QTest::newRow("cmdPick") << "cmdPick" << QRect(2880, 105, 1125, 330);
    QTest::newRow("lblOK") << "lblOK" << QRect(4920, 105, 2010, 330);
    QTest::newRow("cmdMix") << "cmdMix" << QRect(6840, 105, 1125, 330);
    // Wider than the Parts' 1935 twips, and the chain label moved right by as much, so that the
    // longest score line fits (scoreLineReadsAtItsLongestTexts).
    QTest::newRow("lblScore") << "lblScore" << QRect(360, 4800, 2160, 255);
    QTest::newRow("lblRensa") << "lblRensa" << QRect(2520, 4800, 1335, 255);
}

void WindowTest::controlsSitAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    WindowRig rig;
    auto* w = rig.window->findChild<QWidget*>(name);
    QVERIFY(w);
    const QRect expected(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                         qRound(twips.height() / 15.0));
    // Each edge may be off by one pixel, to allow for rounding when twips are turned into pixels.
    QVERIFY2(qAbs(w->geometry().x() - expected.x()) <= 1 && qAbs(w->geometry().y() - expected.y()) <= 1 &&
                 qAbs(w->geometry().width() - expected.width()) <= 1 &&
                 qAbs(w->geometry().height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(name).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
    // 8130 / 15 = 542 and 5835 / 15 = 389.
    QCOMPARE(rig.board()->size(), QSize(542, 389));  // 8130 x 5835 twips
}

// The table gives each menu entry's text, shortcut and enabled state before any game has started.
void WindowTest::menusHoldTheirEntriesShortcutsAndDisabledItems() {
    WindowRig rig;
    struct Entry {
        const char* name;
        const char* text;
        const char* key;
        bool enabled;
    } entries[] = {
        {"mnuStart", "ｽﾀｰﾄ(&N)", "F2", true},       {"mnuSelect", "選択(&S)...", "F3", true},
        {"mnuReplay", "やり直し", "", false},        {"mnuRecord", "成績表(&T)", "F4", false},
        {"mnuOption", "ｵﾌﾟｼｮﾝ(&O)", "F5", false},   {"mnuUndo", "元に戻す(&U)", "F9", false},
        {"mnuEnd", "終了(&X)", "", true},            {"mnuHelpTopics", "ﾄﾋﾟｯｸの検索(&H)", "", true},
        {"mnuVersion", "ﾊﾞｰｼﾞｮﾝ情報(&A)", "", true},
    };
    for (const auto& e : entries) {
        QAction* a = rig.action(e.name);
        QVERIFY2(a, e.name);
        QCOMPARE(a->text(), QString::fromUtf8(e.text));
        QCOMPARE(a->shortcut().toString(), QString::fromLatin1(e.key));
        QCOMPARE(a->isEnabled(), e.enabled);
    }
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Tessaro ver.1.50"));
    QCOMPARE(rig.text("cmdPick"), QStringLiteral("開始"));
    QVERIFY(!rig.button("cmdMix")->isEnabled());
    // fnGameStart acts on the game directly, so sync carries the new state to the widgets before
    // they are read.
    rig.game().fnGameStart(12);
    rig.window->sync();
    QVERIFY(rig.action("mnuReplay")->isEnabled());
    QVERIFY(!rig.action("mnuUndo")->isEnabled());
}

// Cell numbers run as row * 22 + column, so 47 is column 3, row 2, and 47 + 22 is the cell just
// below it.
void WindowTest::cellPicturesOverlapWithTheLowerRowOnTop() {
    WindowRig rig;
    // Cell 47 (column 3, row 2) has its picture at left 900, top 900 twips = 60, 60 pixels.
    QCOMPARE(rig.board()->cellAt(QPointF(60.2, 60.2)), 47);
    // A tenth of a pixel to the left of x = 60 falls in column 2, which is cell 46.
    QCOMPARE(rig.board()->cellAt(QPointF(59.8, 60.2)), 46);
    // Its lower 150 twips (10 pixels) lie under row 3.
    QCOMPARE(rig.board()->cellAt(QPointF(70, 89.8)), 47);
    // Row 3 starts at y = 90, where it already covers the lowest 10 pixels of cell 47's picture.
    QCOMPARE(rig.board()->cellAt(QPointF(70, 90.2)), 47 + 22);
    QCOMPARE(rig.board()->cellAt(QPointF(70, 99.8)), 47 + 22);
}

// The longest texts a game can put on the score line: the score has at most five digits (every
// one of the 72 pairs at the greatest distance two tile cells lie apart, each in one chain, makes
// 63072) and the chain at most two (71). Each is tried with every digit, in the window's own face.
void WindowTest::scoreLineReadsAtItsLongestTexts() {
    // farthest is (19 - 2) + (9 - 2) = 24. Summing 24 * (chain + 1) over 72 chains gives 24 * 2628
    // = 63072.
    const int farthest = (19 - 2) + (9 - 2);
    long most = 0;
    for (int chain = 0; chain < kTiles / 2; ++chain) most += farthest * (chain + 1);
    QCOMPARE(most, 63072L);
    // Chains count from 0 for a game's first pair, so its 72 pairs end at chain 71.
    const int longestChain = kTiles / 2 - 1;

    WindowRig rig;
    auto* score = rig.window->findChild<QLabel*>(QStringLiteral("lblScore"));
    auto* rensa = rig.window->findChild<QLabel*>(QStringLiteral("lblRensa"));
    QVERIFY(score && rensa);
    QVERIFY2(score->geometry().right() < rensa->geometry().left(), "the two labels overlap");
    const QFontMetrics scoreMetrics(score->font()), rensaMetrics(rensa->font());
    // Digit widths can differ in the label's font, so each digit from 1 to 9 is tried as a
    // five-digit score (11111 * d) and a two-digit chain (11 * d).
    for (int d = 1; d <= 9; ++d) {
        const QString line = QString::fromStdString(scoreText(11111L * d, 11 * d));
        const QString chain = QString::fromStdString(rensaText(11 * d));
        QVERIFY2(scoreMetrics.horizontalAdvance(line) <= score->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 is %2 wide in %3").arg(line).arg(scoreMetrics.horizontalAdvance(line)).arg(score->width())));
        QVERIFY2(rensaMetrics.horizontalAdvance(chain) <= rensa->contentsRect().width(), qPrintable(chain));
    }
    QCOMPARE(QString::fromStdString(scoreText(most, longestChain)), QStringLiteral("得点:63072 最大71連鎖"));
    QCOMPARE(QString::fromStdString(rensaText(longestChain)), QStringLiteral("71連鎖"));
}

// The fake pump calls beforeWait before each wait of the countdown. At each of the three counts,
// the game controls must be off and a tile face must hit no cell.
void WindowTest::countdownDisablesTheGameControlsAndCoversTheBoard() {
    WindowRig rig;
    QStringList seen;
    rig.pump.beforeWait = [&] {
        QVERIFY(!rig.button("cmdPick")->isEnabled());
        QVERIFY(!rig.button("cmdMix")->isEnabled());
        QVERIFY(!rig.action("mnuStart")->isEnabled());
        QVERIFY(!rig.action("mnuSelect")->isEnabled());
        QVERIFY(!rig.action("mnuReplay")->isEnabled());
        QCOMPARE(rig.board()->cellAt(WindowRig::faceOf(fnGetIndexCode(8, 5))), -1);
        seen << QString::fromStdString(rig.game().screen().countDown);
    };
    QTest::mouseClick(rig.button("cmdPick"), Qt::LeftButton);
    // Cleared so that later waits do not run these checks.
    rig.pump.beforeWait = nullptr;
    QCOMPARE(seen, QStringList({"3", "2", "1"}));
    QVERIFY(rig.button("cmdMix")->isEnabled());
    QCOMPARE(rig.text("cmdPick"), QStringLiteral("投了"));
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Tessaro #%1").arg(rig.game().gameNo()));
    QCOMPARE(rig.board()->cellAt(WindowRig::faceOf(fnGetIndexCode(8, 5))), fnGetIndexCode(8, 5));
}

// F2 deals a game straight away, because the rig's countdown passes at once.
void WindowTest::clickingAPairAwayUpdatesTheLabels() {
    WindowRig rig;
    QTest::keyClick(rig.window.get(), Qt::Key_F2);  // ｽﾀｰﾄ(&N)
    QCOMPARE(rig.game().board().tileCount(), 144);
    QCOMPARE(rig.text("lblRestPai"), QStringLiteral("残り牌：144"));
    const auto [a, b] = rig.linkablePair();
    QVERIFY(a >= 0);
    const auto kind = rig.game().board().iBoard[a];
    rig.clickCell(a);
    QCOMPARE(rig.text("lblOK"), QStringLiteral("どれを取る？"));
    QVERIFY(rig.game().screen().selection.visible);
    rig.clickCell(b);
    QCOMPARE(rig.game().board().iBoard[a], kEmpty);
    QCOMPARE(rig.game().board().iBoard[b], kEmpty);
    QCOMPARE(rig.game().board().tileCount(), 142);
    QCOMPARE(rig.text("lblRestPai"), QStringLiteral("残り牌：142"));
    // The first pair is chain 0, so its score is just the cell distance between the two tiles.
    const int distance = std::abs(columnOf(a) - columnOf(b)) + std::abs(rowOf(a) - rowOf(b));
    QCOMPARE(rig.text("lblScore"), QStringLiteral("得点:%1").arg(distance));
    QCOMPARE(rig.text("lblOK"), QString());
    QVERIFY(rig.game().screen().lines[0].visible);
    QCOMPARE(rig.game().screen().picture[a], kPictureBlank);
    // A second pair at once continues the chain.
    const auto [c, d] = rig.linkablePair();
    QVERIFY(c >= 0);
    rig.clickCell(c);
    rig.clickCell(d);
    QCOMPARE(rig.text("lblRensa"), QStringLiteral("1連鎖"));
    QVERIFY(rig.text("lblScore").endsWith(QStringLiteral(" 最大1連鎖")));
    Q_UNUSED(kind);
}

// A full game lasts 600 ticks: the first tick shows 09:59, and 599 more reach 00:00.
void WindowTest::clockRunsOutToGameOverWhichComesBack() {
    WindowRig rig;
    QTest::mouseClick(rig.button("cmdPick"), Qt::LeftButton);
    rig.window->tickClock();
    QCOMPARE(rig.text("lblTime"), QStringLiteral("09:59"));
    for (int i = 0; i < 599; ++i) rig.window->tickClock();
    QCOMPARE(rig.text("lblTime"), QStringLiteral("00:00"));
    QCOMPARE(rig.text("lblOK"), QStringLiteral("GAME OVER"));
    // The board takes no more clicks.
    const auto [a, b] = rig.linkablePair();
    rig.clickCell(a);
    QVERIFY(!rig.game().screen().selection.visible);
    QCOMPARE(rig.text("lblOK"), QStringLiteral("GAME OVER"));
    // A hint still works and clears the message, which the next tick brings back.
    QTest::mouseClick(rig.button("cmdPick"), Qt::LeftButton);
    QCOMPARE(rig.text("lblOK"), QString());
    QCOMPARE(rig.text("cmdPick"), QStringLiteral("投了 1"));
    rig.window->tickClock();
    QCOMPARE(rig.text("lblOK"), QStringLiteral("GAME OVER"));
    QCOMPARE(rig.text("lblTime"), QStringLiteral("00:00"));
    Q_UNUSED(b);
}

void WindowTest::hoverFrameFollowsTheMouse() {
    WindowRig rig;
    rig.game().fnGameStart(31);
    rig.window->sync();
    const int tile = fnGetIndexCode(5, 4);
    QTest::mouseMove(rig.board(), WindowRig::faceOf(tile));
    QVERIFY(rig.game().screen().hover.visible);
    QCOMPARE(rig.game().screen().hover.cell, tile);
    // Column 1 is on the empty ring around the tiles, so the frame hides there.
    QTest::mouseMove(rig.board(), WindowRig::faceOf(fnGetIndexCode(1, 4)));  // the empty ring
    QVERIFY(!rig.game().screen().hover.visible);
    QTest::mouseMove(rig.board(), WindowRig::faceOf(tile));
    QVERIFY(rig.game().screen().hover.visible);
    // The pointer leaves the board: the frame goes, and comes back on the next tile it meets.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(rig.board(), &leave);
    QVERIFY(!rig.game().screen().hover.visible);
    // The pointer lands two pixels off the face centre, still inside the same cell, so the frame
    // returns on that tile.
    QTest::mouseMove(rig.board(), WindowRig::faceOf(tile) + QPoint(2, 2));
    QVERIFY(rig.game().screen().hover.visible);
    QCOMPARE(rig.game().screen().hover.cell, tile);
}

// Collects the regions of the paint events a widget receives.
class PaintRecorder final : public QObject {
public:
    QRegion painted;
    // Only the painted region is recorded; returning false lets every paint go ahead.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The board as it stands on the screen (the window's backing store, in device pixels) and as a
// full repaint of the board and its labels draws it now.
QImage boardOnScreen(WindowRig& rig) {
    // Pending repaints are handled first, so the backing store holds what the screen would show.
    QCoreApplication::processEvents();
    // When the backing store's paint device is not a QImage, an empty image is returned.
    const auto* store = dynamic_cast<const QImage*>(rig.window->backingStore()->paintDevice());
    if (!store) return {};
    // Logical pixels are turned into device pixels. At a ratio of 2, a board at 10,20 sized
    // 542x389 becomes 20,40 1084x778.
    const qreal dpr = rig.window->devicePixelRatioF();
    const QRect area(rig.board()->mapTo(rig.window.get(), QPoint(0, 0)), rig.board()->size());
    const QRect device(qRound(area.x() * dpr), qRound(area.y() * dpr), qRound(area.width() * dpr),
                       qRound(area.height() * dpr));
    return store->copy(device).convertToFormat(QImage::Format_RGB32);
}
QImage boardRepainted(WindowRig& rig) {
    // grab() draws the whole board afresh, ignoring what is already on the screen.
    return rig.board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// After the deal, the recorder sees only the paints caused by one tick.
void WindowTest::clockTickRepaintsOnlyTheClockAndTheTimeBar() {
    WindowRig rig;
    QTest::keyClick(rig.window.get(), Qt::Key_F2);
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    rig.board()->installEventFilter(&recorder);
    rig.window->tickClock();
    QCoreApplication::processEvents();
    QCOMPARE(rig.text("lblTime"), QStringLiteral("09:59"));
    const QRect clock = rig.window->findChild<QLabel*>(QStringLiteral("lblTime"))->geometry();
    // The time bar's rectangle is rounded out to whole pixels and grown by one pixel on each side.
    const QRect bar = geo::kTimeBar.toAlignedRect().adjusted(-1, -1, 1, 1);
    QVERIFY(recorder.painted.intersects(clock));
    QVERIFY(recorder.painted.intersects(bar));
    // Anything painted outside the clock and the bar is reported by size and place.
    const QRegion elsewhere = recorder.painted - clock - bar;
    QVERIFY2(elsewhere.isEmpty(), qPrintable(QStringLiteral("also painted %1 rectangles around %2,%3")
                                                 .arg(elsewhere.rectCount())
                                                 .arg(elsewhere.boundingRect().x())
                                                 .arg(elsewhere.boundingRect().y())));
    rig.board()->removeEventFilter(&recorder);
}

// Every change the board shows, repainted piecemeal, must leave the screen exactly as a repaint
// of the whole board would draw it: pairs taken (pictures, lines, labels), selection and hover
// frames, a hint's lines, lines vanishing with the clock, the shuffle, the time running out.
void WindowTest::partialRepaintsShowWhatAFullRepaintShows() {
    WindowRig rig;
    // Every pixel is compared, and `differ` grows to the bounding box of all pixels that do not
    // match.
    auto same = [&](const char* step) {
        const QImage screen = boardOnScreen(rig), full = boardRepainted(rig);
        QVERIFY2(screen.size() == full.size(), step);
        QRect differ;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) != full.pixel(x, y)) differ |= QRect(x, y, 1, 1);
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("%1: stale pixels in %2,%3 %4x%5 (device pixels)")
                                                  .arg(QString::fromLatin1(step)).arg(differ.x()).arg(differ.y())
                                                  .arg(differ.width()).arg(differ.height())));
    };
    same("loaded");
    QTest::keyClick(rig.window.get(), Qt::Key_F2);
    same("dealt");
    // Three pairs are taken, with the screen checked after the selection, the hover move, the take
    // and a tick each time.
    for (int n = 0; n < 3; ++n) {
        const auto [a, b] = rig.linkablePair();
        QVERIFY(a >= 0);
        rig.clickCell(a);
        same("first tile selected");
        QTest::mouseMove(rig.board(), WindowRig::faceOf(b));
        same("hover frame moved");
        rig.clickCell(b);
        same("pair taken");
        rig.window->tickClock();
        same("a tick");
    }
    QTest::mouseMove(rig.board(), WindowRig::faceOf(fnGetIndexCode(1, 1)));
    same("hover frame hidden on the empty ring");
    QTest::mouseClick(rig.button("cmdPick"), Qt::LeftButton);
    same("hint lines");
    // Five ticks are enough for the hint's lines to vanish.
    for (int t = 0; t < 5; ++t) rig.window->tickClock();
    same("lines gone with the clock");
    QTest::mouseClick(rig.button("cmdMix"), Qt::LeftButton);
    same("shuffled");
    // With one second left, the next tick ends the game.
    rig.game().setTimeLeftForTest(1);
    rig.window->tickClock();
    same("time up");
}

// Answers the next modal dialog from the event loop: cancels it, or types `text` (a null text
// keeps the default) and accepts.
void answerNextDialog(QString text, bool accept, QString* title = nullptr, QString* label = nullptr,
                      QString* defaultText = nullptr) {
    // The timer fires once the dialog's own event loop is running. The out pointers are copied, so
    // the strings they point to must outlive that call.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("no input dialog open");
            return;
        }
        if (title) *title = dialog->windowTitle();
        if (label) *label = dialog->labelText();
        if (defaultText) *defaultText = dialog->textValue();
        if (accept) {
            if (!text.isNull()) dialog->setTextValue(text);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

// Cancelling the game-number dialog keeps game 500 but adds a minute: 600 + 60 = 660 seconds,
// which shows as 10:59 after one tick.
void WindowTest::gameNumberDialogOpensAndCancelsWithAnExtraMinute() {
    WindowRig rig;
    rig.game().fnGameStart(500);
    rig.window->sync();
    QString title, label, defaultText;
    answerNextDialog({}, false, &title, &label, &defaultText);
    QTest::keyClick(rig.window.get(), Qt::Key_F3);  // 選択(&S)...
    QCOMPARE(title, QStringLiteral("ｹﾞｰﾑ番号の指定"));
    QCOMPARE(label, QStringLiteral("ｹﾞｰﾑ番号を選んでください。\n   (1から 32000まで)"));
    bool isNumber = false;
    const int n = defaultText.toInt(&isNumber);
    QVERIFY(isNumber && n >= 1 && n <= 32000);
    QCOMPARE(rig.game().gameNo(), 500);
    QCOMPARE(rig.game().timeLeft(), 660);
    rig.window->tickClock();
    QCOMPARE(rig.text("lblTime"), QStringLiteral("10:59"));
}

void WindowTest::gameNumberDialogStartsTheChosenGame() {
    WindowRig rig;
    // The chosen number is typed with leading spaces, and game 77 must still start with its own
    // deal.
    answerNextDialog(QStringLiteral("  77"), true);
    rig.action("mnuSelect")->trigger();
    QCOMPARE(rig.game().gameNo(), 77);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Tessaro #77"));
    QCOMPARE(rig.game().board().iBoard, dealBoard(77).iBoard);
}

// Tests QtDialogs directly, without any window.
void WindowTest::askTextReturnsEmptyOnCancelAndTheTextOnOk() {
    QtDialogs dialogs;
    QString label;
    answerNextDialog({}, false, nullptr, &label);
    // Cancel gives an empty string, and the "\r" in the prompt reaches the label as "\n".
    QCOMPARE(dialogs.askText("one\rtwo", "title", "default"), std::string());
    QCOMPARE(label, QStringLiteral("one\ntwo"));
    answerNextDialog(QStringLiteral("typed"), true);
    QCOMPARE(dialogs.askText("prompt", "title", "default"), std::string("typed"));
    QString defaultText;
    answerNextDialog({}, true, nullptr, nullptr, &defaultText);  // OK on the default
    QCOMPARE(dialogs.askText("prompt", "title", "1234"), std::string("1234"));
    QCOMPARE(defaultText, QStringLiteral("1234"));
}

// The board's background is read while the version window is still open; once it closes, the
// background must be light again.
void WindowTest::versionWindowDarkensTheMainWindowWhileOpen() {
    WindowRig rig;
    bool darkWhileOpen = false, modal = false;
    QString caption;
    QTimer::singleShot(0, [&] {
        auto* version = qobject_cast<frmVer*>(QApplication::activeModalWidget());
        if (!version) return;
        darkWhileOpen = rig.board()->darkBackground();
        modal = version->isModal();
        caption = version->windowTitle();
        QTest::mouseClick(version->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    rig.action("mnuVersion")->trigger();
    QVERIFY(darkWhileOpen);
    QVERIFY(modal);
    QCOMPARE(caption, QStringLiteral("Tessaro の ﾊﾞｰｼﾞｮﾝ情報"));
    QVERIFY(!rig.board()->darkBackground());
}

// The main window, the version window and the best scores carry Tessaro's icon themselves (the
// test sets no application icon), and so do the dialogs they own.
void WindowTest::everyWindowCarriesTheProgramIcon() {
    // Icons are compared as 32-pixel images.
    const QImage program = look::windowIcon().pixmap(32).toImage();
    QVERIFY(!program.isNull());
    const auto iconOf = [](const QWidget* w) { return w->windowIcon().pixmap(32).toImage(); };
    WindowRig rig;
    QCOMPARE(iconOf(rig.window.get()), program);
    QStringList seen;
    const auto closeModalWhenShown = [&] {
        // Each scheduled check closes the modal window that is open, after recording its class and
        // checking its icon.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            seen << modal->metaObject()->className();
            QCOMPARE(iconOf(modal), program);
            modal->close();
        });
    };
    closeModalWhenShown();
    rig.action("mnuVersion")->trigger();
    closeModalWhenShown();
    rig.window->showBestScores();
    QCOMPARE(seen, (QStringList{QStringLiteral("tessaro::frmVer"), QStringLiteral("tessaro::frmBestScores")}));
    // An input dialog given the main window as parent takes on its icon, since Qt falls back to
    // the parent's icon when none is set.
    QInputDialog owned(rig.window.get());
    QCOMPARE(iconOf(&owned), program);
}

// The first countdown wait triggers the quit entry, which must end the start before any board is
// laid.
void WindowTest::quitDuringTheCountdownEndsAtOnce() {
    WindowRig rig;
    int waits = 0;
    rig.pump.beforeWait = [&] {
        ++waits;
        QVERIFY(rig.action("mnuEnd")->isEnabled());  // the one game command left during the countdown
        rig.action("mnuEnd")->trigger();
    };
    QTest::keyClick(rig.window.get(), Qt::Key_F2);
    QCOMPARE(waits, 1);
    QVERIFY(rig.game().quitting());
    QCOMPARE(rig.game().board().tileCount(), 0);  // no board laid
    QVERIFY(!rig.window->isVisible());
}

}  // namespace tessaro

// QTEST_MAIN builds the QApplication and runs every private slot of WindowTest in order.
QTEST_MAIN(tessaro::WindowTest)
#include "window_test.moc"
