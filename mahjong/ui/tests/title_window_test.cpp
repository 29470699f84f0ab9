// SPDX-License-Identifier: GPL-3.0-or-later
// The title window: texts, keys and the quit question.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "frmData.h"
#include "frmMain.h"
#include "frmSetup.h"
#include "record_store.h"
#include "settings_store.h"
#include "state.h"

using namespace zenvale;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A title window on a program folder (a fresh temporary one unless given), with a game state,
// a settings store in a temporary file and scripted dialogs.
struct Rig {
    explicit Rig(const QString& programFolder = QString(), std::function<void(GameState&)> loadIni = {})
        : store(settingsFolder.filePath(QStringLiteral("Zenvale.conf"))) {
        w.attach(st, store, [this, loadIni] {
            order << QStringLiteral("loadIni");
            if (loadIni) loadIni(st);
        });
        w.askText = [this](const QString&, const QString&, const QString&) {
            order << QStringLiteral("ask");
            return QStringLiteral("Tester");
        };
        w.reportWriteFailure = [this](const QString& m) { failures << m; };
        w.programStart(programFolder.isEmpty() ? folder.path() : programFolder);
    }
    QString recordFile() const { return folder.filePath(QStringLiteral("Zenvale.Dat")); }

    QTemporaryDir folder;
    QTemporaryDir settingsFolder;
    GameState st;
    records::SettingsStore store;
    QStringList order;
    QStringList failures;
    frmMain w;
};

}  // namespace

class TitleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void titleIsCentredEachTimeItShows() {
        frmMain w;
        w.programStart(QStringLiteral("/opt/zenvale"));
        const QPoint centred = w.pos();
        // Back after a game (or from the settings and the record), wherever it was before.
        w.hide();
        w.move(centred + QPoint(120, -80));
        w.show();
        QCOMPARE(w.pos(), centred);
    }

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
        Rig r;
        QString asked, title;
        r.w.askConfirm = [&](const QString& m, const QString& t) {
            asked = m;
            title = t;
            return false;
        };
        QTest::keyClick(&r.w, Qt::Key_Escape);
        QCOMPARE(asked, QStringLiteral("Zenvaleを終了しますか？"));
        QCOMPARE(title, QStringLiteral("確認"));
        QVERIFY(!QFile::exists(r.recordFile()));
        QVERIFY(r.w.isVisible());
    }

    // First run: no file, zeros; nothing is created until the program ends; then one hand
    // played and the quit (button or window manager's close) leave 107 lines, line 101 = 1.
    void everyWayOutWritesTheRecord_data() {
        QTest::addColumn<bool>("windowManagerClose");
        QTest::newRow("quit button") << false;
        QTest::newRow("window manager's close") << true;
    }
    void everyWayOutWritesTheRecord() {
        QFETCH(bool, windowManagerClose);
        Rig r;
        QCOMPARE(r.w.recordPath(), r.recordFile());
        QCOMPARE(records::recordOf(r.st), records::RecordNumbers{});
        QVERIFY(!QFile::exists(r.recordFile()));

        QStringList order;
        connect(&r.w, &frmMain::programEnded, [&] {
            order << (QFile::exists(r.recordFile()) ? QStringLiteral("written") : QStringLiteral("missing"));
        });
        countUp(r.st.iTotalKyoku);
        r.w.askConfirm = [](const QString&, const QString&) { return true; };
        if (windowManagerClose)
            r.w.close();
        else
            r.w.cmdQuit()->click();
        QCOMPARE(order, QStringList{QStringLiteral("written")});
        const QList<QByteArray> lines = readFile(r.recordFile()).split('\n');
        QCOMPARE(lines.size(), 108);  // 107 lines and the empty rest after the last line end
        QCOMPARE(lines[100], QByteArray(" 1\r"));
        QVERIFY(r.failures.isEmpty());

        // The next start reads it back.
        Rig next(r.folder.path());
        QCOMPARE(next.st.iTotalKyoku, 1);
    }

    void startReadsTheRecordBeforeLoadIniAndTheName() {
        QTemporaryDir folder;
        GameState written;
        written.iYakuCount[26] = 7;
        written.iRankCount[2] = 3;
        QVERIFY(records::writeRecordFile(written, folder.filePath(QStringLiteral("Zenvale.Dat"))).isEmpty());
        Rig r(folder.path(), [](GameState& st) { st.sPlayerName[1] = "Player"; });
        QCOMPARE(r.st.iYakuCount[26], 7);
        QCOMPARE(r.st.iRankCount[2], 3);
        QCOMPARE(r.order, (QStringList{QStringLiteral("loadIni"), QStringLiteral("ask")}));
        QCOMPARE(QString::fromStdString(r.st.sPlayerName[1]), QStringLiteral("Tester"));
    }

    // An installed game keeps its record in the per-user folder; a record left beside the program
    // is read while there is none there yet, and the end of the run writes the per-user one.
    void anInstalledGameReadsTheRecordLeftBesideIt() {
        QStandardPaths::setTestModeEnabled(true);
        const QString perUser = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                                QStringLiteral("/Zenvale/Zenvale/Zenvale.Dat"));
        QFile::remove(perUser);
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("usr/share/zenvale"))));
        QVERIFY(QDir().mkpath(bin));
        QFile help(root.filePath(QStringLiteral("usr/share/zenvale/zenvale.hlp")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        GameState old;
        old.iYakuCount[26] = 7;
        old.iTotalKyoku = 40;
        QVERIFY(records::writeRecordFile(old, QDir(bin).filePath(QStringLiteral("Zenvale.Dat"))).isEmpty());

        Rig r(bin);
        QCOMPARE(r.st.iYakuCount[26], 7);
        QCOMPARE(r.st.iTotalKyoku, 40);
        QCOMPARE(r.w.recordPath(), perUser);
        ++r.st.iTotalKyoku;
        QVERIFY(r.w.fnProgramEnd());
        GameState back;
        records::fnPrivateYakuCountRead(back, perUser);
        QCOMPARE(back.iTotalKyoku, 41);
        QFile::remove(perUser);
    }

    void aFailedWriteIsReportedOnceAndTheProgramStillEnds() {
        Rig r;
        // A folder where the record file should be: the rename over it fails.
        QDir().mkpath(r.recordFile() + QStringLiteral("/blocked"));
        bool ended = false;
        connect(&r.w, &frmMain::programEnded, [&] { ended = true; });
        r.w.askConfirm = [](const QString&, const QString&) { return true; };
        r.w.cmdQuit()->click();
        r.w.close();  // a close that follows does not write or report again
        QVERIFY(ended);
        QCOMPARE(r.failures.size(), 1);
        QVERIFY(r.failures[0].contains(QStringLiteral("個人データを保存できませんでした。")));
        QVERIFY(r.failures[0].contains(r.recordFile()));
    }

    void optionAndDataButtonsShowTheirWindowsInsteadOfTheTitle() {
        Rig r;
        r.st.sPlayerName[1] = "Tester";
        r.w.cmdPrivate()->click();
        QVERIFY(r.w.dataWindow()->isVisible());
        QVERIFY(!r.w.isVisible());
        QCOMPARE(r.w.dataWindow()->windowTitle(), QStringLiteral("Tester さんの個人データ"));
        QTest::keyClick(r.w.dataWindow(), Qt::Key_Escape);
        QVERIFY(!r.w.dataWindow()->isVisible());
        QVERIFY(r.w.isVisible());

        r.w.cmdOption()->click();
        QVERIFY(r.w.setupWindow()->isVisible());
        QVERIFY(!r.w.isVisible());
        QTest::keyClick(r.w.setupWindow(), Qt::Key_Escape);
        QVERIFY(r.w.isVisible());
    }
};

QTEST_MAIN(TitleWindowTest)
#include "title_window_test.moc"
