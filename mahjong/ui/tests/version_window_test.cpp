// SPDX-License-Identifier: GPL-3.0-or-later
// The version window: its texts and shadows, and the three ways to close it.

#include <QtTest>

#include "frmVer.h"
#include "shadow_label.h"
#include "label_button.h"

using namespace zenvale;

class VersionWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The title's shadow is black and the version's dark green, so each label is checked for its
    // own shadow; only the title's white text colour is compared.
    void showsTitleAndVersionWithTheirShadows() {
        frmVer w;
        QCOMPARE(w.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(w.lblTitle()->text(), QStringLiteral("Zenvale"));
        QCOMPARE(w.lblTitle()->shadowColor(), QColor(0, 0, 0));
        QCOMPARE(w.lblVersion()->text(), QStringLiteral("ver 0.20"));
        QCOMPARE(w.lblVersion()->shadowColor(), QColor(0, 64, 0));
        QCOMPARE(w.lblTitle()->textColor(), QColor(255, 255, 255));
    }

    // A key of 0 is the mark for a mouse click on lblOk; every other row presses the given key on
    // the window.
    void okEnterAndEscapeCloseIt_data() {
        QTest::addColumn<int>("key");  // 0: a click on the OK
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void okEnterAndEscapeCloseIt() {
        QFETCH(int, key);
        frmVer w;
        w.show();
        // Waits until the window is exposed, so the key and mouse events below reach a shown
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Y goes first to show that only the chosen ways close the window, not any key.
        QTest::keyClick(&w, Qt::Key_Y);  // other keys leave it open
        QVERIFY(w.isVisible());
        if (key == 0)
            QTest::mouseClick(w.lblOk(), Qt::LeftButton);
        else
            QTest::keyClick(&w, static_cast<Qt::Key>(key));
        // Every row, click or key, must leave the window hidden.
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(VersionWindowTest)
#include "version_window_test.moc"
