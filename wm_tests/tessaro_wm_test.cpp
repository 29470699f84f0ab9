// SPDX-License-Identifier: GPL-3.0-or-later
// Tessaro's windows under a real window manager (openbox on Xvfb, see with_window_manager.sh):
// the window manager's close on the version window, the best scores and the dialogs takes the
// player back to the game with the dialog's "no"; on the game's window it ends the program as
// "終了(&X)" does.

#include <QtTest>

#include "window_manager.h"
#include "window_rig.h"

using namespace tessaro;
using namespace wmtest;

class TessaroWindowManagerTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void versionAndBestScoresCloseBackToTheGame() {
        testing::WindowRig rig;
        QVERIFY(waitFor([&] { return onScreen(rig.window.get()); }));
        for (const char* name : {"mnuVersion", "mnuBestScores"}) {
            int closed = 0;
            closeNextModal(&closed);
            rig.action(name)->trigger();
            QCOMPARE(closed, 1);
            QVERIFY2(waitFor([&] { return onScreen(rig.window.get()); }), name);
        }
        QVERIFY(!rig.game().quitting());
    }

    void dialogsClosedByTheWindowManagerAnswerNo() {
        testing::WindowRig rig;
        QVERIFY(waitFor([&] { return onScreen(rig.window.get()); }));
        int closed = 0;
        closeNextModal(&closed);
        QVERIFY(!rig.dialogs->confirm("ﾊｲｽｺｱをすべて消去します。よろしいですか？", "ﾊｲｽｺｱ"));
        QCOMPARE(closed, 1);
        closeNextModal(&closed);
        QCOMPARE(rig.dialogs->askText("ｹﾞｰﾑ番号", "選択", "1"), std::string());
        QCOMPARE(closed, 1);
        closeNextModal(&closed);
        rig.dialogs->inform("ﾊｲｽｺｱを保存できませんでした。", "ﾊｲｽｺｱ");
        QCOMPARE(closed, 1);
        QVERIFY(waitFor([&] { return onScreen(rig.window.get()); }));
        QVERIFY(!rig.game().quitting());
    }

    // Last: the program ends.
    void closingTheWindowEndsTheProgramAsItsQuitDoes() {
        testing::WindowRig rig;
        QVERIFY(closeAndWait(rig.window.get()));
        QVERIFY(rig.game().quitting());
        QVERIFY(waitFor([&] { return offScreen(rig.window.get()); }));
    }
};

QTEST_MAIN(TessaroWindowManagerTest)
#include "tessaro_wm_test.moc"
