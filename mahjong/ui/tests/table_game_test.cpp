// Whole games through the real windows: the player uses only clicks and keys.

#include <QtTest>

#include "table_rig.h"

using namespace zenvale;
using namespace zenvale::testing;

class TableGameTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameWithKeysAlone() {
        TableRig rig;
        int questions = 0;
        rig.onWait = [&] {
            if (rig.shows(rig.info().cmdOk())) {
                QTest::keyClick(&rig.info(), Qt::Key_Return);
            } else if (rig.screen().controls.yesNo) {
                ++questions;
                rig.key(Qt::Key_Return);
            } else if (isCombinationChoice(rig.question())) {
                rig.clickChoice(0);
            }
        };
        rig.clickStart();
        int steps = 0;
        while (!rig.shows(&rig.title) && ++steps < 5000) {
            if (rig.discardAwaited())
                rig.key(Qt::Key_Return);
            else if (rig.shows(rig.disp().lblOk()))
                rig.key(Qt::Key_Return);
            else if (rig.shows(&rig.score()))
                QTest::keyClick(&rig.score(), Qt::Key_Return);
            else if (rig.shows(rig.info().cmdOk()))
                QTest::keyClick(&rig.info(), Qt::Key_Return);
            else
                QFAIL("the game waits for nothing the player can do");
        }
        QVERIFY(rig.shows(&rig.title));
        QVERIFY(rig.st().bHanchanEnd);
        qDebug() << "steps" << steps << "questions" << questions;
    }
};

QTEST_MAIN(TableGameTest)
#include "table_game_test.moc"
