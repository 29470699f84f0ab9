// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: lookup of the help files, both files at their contents, links with back and
// forward, and the message for a missing file.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "help_viewer.h"

using namespace zenvale;

namespace {

// Searches the whole tree, since MatchRecursive also reaches nested entries, and returns the first
// item whose text equals `text` exactly, or null when none does, so QVERIFY on the result fails
// the test for a missing entry.
QTreeWidgetItem* contentsEntry(QTreeWidget* tree, const QString& text) {
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Creates the parent folders first, so a nested path such as share/zenvale/zenvale.hlp can be
// written under a fresh temporary root; a failed open is recorded as a test failure but returns
// only from this helper.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Counts shown top-level widgets; the missing-file test compares the count before and after to
// prove exactly one new window appears.
int visibleTopLevels() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
    return n;
}

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    // Four rows cover every combination of the two places; `expected` is relative to the temporary
    // root, and an empty value means no file is found.
    void lookupPrefersBesideTheProgramThenTheSharedFolder_data() {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("expected");  // relative to the temporary root, or empty
        QTest::newRow("beside only") << true << false << QStringLiteral("bin/zenvale.hlp");
        QTest::newRow("both: beside wins") << true << true << QStringLiteral("bin/zenvale.hlp");
        QTest::newRow("installed only") << false << true << QStringLiteral("share/zenvale/zenvale.hlp");
        QTest::newRow("nowhere") << false << false << QString();
    }
    // The program folder is root/bin, and the shared folder, as the expected candidates show, is
    // root/share/zenvale, a sibling of bin.
    void lookupPrefersBesideTheProgramThenTheSharedFolder() {
        QFETCH(bool, beside);
        QFETCH(bool, shared);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        if (beside) writeFile(root.filePath(QStringLiteral("bin/zenvale.hlp")), "<p>a</p>");
        if (shared) writeFile(root.filePath(QStringLiteral("share/zenvale/zenvale.hlp")), "<p>b</p>");
        // filePath makes the expectation absolute for comparison with the lookup; for the
        // "nowhere" row `want` stays a null QString.
        const QString want = expected.isEmpty() ? QString() : root.filePath(expected);
        QCOMPARE(findHelpFile(bin, QStringLiteral("zenvale.hlp")), want);
        // A full path beside the program is looked up the same way when it is missing.
        QCOMPARE(findHelpFile(bin, bin + QStringLiteral("/zenvale.hlp")), want);
        // The candidates do not depend on which files exist: bin comes first, then share/zenvale,
        // the same preference the rows check.
        QCOMPARE(helpFileCandidates(bin, QStringLiteral("zenvale.hlp")),
                 (QStringList{root.filePath(QStringLiteral("bin/zenvale.hlp")),
                              root.filePath(QStringLiteral("share/zenvale/zenvale.hlp"))}));
    }

    // One row per help file: its name, the text both the window title and the page start with, a
    // contents entry, and a text from the page body.
    void bothHelpFilesOpenAtTheirContents_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("entry");  // an entry of the table of contents
        QTest::addColumn<QString>("text");   // a text of the page
        QTest::newRow("contents") << QStringLiteral("zenvale.hlp") << QStringLiteral("Zenvale の遊び方")
                                  << QStringLiteral("役の一覧") << QStringLiteral("4翻30符と3翻60符は満貫です");
        QTest::newRow("glossary") << QStringLiteral("vaku.hlp") << QStringLiteral("麻雀用語集")
                                  << QStringLiteral("待ちと聴牌") << QStringLiteral("振聴(フリテン)");
    }
    // The help files are looked up from the test executable's own folder; a freshly opened viewer
    // must sit at the top of its page with back disabled.
    void bothHelpFilesOpenAtTheirContents() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QWidget owner;
        owner.show();
        HelpViewer* v = showHelpFrom(&owner, QCoreApplication::applicationDirPath(), file);
        QVERIFY(v->isVisible());
        QVERIFY(!v->showsMissingFile());
        QCOMPARE(QFileInfo(v->currentFile()).fileName(), file);
        QVERIFY(v->windowTitle().startsWith(title));
        QVERIFY(v->browser()->toPlainText().startsWith(title));
        QVERIFY(v->browser()->toPlainText().contains(text));
        QVERIFY(v->browser()->toPlainText().contains(QStringLiteral("目次")));
        // A value of 0 means the page opens at its start, the table of contents, rather than at
        // some heading.
        QCOMPARE(v->browser()->verticalScrollBar()->value(), 0);
        QVERIFY(contentsEntry(v->contents(), entry));
        QVERIFY(!v->backButton()->isEnabled());
    }

    void contentsLinksBackAndForward() {
        QWidget owner;
        owner.show();
        HelpViewer* v = showHelpFrom(&owner, QCoreApplication::applicationDirPath(), QStringLiteral("zenvale.hlp"));
        // A fixed size and processed events lay the page out with room to scroll, so a jump to a
        // heading moves the scroll bar above 0.
        v->resize(600, 400);
        QApplication::processEvents();

        // An entry of the table of contents leads to its heading.
        QTreeWidgetItem* yaku = contentsEntry(v->contents(), QStringLiteral("役の一覧"));
        QVERIFY(yaku);
        // Emitting itemClicked stands in for a mouse click; the viewer is expected to go to the
        // entry's anchor, the fragment "yaku".
        emit v->contents()->itemClicked(yaku, 0);
        QCOMPARE(v->browser()->source().fragment(), QStringLiteral("yaku"));
        QVERIFY(v->browser()->verticalScrollBar()->value() > 0);
        QVERIFY(v->backButton()->isEnabled());

        // A link into the other file, then back twice and forward once.
        v->browser()->setSource(QUrl(QStringLiteral("vaku.hlp")));
        QCOMPARE(QFileInfo(v->currentFile()).fileName(), QStringLiteral("vaku.hlp"));
        QVERIFY(v->windowTitle().startsWith(QStringLiteral("麻雀用語集")));
        QVERIFY(contentsEntry(v->contents(), QStringLiteral("鳴き")));
        // History is start page, #yaku, vaku.hlp: the first back returns to #yaku in zenvale.hlp,
        // the second to the start, where back disables and forward enables.
        v->backButton()->click();
        QCOMPARE(QFileInfo(v->currentFile()).fileName(), QStringLiteral("zenvale.hlp"));
        QCOMPARE(v->browser()->source().fragment(), QStringLiteral("yaku"));
        v->backButton()->click();
        QVERIFY(v->browser()->source().fragment().isEmpty());
        QVERIFY(!v->backButton()->isEnabled());
        QVERIFY(v->forwardButton()->isEnabled());
        v->forwardButton()->click();
        QCOMPARE(v->browser()->source().fragment(), QStringLiteral("yaku"));

        // Asking for the same help again raises the same window at the contents.
        HelpViewer* again =
            showHelpFrom(&owner, QCoreApplication::applicationDirPath(), QStringLiteral("zenvale.hlp"));
        // A second request for the same file returns the same viewer and scrolls it back to the
        // top, although forward left it at #yaku.
        QCOMPARE(again, v);
        QCOMPARE(v->browser()->verticalScrollBar()->value(), 0);
    }

    void aMissingFileGivesTheViewersMessageAndNothingElse() {
        QTemporaryDir empty;
        QWidget owner;
        owner.show();
        const int before = visibleTopLevels();
        // The empty temporary folder holds no help file, so the viewer must still open and show
        // its own message page.
        HelpViewer* v = showHelpFrom(&owner, empty.path(), QStringLiteral("vaku.hlp"));
        QApplication::processEvents();
        QVERIFY(v->isVisible());
        QVERIFY(v->showsMissingFile());
        const QString page = v->browser()->toPlainText();
        QVERIFY(page.contains(QStringLiteral("ヘルプファイル「vaku.hlp」が見つかりません。")));
        // The message names the full path it tried, in native separators, so on Windows it shows
        // backslashes.
        QVERIFY(page.contains(QDir::toNativeSeparators(empty.filePath(QStringLiteral("vaku.hlp")))));
        QCOMPARE(v->contents()->topLevelItemCount(), 1);  // the message's own heading
        // Exactly one window more: the message lives inside the help window, not in a separate
        // message box.
        QCOMPARE(visibleTopLevels(), before + 1);         // the help window and no message box

        // The same window then shows a file that exists, with a fresh history.
        showHelpFrom(&owner, QCoreApplication::applicationDirPath(), QStringLiteral("vaku.hlp"));
        QVERIFY(!v->showsMissingFile());
        QVERIFY(v->browser()->toPlainText().startsWith(QStringLiteral("麻雀用語集")));
        QVERIFY(!v->backButton()->isEnabled());
    }

    void escapeClosesTheHelpWindow() {
        QWidget owner;
        owner.show();
        HelpViewer* v = showHelpFrom(&owner, QCoreApplication::applicationDirPath(), QStringLiteral("zenvale.hlp"));
        // Escape sent to the viewer itself must hide it.
        QTest::keyClick(v, Qt::Key_Escape);
        QVERIFY(!v->isVisible());
    }
};

// QTEST_MAIN creates the QApplication that widgets need and runs every private slot, each _data
// slot feeding its rows.
QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
