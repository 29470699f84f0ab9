// SPDX-License-Identifier: GPL-3.0-or-later
// Zenvale's windows under a real window manager (openbox on Xvfb, see with_window_manager.sh):
// a table minimised with Home and restored by the window manager, as a task bar does, comes back
// at the next hand and in a new game with its hand window; the window manager's close on any
// window leaves a window on the screen or ends the program with the record written.

#include <QTemporaryDir>
#include <QtTest>

#include "display_scale.h"
#include "frmData.h"
#include "frmSetup.h"
#include "frmVer.h"
#include "help_viewer.h"
#include "qt_platform.h"
#include "settings_store.h"
#include "table_rig.h"
#include "window_manager.h"

using namespace zenvale;
using namespace zenvale::testing;
using namespace wmtest;

namespace {

constexpr int kRounds = 5;

// The real windows with the record and the settings in folders of their own.
struct Rig : TableRig {
    QTemporaryDir folder;
    QTemporaryDir settingsFolder;
    records::SettingsStore store{settingsFolder.filePath(QStringLiteral("Zenvale.conf"))};
    bool ended = false;
    int standingsOks = 0;

    Rig() : TableRig(std::make_unique<MtRandom>(99u)) {
        title.attach(st(), store, [this] { game->programStart(); });
        title.askText = [](const QString&, const QString&, const QString&) {
            return QStringLiteral("Tester");
        };
        title.reportWriteFailure = [](const QString&) {};
        QObject::connect(&title, &frmMain::programEnded, &title, [this] { ended = true; });
        QObject::connect(game.get(), &GameController::programEnding, game.get(), [this] { ended = true; });
        title.programStart(folder.path());
        // The player answers every question with Enter: yes to a win, no to a call, the OK.
        onWait = [this] {
            if (shows(info().cmdOk())) {
                ++standingsOks;
                QTest::keyClick(&info(), Qt::Key_Return);
            } else if (screen().controls.yesNo) {
                key(Qt::Key_Return);
            }
        };
    }
    QString recordFile() const { return folder.filePath(QStringLiteral("Zenvale.Dat")); }

    // Plays on with Enter until `reached` holds at the top level (the engine back in the event loop).
    template <typename F>
    bool playUntil(F reached) {
        for (int steps = 0; steps < 3000; ++steps) {
            if (reached()) return true;
            if (discardAwaited() || shows(disp().lblOk()))
                key(Qt::Key_Return);
            else if (shows(&score()))
                QTest::keyClick(&score(), Qt::Key_Return);
            else if (shows(info().cmdOk()))
                QTest::keyClick(&info(), Qt::Key_Return);
            else
                QTest::qWait(10);
        }
        return false;
    }
    // Starts a game and plays to the human's first discard, with the table and hand on the screen.
    // Returns what is amiss, or the empty text.
    QString startToFirstDiscard() {
        clickStart();
        if (!playUntil([this] { return discardAwaited(); })) return QStringLiteral("no discard awaited");
        if (!waitFor([this] { return onScreen(&disp()); })) return QStringLiteral("the table is not on the screen");
        if (!waitFor([this] { return onScreen(&hand()); })) return QStringLiteral("the hand window is not on the screen");
        if (!waitFor([this] { return disp().isActiveWindow(); })) return QStringLiteral("the table is not active");
        return QString();
    }
    // Home, then the window manager's restore: the table and the hand window are back.
    bool minimiseAndRestoreByWindowManager() {
        // The table is activated when it shows; a Home before the window manager has done so
        // would be undone by that activation.
        if (!waitFor([this] { return disp().isActiveWindow(); })) return false;
        key(Qt::Key_Home);
        return waitFor([this] { return iconified(&disp()) && offScreen(&hand()); }) &&
               activateByWindowManager(&disp()) &&
               waitFor([this] { return onScreen(&disp()) && onScreen(&hand()); });
    }
};

}  // namespace

class ZenvaleWindowManagerTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each runs the round several times: whether the fault shows in one round depends on the order
    // in which the window manager's changes reach the program.
    void tableRestoredByTheWindowManagerComesBackAtTheNextHand() {
        Rig rig;
        QCOMPARE(rig.startToFirstDiscard(), QString());
        for (int round = 1; round <= kRounds; ++round) {
            QVERIFY(rig.minimiseAndRestoreByWindowManager());
            const int oks = rig.standingsOks;
            QVERIFY(rig.playUntil([&] { return rig.standingsOks > oks && rig.discardAwaited(); }));
            QVERIFY2(waitFor([&] { return onScreen(&rig.disp()); }), "the table stays minimised at the next hand");
            QVERIFY2(waitFor([&] { return onScreen(&rig.hand()); }), "the hand window stays hidden at the next hand");
        }
    }

    void tableRestoredByTheWindowManagerComesBackInANewGame() {
        Rig rig;
        QCOMPARE(rig.startToFirstDiscard(), QString());
        for (int round = 1; round <= kRounds; ++round) {
            QVERIFY(rig.minimiseAndRestoreByWindowManager());
            rig.menu(rig.disp().mnuReturnTitle());
            QVERIFY(waitFor([&] { return onScreen(&rig.title) && offScreen(&rig.disp()); }));
            QCOMPARE(rig.startToFirstDiscard(), QString());  // the table and the hand window are back
        }
    }

    void homeAndRestoreByTheProgramStillWork() {
        // The table's own way back: the window shown again by the next hand after Home with no
        // restore in between.
        Rig rig;
        QCOMPARE(rig.startToFirstDiscard(), QString());
        rig.key(Qt::Key_Home);
        QVERIFY(waitFor([&] { return iconified(&rig.disp()) && offScreen(&rig.hand()); }));
        const int oks = rig.standingsOks;
        QVERIFY(rig.playUntil([&] { return rig.standingsOks > oks && rig.discardAwaited(); }));
        QVERIFY(waitFor([&] { return onScreen(&rig.disp()) && onScreen(&rig.hand()); }));
    }

    void closingTheSettingsMenuOrTheRecordReturnsToTheTitle_data() {
        QTest::addColumn<bool>("settings");
        QTest::newRow("設定メニュー") << true;
        QTest::newRow("個人データ") << false;
    }
    void closingTheSettingsMenuOrTheRecordReturnsToTheTitle() {
        QFETCH(bool, settings);
        Rig rig;
        QVERIFY(waitFor([&] { return onScreen(&rig.title); }));
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(settings ? rig.title.cmdOption() : rig.title.cmdPrivate(), Qt::LeftButton);
            QWidget* opened =
                settings ? static_cast<QWidget*>(rig.title.setupWindow()) : rig.title.dataWindow();
            QVERIFY(waitFor([&] { return onScreen(opened) && offScreen(&rig.title); }));
            QVERIFY(closeAndWait(opened));
            QVERIFY2(waitFor([&] { return onScreen(&rig.title); }), "no window left on the screen");
            QVERIFY(waitFor([&] { return offScreen(opened); }));
        }
        QVERIFY(!rig.ended);
    }

    void gameWindowsStayWhenClosed() {
        // The standings, score and hand windows wait for their OK or the table: the close is refused.
        Rig rig;
        QCOMPARE(rig.startToFirstDiscard(), QString());
        rig.info().show();
        rig.score().show();
        for (QWidget* w : {static_cast<QWidget*>(&rig.info()), static_cast<QWidget*>(&rig.score()),
                           static_cast<QWidget*>(&rig.hand())}) {
            QVERIFY2(closeAndWait(w), qPrintable(w->windowTitle()));
            QVERIFY2(onScreen(w), qPrintable(w->windowTitle()));
        }
        QVERIFY(onScreen(&rig.disp()));
        QVERIFY(!rig.ended);
    }

    void dialogsClosedByTheWindowManagerAnswerNoAndLeaveTheirOwner() {
        Rig rig;
        QVERIFY(waitFor([&] { return onScreen(&rig.title); }));
        int closed = 0;

        closeNextModal(&closed);
        QVERIFY(!confirm(&rig.title, QStringLiteral("Zenvaleを終了しますか？"), QStringLiteral("確認")));
        QCOMPARE(closed, 1);
        QVERIFY(waitFor([&] { return onScreen(&rig.title); }));

        closeNextModal(&closed);
        QCOMPARE(askText(&rig.title, QStringLiteral("名前"), QStringLiteral("プレイヤー名"),
                         QStringLiteral("Tester")),
                 QString());
        QCOMPARE(closed, 1);
        QVERIFY(waitFor([&] { return onScreen(&rig.title); }));

        QTest::mouseClick(rig.title.cmdOption(), Qt::LeftButton);
        frmSetup* menu = rig.title.setupWindow();
        QVERIFY(waitFor([&] { return onScreen(menu); }));
        closeNextModal(&closed);
        QCOMPARE(askScalePercent(menu, scaleQuestion(), 100), 0);
        QCOMPARE(closed, 1);
        QVERIFY(waitFor([&] { return onScreen(menu); }));
        menu->closeMenu();

        QCOMPARE(rig.startToFirstDiscard(), QString());
        closeNextModal(&closed);
        frmVer version(&rig.disp());
        QCOMPARE(version.exec(), int(QDialog::Rejected));
        QCOMPARE(closed, 1);
        QVERIFY(waitFor([&] { return onScreen(&rig.disp()); }));

        HelpViewer* help = showHelpFrom(&rig.disp(), rig.folder.path(), QStringLiteral("zenvale.hlp"));
        QVERIFY(closeAndWait(help));
        QVERIFY(waitFor([&] { return offScreen(help) && onScreen(&rig.disp()); }));
        QVERIFY(!rig.ended);
    }

    // Last: these end the program (QCoreApplication::exit), after which no dialog could run.
    void closingTheTitleOrTheTableEndsTheProgramWithTheRecord_data() {
        QTest::addColumn<bool>("table");
        QTest::newRow("title") << false;
        QTest::newRow("table") << true;
    }
    void closingTheTitleOrTheTableEndsTheProgramWithTheRecord() {
        QFETCH(bool, table);
        Rig rig;
        QWidget* w = &rig.title;
        if (table) {
            QCOMPARE(rig.startToFirstDiscard(), QString());
            w = &rig.disp();
        }
        QVERIFY(!QFileInfo::exists(rig.recordFile()));
        QVERIFY(closeAndWait(w));
        QVERIFY(waitFor([&] { return rig.ended; }));
        QVERIFY2(QFileInfo::exists(rig.recordFile()), "the record of the run is not written");
    }
};

QTEST_MAIN(ZenvaleWindowManagerTest)
#include "zenvale_wm_test.moc"
