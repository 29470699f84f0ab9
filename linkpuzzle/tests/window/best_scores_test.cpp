// SPDX-License-Identifier: GPL-3.0-or-later
// Tessaro's best scores through the window: a won game enters the table and the window shows it
// with its row picked out, a game that does not make the ten is kept out, the menu entry shows
// the table and clears it after a confirmation, a damaged file gives what can be read, a failed
// write is reported once.
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "best_scores_file.h"
#include "frmBestScores.h"
#include "window_rig.h"

using tessaro::testing::WindowRig;

namespace tessaro {

namespace {

// Answers confirmations with `confirmAnswer` and records every question and message.
class RecordingDialogs final : public Dialogs {
public:
    bool confirmAnswer = false;
    QStringList confirms, informs;
    bool confirm(const std::string& message, const std::string&) override {
        confirms << QString::fromStdString(message);
        return confirmAnswer;
    }
    void inform(const std::string& message, const std::string&) override { informs << QString::fromStdString(message); }
    std::string askText(const std::string&, const std::string&, const std::string&) override { return {}; }
};

// What the best-scores window showed when it opened; `act` runs on it before OK closes it.
struct SeenWindow {
    int opened = 0;
    QString caption;
    int highlighted = -2;
    QList<QStringList> rows;  // the header, then every row with a game
    QString emptyNote;
    std::function<void(frmBestScores&)> act;

    void watch(frmMain& window) {
        QObject::connect(&window, &frmMain::bestScoresOpened, &window, [this] {
            auto* w = qobject_cast<frmBestScores*>(QApplication::activeModalWidget());
            if (!w) return;
            ++opened;
            caption = w->windowTitle();
            highlighted = w->highlightedRow();
            rows.clear();
            for (int r = -1; r < kBestScoresKept; ++r) {
                QStringList row;
                for (int c = 0; c < frmBestScores::kColumns; ++c) row << w->text(r, c);
                if (!row.first().isEmpty()) rows << row;
            }
            emptyNote = w->emptyNote();
            if (act) act(*w);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
    }
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<RecordingDialogs> recording() { return std::make_unique<RecordingDialogs>(); }
RecordingDialogs& dialogsOf(WindowRig& rig) { return static_cast<RecordingDialogs&>(*rig.dialogs); }

// Game 1, won by taking the hint's pair each time, all in one chain.
void winGameOne(WindowRig& rig) {
    rig.game().fnGameStart(1);
    rig.window->sync();
    rig.takePairsUntil(0);
}

}  // namespace

class BestScoresTest : public QObject {
    Q_OBJECT

private slots:
    void menuEntryComesAfterTheExistingOnes();
    void wonGameEntersTheTableAndTheWindowPicksOutItsRow();
    void wonGameBelowTheTenIsKeptOutAndShowsNoWindow();
    void unwonGameRecordsNothing();
    void menuShowsWhatADamagedFileStillHoldsAndClearsAfterConfirmation();
    void failedWriteIsReportedOnce();
};

void BestScoresTest::menuEntryComesAfterTheExistingOnes() {
    WindowRig rig;
    QStringList names;
    for (QAction* a : rig.window->findChild<QMenu*>(QStringLiteral("mnuGame"))->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    const QStringList before = {"mnuStart", "mnuSelect", "mnuReplay", "-", "mnuRecord", "mnuOption", "-", "mnuUndo", "-", "mnuEnd"};
    QCOMPARE(names.mid(0, before.size()), before);
    QCOMPARE(names.mid(before.size(), 2), QStringList({"-", "mnuBestScores"}));
    QCOMPARE(rig.action("mnuBestScores")->text(), QStringLiteral("ﾊｲｽｺｱ"));
    QVERIFY(rig.action("mnuBestScores")->isEnabled());
}

void BestScoresTest::wonGameEntersTheTableAndTheWindowPicksOutItsRow() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("best_scores.txt"));
    writeFile(path, "63072 71 100 5 2024-01-02\n100 1 9 6 2024-01-03\n63072 70 200 7 2024-01-04\n");
    WindowRig rig(recording(), path);
    SeenWindow seen;
    seen.watch(*rig.window);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    winGameOne(rig);

    QCOMPARE(rig.text("lblOK"), QStringLiteral("祝！和了"));
    QCOMPARE(seen.opened, 1);
    QCOMPARE(seen.caption, QStringLiteral("Tessaro の ﾊｲｽｺｱ"));
    QCOMPARE(seen.rows.value(0), QStringList({"順位", "得点", "最大連鎖", "残り時間", "ｹﾞｰﾑ番号", "日付"}));
    QCOMPARE(seen.rows.size(), 1 + 4);
    const QString score = QString::number(rig.game().total());
    QCOMPARE(seen.highlighted, 2);  // below the two 63072s, above the 100
    QCOMPARE(seen.rows[1], QStringList({"1", "63072", "71", "01:40", "5", "2024/01/02"}));
    QCOMPARE(seen.rows[2], QStringList({"2", "63072", "70", "03:20", "7", "2024/01/04"}));
    QCOMPARE(seen.rows[3], QStringList({"3", score, "71", "10:00", "1", today}));
    QCOMPARE(seen.rows[4], QStringList({"4", "100", "1", "00:09", "6", "2024/01/03"}));
    QCOMPARE(seen.emptyNote, QString());

    // Kept in the file, and read back by the next start.
    const BestScoreTable kept = readBestScores(path);
    QCOMPARE(kept.rows().size(), std::size_t(4));
    QCOMPARE(kept.rows()[2].score, rig.game().total());
    QCOMPARE(kept.rows()[2].gameNo, 1);
    QCOMPARE(kept.rows()[2].timeLeft, 600);
    QVERIFY(dialogsOf(rig).informs.isEmpty());
}

void BestScoresTest::wonGameBelowTheTenIsKeptOutAndShowsNoWindow() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("best_scores.txt"));
    QByteArray ten;
    for (int i = 1; i <= 10; ++i) ten += "63072 71 1 " + QByteArray::number(i) + " 2024-01-01\n";
    writeFile(path, ten);
    const QByteArray before = readFile(path);
    WindowRig rig(recording(), path);
    SeenWindow seen;
    seen.watch(*rig.window);
    winGameOne(rig);
    QCOMPARE(rig.text("lblOK"), QStringLiteral("祝！和了"));
    QCoreApplication::processEvents();
    QCOMPARE(seen.opened, 0);
    QCOMPARE(readFile(path), before);
}

void BestScoresTest::unwonGameRecordsNothing() {
    WindowRig rig(recording());
    SeenWindow seen;
    seen.watch(*rig.window);
    rig.game().fnGameStart(1);
    rig.window->sync();
    rig.takePairsUntil(2);  // all but the last pair, then the time runs out
    rig.game().setTimeLeftForTest(1);
    rig.window->tickClock();
    QCOMPARE(rig.text("lblOK"), QStringLiteral("GAME OVER"));
    QTest::keyClick(rig.window.get(), Qt::Key_F2);  // and a new game
    QCoreApplication::processEvents();
    QCOMPARE(seen.opened, 0);
    QVERIFY(!QFile::exists(rig.bestScoresPath));
}

void BestScoresTest::menuShowsWhatADamagedFileStillHoldsAndClearsAfterConfirmation() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("best_scores.txt"));
    writeFile(path, QByteArray("900 3 30 12 2024-03-04\n\xff\xfe damaged\n1200 5 61 13 2024-03-05\n1500 6 7"));
    WindowRig rig(recording(), path);
    SeenWindow seen;
    seen.watch(*rig.window);

    // Cancelled: the table stays, in the window and in the file.
    seen.act = [&](frmBestScores& w) {
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdClear")), Qt::LeftButton);
        QCOMPARE(w.text(0, 1), QStringLiteral("1200"));
    };
    rig.action("mnuBestScores")->trigger();
    QCOMPARE(seen.opened, 1);
    QCOMPARE(seen.highlighted, -1);
    QCOMPARE(seen.rows.size(), 1 + 2);
    QCOMPARE(seen.rows[1], QStringList({"1", "1200", "5", "01:01", "13", "2024/03/05"}));
    QCOMPARE(seen.rows[2], QStringList({"2", "900", "3", "00:30", "12", "2024/03/04"}));
    QCOMPARE(dialogsOf(rig).confirms, QStringList({"ﾊｲｽｺｱをすべて消去します。よろしいですか？"}));
    QCOMPARE(readBestScores(path).rows().size(), std::size_t(2));

    // Confirmed: the window empties at once, and the file holds no game.
    dialogsOf(rig).confirmAnswer = true;
    QString emptied;
    bool clearStillEnabled = true;
    seen.act = [&](frmBestScores& w) {
        auto* clear = w.findChild<QPushButton*>(QStringLiteral("cmdClear"));
        QTest::mouseClick(clear, Qt::LeftButton);
        emptied = w.emptyNote();
        clearStillEnabled = clear->isEnabled();
        QCOMPARE(w.text(0, 1), QString());
    };
    rig.action("mnuBestScores")->trigger();
    QCOMPARE(emptied, QStringLiteral("まだ記録がありません"));
    QVERIFY(!clearStillEnabled);
    QVERIFY(readBestScores(path).rows().empty());
    QVERIFY(rig.window->bestScores().rows().empty());
    QVERIFY(dialogsOf(rig).informs.isEmpty());

    // A start with the emptied file shows the empty table.
    seen.act = nullptr;
    rig.action("mnuBestScores")->trigger();
    QCOMPARE(seen.rows.size(), 1);
    QCOMPARE(seen.emptyNote, QStringLiteral("まだ記録がありません"));
}

void BestScoresTest::failedWriteIsReportedOnce() {
    QTemporaryDir dir;
    // The folder the file should go in is a plain file: no write can succeed, not even as root.
    writeFile(dir.filePath(QStringLiteral("blocked")), "not a folder");
    const QString path = dir.filePath(QStringLiteral("blocked/best_scores.txt"));
    WindowRig rig(recording(), path);
    SeenWindow seen;
    seen.watch(*rig.window);
    dialogsOf(rig).confirmAnswer = true;
    winGameOne(rig);
    QCOMPARE(seen.opened, 1);  // the table is still shown, from memory
    QCOMPARE(seen.highlighted, 0);
    QCOMPARE(dialogsOf(rig).informs.size(), 1);
    QVERIFY(dialogsOf(rig).informs[0].startsWith(QStringLiteral("ﾊｲｽｺｱを保存できませんでした。\n")));
    QVERIFY(dialogsOf(rig).informs[0].contains(QStringLiteral("blocked")));
    // Failing again (a second win, a clear) says nothing more.
    winGameOne(rig);
    seen.act = [](frmBestScores& w) {
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdClear")), Qt::LeftButton);
    };
    rig.action("mnuBestScores")->trigger();
    QCOMPARE(seen.opened, 3);
    QCOMPARE(dialogsOf(rig).informs.size(), 1);
}

}  // namespace tessaro

QTEST_MAIN(tessaro::BestScoresTest)
#include "best_scores_test.moc"
