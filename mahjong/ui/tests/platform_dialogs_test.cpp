// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's dialogs and waits, on real widgets.

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "qt_platform.h"

using namespace zenvale;

namespace {
// Runs `act` on the modal dialog as soon as it is shown.
template <typename Dialog, typename Act>
void whenShown(Act act) {
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) {
                act(d);
                return;
            }
        }
        QFAIL("no dialog was shown");
    });
}
}  // namespace

class PlatformDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void askTextReturnsEmptyOnCancel() {
        whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
        QCOMPARE(askText(nullptr, QStringLiteral("line 1\rline 2"), QStringLiteral("t"), QStringLiteral("Player")),
                 QString());
    }

    void askTextReturnsWhatWasTyped() {
        whenShown<QInputDialog>([](QInputDialog* d) {
            QCOMPARE(d->textValue(), QStringLiteral("Player"));
            QCOMPARE(d->labelText(), QStringLiteral("\nline 1\nline 2"));
            d->setTextValue(QStringLiteral("山田"));
            d->accept();
        });
        QCOMPARE(askText(nullptr, QStringLiteral("\r\nline 1\rline 2"), QStringLiteral("t"), QStringLiteral("Player")),
                 QStringLiteral("山田"));
    }

    void confirmHasCancelAsDefaultAndQuestionIcon() {
        whenShown<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->windowTitle(), QStringLiteral("確認"));
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
            QTest::keyClick(box, Qt::Key_Return);  // Enter takes the default
        });
        QVERIFY(!confirm(nullptr, QStringLiteral("quit?"), QStringLiteral("確認")));

        whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        QVERIFY(confirm(nullptr, QStringLiteral("quit?"), QStringLiteral("確認")));
    }

    void timedPauseLastsAtLeastItsTimeAndHandlesEvents() {
        QtClock clock;
        QtEventPump pump;
        bool fired = false;
        QTimer::singleShot(50, [&] { fired = true; });
        const double start = clock.secondsSinceMidnight();
        waitSeconds(clock, pump, 0.2);
        QVERIFY(elapsedSeconds(start, clock.secondsSinceMidnight()) >= 0.2);
        QVERIFY(fired);
    }
};

QTEST_MAIN(PlatformDialogsTest)
#include "platform_dialogs_test.moc"
