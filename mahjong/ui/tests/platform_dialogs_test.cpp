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
    // A zero-delay shot runs once the event loop turns, which happens inside the modal dialog's
    // own exec, so the dialog is already shown when the search runs; finding none marks the test
    // failed.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Only a visible dialog of the wanted type gets `act`, so hidden leftovers of earlier
            // dialogs are passed over.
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
        // A rejected dialog must give an empty string, not the default text "Player".
        whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
        QCOMPARE(askText(nullptr, QStringLiteral("line 1\rline 2"), QStringLiteral("t"), QStringLiteral("Player")),
                 QString());
    }

    void askTextReturnsWhatWasTyped() {
        whenShown<QInputDialog>([](QInputDialog* d) {
            QCOMPARE(d->textValue(), QStringLiteral("Player"));
            // The prompt "\r\nline 1\rline 2" arrives as "\nline 1\nline 2": each "\r\n" and each
            // lone "\r" become "\n".
            QCOMPARE(d->labelText(), QStringLiteral("\nline 1\nline 2"));
            d->setTextValue(QStringLiteral("山田"));
            d->accept();
        });
        QCOMPARE(askText(nullptr, QStringLiteral("\r\nline 1\rline 2"), QStringLiteral("t"), QStringLiteral("Player")),
                 QStringLiteral("山田"));
    }

    // The name dialog takes at most 5 full-width or 10 half-width characters, however they are
    // typed, and shows a longer name it is given cut to that length.
    void askNameTakesNoMoreThanANameMayHold_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        // Kanji count 2 each: five fill the 10-wide limit, so the sixth is dropped; twelve letters
        // keep ten.
        QTest::newRow("six kanji") << QString() << QStringLiteral("山田太郎花子") << QStringLiteral("山田太郎花");
        QTest::newRow("twelve letters") << QString() << QStringLiteral("abcdefghijkl") << QStringLiteral("abcdefghij");
        // a, b = 2, 山田 = 4, ｶﾅ = 2, 太 = 2, total 10; 郎 would make 12.
        QTest::newRow("mixed: 漢字 counts 2, ｶﾅ 1") << QString() << QStringLiteral("ab山田ｶﾅ太郎x")
                                                  << QStringLiteral("ab山田ｶﾅ太");
        // abc = 3 and each 𠮷 counts 2, so three make 9 and a fourth would make 11; the cut never
        // splits the pair.
        QTest::newRow("a pair of surrogates stays whole") << QString() << QStringLiteral("abc𠮷𠮷𠮷𠮷")
                                                          << QStringLiteral("abc𠮷𠮷𠮷");
        // The stored name is cut when shown: 寿限無寿限, five kanji, is 10 wide.
        QTest::newRow("long stored name") << QStringLiteral("寿限無寿限無五劫") << QString()
                                          << QStringLiteral("寿限無寿限");
    }
    void askNameTakesNoMoreThanANameMayHold() {
        QFETCH(QString, given);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        whenShown<QInputDialog>([typed](QInputDialog* d) {
            auto* line = d->findChild<QLineEdit*>();
            QVERIFY(line);
            if (!typed.isEmpty()) {
                line->clear();
                // One key press per character, as an input method sends them (a pair of
                // surrogates in one press).
                for (qsizetype i = 0; i < typed.size();) {
                    // A high surrogate and its partner go in one event, as an input method sends
                    // them.
                    const qsizetype length = typed[i].isHighSurrogate() ? 2 : 1;
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed.mid(i, length));
                    QApplication::sendEvent(line, &press);
                    i += length;
                }
            }
            d->accept();
        });
        QCOMPARE(askName(nullptr, QStringLiteral("name?"), QStringLiteral("t"), given), answer);
    }

    void confirmHasCancelAsDefaultAndQuestionIcon() {
        whenShown<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->windowTitle(), QStringLiteral("確認"));
            // Cancel is the default, so Enter answers no and confirm returns false.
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
        // The 50 ms timer can only fire during the 200 ms wait if waitSeconds handles events
        // through the pump.
        QTimer::singleShot(50, [&] { fired = true; });
        const double start = clock.secondsSinceMidnight();
        waitSeconds(clock, pump, 0.2);
        QVERIFY(elapsedSeconds(start, clock.secondsSinceMidnight()) >= 0.2);
        QVERIFY(fired);
    }
};

QTEST_MAIN(PlatformDialogsTest)
#include "platform_dialogs_test.moc"
