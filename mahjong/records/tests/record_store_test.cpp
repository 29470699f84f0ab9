// SPDX-License-Identifier: GPL-3.0-or-later
// The record file on disk: first run, write and read back, the folder it lives in, and writes
// that cannot be made.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

#include "record_store.h"

using namespace zenvale;
using namespace zenvale::records;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare the same.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

GameState someRecord() {
    GameState st;
    st.iYakuCount[1] = 4;
    st.iYakuCount[26] = 9;
    st.iTotalKyoku = 120;
    st.iWinKyoku = 31;
    st.iTotalHanchan = 14;
    st.iRankCount = {0, 5, 4, 3, 2};
    return st;
}

// A folder in which no file can be created. Permission bits do not stop root, so root gets a
// folder of the process file system instead.
QString unwritableFolder(QTemporaryDir& tmp) {
    const QString folder = tmp.filePath(QStringLiteral("locked"));
    QDir().mkpath(folder);
    // The owner may list and enter the folder but not write to it, so no file can be created
    // inside.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // An effective uid of 0 means root, which ignores the permission bits set above.
    return ::geteuid() == 0 ? QStringLiteral("/proc/self") : folder;
}

class RecordStoreTest : public ::testing::Test {
protected:
    // Qt's test mode points QStandardPaths at test-only locations, so the per-user record never
    // touches the real user's data.
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    // A fresh temporary folder for each test, deleted when the fixture is destroyed.
    QTemporaryDir tmp;
};

}  // namespace

TEST_F(RecordStoreTest, FirstRunWithoutAFileGivesZerosAndCreatesNothing) {
    // The state starts nonzero, so the check shows that a missing file resets every counter rather
    // than leaving old values in place.
    GameState st = someRecord();
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("Zenvale.Dat"));
    fnPrivateYakuCountRead(st, path);
    EXPECT_EQ(recordOf(st), RecordNumbers{});
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(RecordStoreTest, WrittenFileReadsBackAndHas107CrLfLines) {
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("Zenvale.Dat"));
    // An empty string means the write succeeded; any other string is the error to report.
    ASSERT_EQ(writeRecordFile(someRecord(), path), QString());
    const QByteArray bytes = readAll(path);
    // One CRLF for each of the 107 counters.
    EXPECT_EQ(bytes.count("\r\n"), 107);
    EXPECT_TRUE(bytes.startsWith(" 4\r\n 0\r\n"));
    EXPECT_EQ(bytes.split('\n')[100], QByteArray(" 120\r"));
    GameState back;
    fnPrivateYakuCountRead(back, path);
    EXPECT_EQ(recordOf(back), recordOf(someRecord()));
    // Only the record is left in the folder: the temporary file was renamed over it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Zenvale.Dat")});
}

TEST_F(RecordStoreTest, WriteOverAnOldFileReplacesItWhole) {
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("Zenvale.Dat"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 5000 bytes is more than 107 lines of at most 8 bytes each (856 bytes). A matching size
        // afterwards shows that no tail of the old content survives.
        f.write(QByteArray(5000, 'x'));  // longer than any record
    }
    ASSERT_EQ(writeRecordFile(someRecord(), path), QString());
    EXPECT_EQ(readAll(path).size(), static_cast<qsizetype>(formatRecord(recordOf(someRecord())).size()));
}

TEST_F(RecordStoreTest, AWriteThatCannotBeMadeIsReportedAndLeavesTheOldFile) {
    const QString folder = unwritableFolder(tmp);
    const QString path = QDir(folder).filePath(QStringLiteral("Zenvale.Dat"));
    // The failure must come back as a message, and no partial file may be left at the path.
    EXPECT_NE(writeRecordFile(someRecord(), path), QString());
    EXPECT_FALSE(QFile::exists(path));

    // A record file that is a folder cannot be replaced; the folder stays as it was.
    const QString blocked = QDir(tmp.path()).filePath(QStringLiteral("Blocked.Dat"));
    QDir().mkpath(blocked + QStringLiteral("/inside"));
    // The path is an existing folder with content, so the write must fail and report it.
    EXPECT_NE(writeRecordFile(someRecord(), blocked), QString());
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
}

namespace {

// Where the help files stand in a program's folder tree.
enum class HelpFiles { None, Beside, Installed, Both };

// Writes a small help file beside the program, under ../share/zenvale, or in both places, creating
// folders as needed.
void layHelpFiles(const QString& bin, HelpFiles help) {
    const auto put = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // A failed ASSERT here ends only the lambda; the failure is recorded and the caller
        // carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<p>help</p>");
    };
    if (help == HelpFiles::Beside || help == HelpFiles::Both) put(bin + QStringLiteral("/zenvale.hlp"));
    if (help == HelpFiles::Installed || help == HelpFiles::Both)
        put(bin + QStringLiteral("/../share/zenvale/zenvale.hlp"));
}

}  // namespace

TEST_F(RecordStoreTest, RecordLivesBesideABuildFolderGameElseInThePerUserFolder) {
    enum class Folder { Writable, ReadOnly };
    enum class Where { Beside, PerUser };
    struct Case {
        const char* name;
        Folder folder;
        HelpFiles help;
        const char* programFolder;  // below the temporary root; empty for the read-only folder
        Where expected;
    };
    // The record goes beside the program when its folder is writable, unless help exists only in
    // the installed place. Help found beside the program keeps the record beside it even when
    // installed help also exists.
    const Case cases[] = {
        {"build folder, writable", Folder::Writable, HelpFiles::Beside, "build/bin", Where::Beside},
        {"plain folder, writable", Folder::Writable, HelpFiles::None, "build/bin", Where::Beside},
        {"help beside and shared: the build folder wins", Folder::Writable, HelpFiles::Both, "usr/bin",
         Where::Beside},
        {"read-only folder", Folder::ReadOnly, HelpFiles::None, "", Where::PerUser},
        {"installed, folder writable (root in /usr/bin)", Folder::Writable, HelpFiles::Installed, "usr/bin",
         Where::PerUser},
        {"installed, named with a trailing slash", Folder::Writable, HelpFiles::Installed, "usr/local/bin/",
         Where::PerUser},
    };
    // The per-user path is built under test mode and cleaned, so it can be compared as a string.
    const QString perUser =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        QStringLiteral("/Zenvale/Zenvale/Zenvale.Dat"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        QString bin;
        if (c.folder == Folder::ReadOnly) {
            bin = unwritableFolder(root);
        } else {
            // For the trailing-slash case, bin ends in "/", and beside becomes
            // ".../bin//Zenvale.Dat" until cleanPath folds the double slash.
            bin = root.filePath(QString::fromLatin1(c.programFolder));
            QDir().mkpath(bin);
        }
        layHelpFiles(bin, c.help);
        // This checks the precondition that each case's folder really is writable or read-only, so
        // a wrong expectation below points at recordPath and not at the setup.
        ASSERT_EQ(isWritableFolder(bin), c.folder == Folder::Writable);
        const QString beside = QDir::cleanPath(bin + QStringLiteral("/Zenvale.Dat"));
        const QString expected = c.expected == Where::Beside ? beside : perUser;
        EXPECT_EQ(recordPath(bin).toStdString(), expected.toStdString());
    }
    // A folder that does not exist counts as not writable.
    EXPECT_FALSE(isWritableFolder(QDir(tmp.path()).filePath(QStringLiteral("missing"))));
}

TEST_F(RecordStoreTest, PerUserFolderIsMadeWhenTheRecordIsFirstWrittenThere) {
    const QString folder = unwritableFolder(tmp);
    // The folder is unwritable, so recordPath gives the per-user path.
    const QString path = recordPath(folder);
    // The per-user folder is removed first, so the write below must create it.
    QDir(QFileInfo(path).path()).removeRecursively();
    ASSERT_EQ(writeRecordFile(someRecord(), path), QString());
    GameState back;
    fnPrivateYakuCountRead(back, recordPath(folder));
    EXPECT_EQ(back.iTotalKyoku, 120);
    // The per-user folder lies outside tmp and would otherwise outlive the test.
    QDir(QFileInfo(path).path()).removeRecursively();
}

// A record beside the program is read while the per-user record it now keeps does not exist yet;
// the per-user record wins once it exists, and a game that writes beside itself reads there.
TEST_F(RecordStoreTest, ARecordBesideTheProgramIsReadUntilThePerUserOneExists) {
    enum class Where { Beside, PerUser };
    struct Case {
        const char* name;
        HelpFiles help;
        bool besideRecord;
        bool perUserRecord;
        Where readFrom;
    };
    const Case cases[] = {
        {"installed, only the old record beside", HelpFiles::Installed, true, false, Where::Beside},
        {"installed, both records", HelpFiles::Installed, true, true, Where::PerUser},
        {"installed, only the per-user record", HelpFiles::Installed, false, true, Where::PerUser},
        {"installed, no record yet", HelpFiles::Installed, false, false, Where::PerUser},
        {"build folder, record beside", HelpFiles::Beside, true, false, Where::Beside},
    };
    const QString perUser =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        QStringLiteral("/Zenvale/Zenvale/Zenvale.Dat"));
    GameState old = someRecord();
    old.iTotalKyoku = 77;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        QDir().mkpath(bin);
        layHelpFiles(bin, c.help);
        const QString beside = QDir(bin).filePath(QStringLiteral("Zenvale.Dat"));
        // The per-user file is shared by every case, so it is removed before and after each one.
        QFile::remove(perUser);
        if (c.besideRecord) {
            ASSERT_EQ(writeRecordFile(old, beside), QString());
        }
        if (c.perUserRecord) {
            ASSERT_EQ(writeRecordFile(someRecord(), perUser), QString());
        }

        const QString readPath = recordReadPath(bin);
        EXPECT_EQ(readPath.toStdString(), (c.readFrom == Where::Beside ? beside : perUser).toStdString());
        GameState st;
        fnPrivateYakuCountRead(st, readPath);
        // 0 when neither record exists, 77 from the old record beside the program, and 120 from
        // someRecord in the per-user place.
        const int expected = !c.besideRecord && !c.perUserRecord ? 0 : c.readFrom == Where::Beside ? 77 : 120;
        EXPECT_EQ(st.iTotalKyoku, expected);
        // Writing still goes where the game keeps its record.
        EXPECT_EQ(recordPath(bin).toStdString(),
                  (c.help == HelpFiles::Installed ? perUser : QDir::cleanPath(beside)).toStdString());
        QFile::remove(perUser);
    }
}
