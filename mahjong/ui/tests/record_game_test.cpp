// SPDX-License-Identifier: GPL-3.0-or-later
// The personal record through the real windows: a whole half-game played with the mouse and
// quit from the title, and the table window's two ways out (its quit entry and the window
// manager's close), each of which must end the running program and leave the record of the run
// on disk.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "game_logs.h"
#include "game_record_json.h"
#include "record_store.h"
#include "settings_store.h"
#include "table_rig.h"

using namespace zenvale;
using namespace zenvale::testing;

namespace {

// The table rig, with the title window keeping its record in a temporary program folder and
// the player's name in a temporary settings store.
struct RecordRig {
    RecordRig() : store(settingsFolder.filePath(QStringLiteral("Zenvale.conf"))) {
        rig.title.attach(rig.st(), store, [this] { rig.game->programStart(); });
        rig.title.askText = [](const QString&, const QString&, const QString&) { return QStringLiteral("Tester"); };
        rig.title.askConfirm = [](const QString&, const QString&) { return true; };
        rig.title.reportWriteFailure = [this](const QString& m) { failures << m; };
        rig.title.programStart(folder.path());
    }
    QString recordFile() const { return folder.filePath(QStringLiteral("Zenvale.Dat")); }
    // The game records in logs/ beside the personal record, newest first.
    std::vector<records::LogEntry> logs() const {
        return records::listLogs(QFile::encodeName(folder.filePath(QStringLiteral("logs"))).toStdString());
    }
    // Plays with the mouse (yes to wins, no to calls) until `hands` hands have ended and the next
    // one waits for a discard; false when the game ended first.
    bool playHands(int hands) {
        rig.onWait = [this] {
            if (rig.shows(rig.info().cmdOk()))
                rig.clickInfoOk();
            else if (rig.screen().controls.yesNo)
                (rig.question() == Question::tsumo || rig.question() == Question::ron) ? rig.clickYes() : rig.clickNo();
            else if (isCombinationChoice(rig.question()))
                rig.clickChoice(0);
        };
        if (rig.shows(&rig.title)) rig.clickStart();
        int ended = 0;
        for (int steps = 0; steps < 5000 && !rig.st().bHanchanEnd; ++steps) {
            if (rig.discardAwaited()) {
                if (ended == hands) return true;
                rig.mouseDownOnTile(1);
            } else if (rig.shows(rig.disp().lblOk())) {
                ++ended;
                rig.clickOk();
            } else if (rig.shows(&rig.score())) {
                ++ended;
                rig.clickScoreOk();
            } else if (rig.shows(rig.info().cmdOk())) {
                rig.clickInfoOk();
            } else {
                QTest::qWait(0);
            }
        }
        return false;
    }
    records::RecordNumbers record() const {
        QFile f(recordFile());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return records::parseRecord(f.readAll().toStdString());
    }
    // Plays until a discard is awaited, answering every question no.
    void playToTheFirstDiscard() {
        rig.onWait = [this] {
            if (rig.shows(rig.info().cmdOk()))
                rig.clickInfoOk();
            else if (rig.screen().controls.yesNo)
                rig.clickNo();
        };
        rig.clickStart();
        for (int i = 0; i < 200 && !rig.discardAwaited(); ++i) QTest::qWait(0);
    }

    QTemporaryDir folder;
    QTemporaryDir settingsFolder;
    records::SettingsStore store;
    QStringList failures;
    TableRig rig;
};

enum class WayOut { tableMenu, tableClosed, titleClosed };

int placings(const records::RecordNumbers& n) { return n[103] + n[104] + n[105] + n[106]; }

}  // namespace

class RecordGameTest : public QObject {
    Q_OBJECT
private slots:
    // Mouse only: a tile click to discard, yes to every win, no to every call, the OKs.
    void wholeHalfGameThenQuitFromTheTitle() {
        RecordRig r;
        TableRig& rig = r.rig;
        QCOMPARE(QString::fromStdString(rig.st().sPlayerName[1]), QStringLiteral("Tester"));
        int handsDealt = 0;  // every hand start waits for the standings' OK
        rig.onWait = [&] {
            if (rig.shows(rig.info().cmdOk())) {
                ++handsDealt;
                rig.clickInfoOk();
            } else if (rig.screen().controls.yesNo) {
                const Question q = rig.question();
                (q == Question::tsumo || q == Question::ron) ? rig.clickYes() : rig.clickNo();
            } else if (isCombinationChoice(rig.question())) {
                rig.clickChoice(0);
            }
        };
        rig.clickStart();
        int steps = 0;
        while (!rig.shows(&rig.title) && ++steps < 5000) {
            if (rig.discardAwaited())
                rig.mouseDownOnTile(1);
            else if (rig.shows(rig.disp().lblOk()))
                rig.clickOk();
            else if (rig.shows(&rig.score()))
                rig.clickScoreOk();
            else if (rig.shows(rig.info().cmdOk()))
                rig.clickInfoOk();  // the final standings lead back to the title
            else
                QFAIL("the game waits for nothing the player can do");
        }
        QVERIFY(rig.st().bHanchanEnd);
        QVERIFY(rig.shows(&rig.title));
        QVERIFY(!QFile::exists(r.recordFile()));  // nothing written before the program ends

        rig.title.cmdQuit()->click();
        const records::RecordNumbers n = r.record();
        QCOMPARE(int(n[100]), handsDealt);  // hands played
        QVERIFY(handsDealt >= 8);
        QCOMPARE(int(n[102]), 1);  // games completed
        QCOMPARE(placings(n), 1);
        QVERIFY(n[101] <= n[100]);  // hands won
        QVERIFY(r.failures.isEmpty());

        // The game's record (牌譜) is in logs/: every hand, finished, readable without a message.
        const std::vector<records::LogEntry> logs = r.logs();
        QCOMPARE(int(logs.size()), 1);
        QVERIFY(!logs[0].damaged);
        QVERIFY(logs[0].finished);
        QCOMPARE(logs[0].hands, handsDealt);
        QVERIFY(logs[0].placing >= 1 && logs[0].placing <= 4);
        const records::ReadResult read = records::readGameRecordFile(logs[0].path);
        QVERIFY(read.ok());
        QCOMPARE(QString::fromStdString(read.record.names[read.record.humanSeat]), QStringLiteral("Tester"));
    }

    // After every finished hand the record is on disk, so a program killed in the next hand leaves
    // the finished ones; giving the game up keeps them, marked abandoned.
    void theGameRecordIsWrittenAfterEveryHandAndKeptWhenGivenUp() {
        RecordRig r;
        QVERIFY(r.playHands(2));
        std::vector<records::LogEntry> logs = r.logs();
        QCOMPARE(int(logs.size()), 1);
        QCOMPARE(logs[0].hands, 2);  // as a kill now would leave it
        QVERIFY(!logs[0].damaged);
        QVERIFY(!logs[0].finished);
        r.rig.menu(r.rig.disp().mnuReturnTitle());
        logs = r.logs();
        QCOMPARE(int(logs.size()), 1);
        QCOMPARE(logs[0].hands, 2);
        const records::ReadResult read = records::readGameRecordFile(logs[0].path);
        QVERIFY(read.ok());
        QCOMPARE(read.record.status, records::GameStatus::abandoned);
        // The next game gets a file of its own.
        QVERIFY(r.playHands(1));
        QCOMPARE(int(r.logs().size()), 2);
    }

    // A record that cannot be written is said once; the game plays on.
    void aFailedRecordWriteIsReportedOnceAndTheGamePlaysOn() {
        RecordRig r;
        QFile blocker(r.folder.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        r.rig.game->setLogFolder(r.folder.filePath(QStringLiteral("blocker/logs")));
        QStringList reports;
        r.rig.game->reportLogFailure = [&](const QString& m) { reports << m; };
        QVERIFY(r.playHands(3));
        QCoreApplication::processEvents();
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains(QStringLiteral("blocker")));
        QVERIFY(r.rig.discardAwaited());
    }

    void theTableWindowsWaysOutWriteTheRecord_data() {
        QTest::addColumn<bool>("windowManagerClose");
        QTest::newRow("終了(&X)") << false;
        QTest::newRow("window manager's close") << true;
    }
    void theTableWindowsWaysOutWriteTheRecord() {
        QFETCH(bool, windowManagerClose);
        RecordRig r;
        r.playToTheFirstDiscard();
        QVERIFY(r.rig.discardAwaited());
        if (windowManagerClose)
            r.rig.disp().close();
        else
            r.rig.menu(r.rig.disp().mnuExit());
        const records::RecordNumbers n = r.record();
        QCOMPARE(int(n[100]), 1);  // the hand started counts
        QCOMPARE(int(n[102]), 0);  // an abandoned game is no completed game
        QVERIFY(r.failures.isEmpty());
    }

    // As in the program, with the event loop running: every way out ends it, also while the
    // engine waits inside a hand (a question or a pause with the table shown), and the record of
    // the run is on disk afterwards.
    void theWaysOutEndTheRunningProgram_data() {
        QTest::addColumn<int>("wayOut");
        QTest::addColumn<bool>("engineWaiting");
        QTest::newRow("終了(&X) at the discard prompt") << int(WayOut::tableMenu) << false;
        QTest::newRow("終了(&X) while the engine waits") << int(WayOut::tableMenu) << true;
        QTest::newRow("table closed at the discard prompt") << int(WayOut::tableClosed) << false;
        QTest::newRow("table closed while the engine waits") << int(WayOut::tableClosed) << true;
        QTest::newRow("title closed after a given-up game") << int(WayOut::titleClosed) << false;
    }
    void theWaysOutEndTheRunningProgram() {
        QFETCH(int, wayOut);
        QFETCH(bool, engineWaiting);
        RecordRig r;
        TableRig& rig = r.rig;
        r.playToTheFirstDiscard();
        QVERIFY(rig.discardAwaited());
        QSignalSpy tableEnding(rig.game.get(), &GameController::programEnding);
        bool out = false, inEngine = false;
        const auto leave = [&] {
            out = true;
            inEngine = rig.game->engineRunning();
            switch (WayOut(wayOut)) {
                case WayOut::tableMenu: rig.menu(rig.disp().mnuExit()); break;
                case WayOut::tableClosed: rig.disp().close(); break;
                case WayOut::titleClosed:
                    rig.menu(rig.disp().mnuReturnTitle());
                    rig.title.close();
                    break;
            }
        };
        if (engineWaiting) {
            // Discards until the engine first waits with the table shown; the way out is taken there.
            rig.onWait = [&] {
                if (rig.shows(rig.info().cmdOk()))
                    rig.clickInfoOk();
                else if (!out && rig.shows(&rig.disp()))
                    leave();
            };
            QTimer::singleShot(0, [&] {
                while (!out && rig.discardAwaited()) rig.mouseDownOnTile(1);
            });
        } else {
            QTimer::singleShot(0, leave);
        }
        // A program that does not end is stopped here with another code.
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(out);
        QCOMPARE(inEngine, engineWaiting);
        QVERIFY(!rig.game->engineRunning());
        QCOMPARE(tableEnding.count(), WayOut(wayOut) == WayOut::titleClosed ? 0 : 1);
        const records::RecordNumbers n = r.record();
        QVERIFY(n[100] >= 1);      // the hands started count
        QCOMPARE(int(n[102]), 0);  // a given-up game is no completed game
        QVERIFY(r.failures.isEmpty());
    }

    void cancelInTheTableQuitWritesNothing() {
        RecordRig r;
        r.playToTheFirstDiscard();
        r.rig.confirmAnswer = false;
        r.rig.menu(r.rig.disp().mnuExit());
        QVERIFY(!QFile::exists(r.recordFile()));
        QVERIFY(r.rig.disp().isVisible());
    }
};

QTEST_MAIN(RecordGameTest)
#include "record_game_test.moc"
