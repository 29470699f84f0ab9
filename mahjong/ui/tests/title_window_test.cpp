// The title window: texts, keys and the quit question.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "frmMain.h"

using namespace zenvale;

class TitleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsVersionAndKeepsFolderWithTrailingSeparator() {
        frmMain w;
        w.programStart(QStringLiteral("/opt/zenvale"));
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Zenvale"));
        QCOMPARE(w.lblVersion()->text(), QStringLiteral("ver 0.20"));
        QCOMPARE(w.sAppPath(), QStringLiteral("/opt/zenvale/"));
        w.programStart(QStringLiteral("/"));
        QCOMPARE(w.sAppPath(), QStringLiteral("/"));
    }

    void buttonsCarryTheirCaptions() {
        frmMain w;
        QCOMPARE(w.cmdInitialize()->text(), QStringLiteral("スタート(&S)"));
        QCOMPARE(w.cmdOption()->text(), QStringLiteral("設定(&O)"));
        QCOMPARE(w.cmdPrivate()->text(), QStringLiteral("個人データ(&D)"));
        QCOMPARE(w.cmdQuit()->text(), QStringLiteral("終了(&Q)"));
        QVERIFY(w.cmdInitialize()->isDefault());
    }

    void escapeAsksAndCancelKeepsTheProgram() {
        frmMain w;
        w.programStart(QStringLiteral("/tmp"));
        QString asked, title;
        bool ended = false;
        w.askConfirm = [&](const QString& m, const QString& t) {
            asked = m;
            title = t;
            return false;
        };
        w.fnProgramEnd = [&] { ended = true; };
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(asked, QStringLiteral("Zenvaleを終了しますか？"));
        QCOMPARE(title, QStringLiteral("確認"));
        QVERIFY(!ended);
        QVERIFY(w.isVisible());
    }

    void okEndsTheProgramAfterWritingTheRecord() {
        frmMain w;
        w.programStart(QStringLiteral("/tmp"));
        QStringList order;
        w.askConfirm = [](const QString&, const QString&) { return true; };
        w.fnProgramEnd = [&] { order << QStringLiteral("record"); };
        connect(&w, &frmMain::programEnded, [&] { order << QStringLiteral("end"); });
        w.cmdQuit()->click();
        QCOMPARE(order, (QStringList{QStringLiteral("record"), QStringLiteral("end")}));
    }
};

QTEST_MAIN(TitleWindowTest)
#include "title_window_test.moc"
