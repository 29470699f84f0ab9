// SPDX-License-Identifier: GPL-3.0-or-later
// The standings window over standings filled by the engine: between hands (turn order from the
// first dealer, the dealer mark, the change column) and at the end (placings, "半荘終了"), the
// message line, and its OK by click or Enter only while it shows.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "frmInfo.h"
#include "window_samples.h"

using namespace zenvale;

namespace {

QString shown(const frmInfo& w, const QString& name) {
    auto* l = w.findChild<QLabel*>(name);
    if (!l) qFatal("no label %s", qPrintable(name));
    return l->text();
}

// Row j as "left column|name|points|change".
QString row(const frmInfo& w, int j) {
    return QStringList{shown(w, QStringLiteral("lblOya%1").arg(j)), shown(w, QStringLiteral("lblName%1").arg(j)),
                       shown(w, QStringLiteral("lblScore%1").arg(j)), shown(w, QStringLiteral("lblPlusMinus%1").arg(j))}
        .join(QLatin1Char('|'));
}

}  // namespace

class StandingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void standings_data() {
        QTest::addColumn<bool>("end");
        QTest::addColumn<QStringList>("title");  // lblBa, lblKyoku, lblHonba
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        // Seat 3 dealt first: rows 3, 4, 1, 2; South 2 is dealt by seat 4.
        QTest::newRow("between hands")
            << false << QStringList{"南場", "2局", "1本場"}
            << QStringList{"|Lusvenna|24000|", "親|Pimmra|20000|", "|あなた|18700|-5800", "|Orvena|37300|+5800"}
            << "OKを押して下さい。";
        // 41000 + 20000 for the top; each result against 30000.
        QTest::newRow("end of the game")
            << true << QStringList{"成績", "", "半荘終了"}
            << QStringList{"1|Orvena|61000|+31000", "2|あなた|30100|+100", "3|Pimmra|19900|-10100",
                           "4|Lusvenna|9000|-21000"}
            << "OKを押して下さい。";
    }
    void standings() {
        QFETCH(bool, end);
        frmInfo w;
        w.sync(end ? samples::endOfGame() : samples::betweenHands());
        QTEST((QStringList{shown(w, "lblBa"), shown(w, "lblKyoku"), shown(w, "lblHonba")}), "title");
        QStringList rows;
        for (int j = 1; j <= 4; ++j) rows << row(w, j);
        QTEST(rows, "rows");
        QTEST(shown(w, "lblMessage"), "message");
        QVERIFY(!w.cmdOk()->isHidden());
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblPlusMinus1"))->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
    }

    void okOnlyWhileItShows() {
        frmInfo w;
        QCOMPARE(w.windowTitle(), QStringLiteral("得点表"));
        InfoBoard waiting = samples::betweenHands();
        waiting.lblMessage = "しばらくお待ち下さい。";
        waiting.bOkShown = false;
        w.sync(waiting);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy ok(&w, &frmInfo::okClicked);
        QCOMPARE(shown(w, "lblMessage"), QStringLiteral("しばらくお待ち下さい。"));
        QVERIFY(w.cmdOk()->isHidden());
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(ok.count(), 0);

        w.sync(samples::betweenHands());
        QVERIFY(w.cmdOk()->isVisible());
        QTest::keyClick(&w, Qt::Key_Y);
        QCOMPARE(ok.count(), 0);
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(ok.count(), 1);
        QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
        QCOMPARE(ok.count(), 2);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(StandingsWindowTest)
#include "standings_window_test.moc"
