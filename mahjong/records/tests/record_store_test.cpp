// The record file on disk: first run, write and read back, the folder it lives in, and writes
// that cannot be made.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

#include "record_store.h"

using namespace zenvale;
using namespace zenvale::records;

namespace {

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
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return ::geteuid() == 0 ? QStringLiteral("/proc/self") : folder;
}

class RecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    QTemporaryDir tmp;
};

}  // namespace

TEST_F(RecordStoreTest, FirstRunWithoutAFileGivesZerosAndCreatesNothing) {
    GameState st = someRecord();
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("Zenvale.Dat"));
    fnPrivateYakuCountRead(st, path);
    EXPECT_EQ(recordOf(st), RecordNumbers{});
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(RecordStoreTest, WrittenFileReadsBackAndHas107CrLfLines) {
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("Zenvale.Dat"));
    ASSERT_EQ(writeRecordFile(someRecord(), path), QString());
    const QByteArray bytes = readAll(path);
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
        f.write(QByteArray(5000, 'x'));  // longer than any record
    }
    ASSERT_EQ(writeRecordFile(someRecord(), path), QString());
    EXPECT_EQ(readAll(path).size(), static_cast<qsizetype>(formatRecord(recordOf(someRecord())).size()));
}

TEST_F(RecordStoreTest, AWriteThatCannotBeMadeIsReportedAndLeavesTheOldFile) {
    const QString folder = unwritableFolder(tmp);
    const QString path = QDir(folder).filePath(QStringLiteral("Zenvale.Dat"));
    EXPECT_NE(writeRecordFile(someRecord(), path), QString());
    EXPECT_FALSE(QFile::exists(path));

    // A record file that is a folder cannot be replaced; the folder stays as it was.
    const QString blocked = QDir(tmp.path()).filePath(QStringLiteral("Blocked.Dat"));
    QDir().mkpath(blocked + QStringLiteral("/inside"));
    EXPECT_NE(writeRecordFile(someRecord(), blocked), QString());
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
}

TEST_F(RecordStoreTest, RecordLivesBesideTheProgramOrInThePerUserFolder) {
    EXPECT_TRUE(isWritableFolder(tmp.path()));
    EXPECT_EQ(recordPath(tmp.path()), QDir(tmp.path()).filePath(QStringLiteral("Zenvale.Dat")));

    const QString folder = unwritableFolder(tmp);
    EXPECT_FALSE(isWritableFolder(folder));
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Zenvale/Zenvale/Zenvale.Dat");
    EXPECT_EQ(recordPath(folder), QDir::cleanPath(perUser));
    EXPECT_FALSE(isWritableFolder(QDir(tmp.path()).filePath(QStringLiteral("missing"))));

    // The per-user folder is made when the record is first written there.
    QDir(QFileInfo(perUser).path()).removeRecursively();
    ASSERT_EQ(writeRecordFile(someRecord(), recordPath(folder)), QString());
    GameState back;
    fnPrivateYakuCountRead(back, recordPath(folder));
    EXPECT_EQ(back.iTotalKyoku, 120);
    QDir(QFileInfo(perUser).path()).removeRecursively();
}
