// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "program_folders.h"

namespace zenvale::records {

namespace {
// More than enough for 107 numbers with any padding a person would add; a bigger file is read
// only this far.
constexpr qint64 kMostBytesRead = 64 * 1024;
}  // namespace

bool isWritableFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zenvale-write-test-XXXXXX")));
    return probe.open();
}

QString recordFolder(const QString& programFolder) {
    // An installed game never writes beside the program, even where it could (run as root,
    // /usr/bin can be written): that folder belongs to the package manager.
    if (!isInstalledProgram(programFolder) && isWritableFolder(programFolder))
        return QDir::cleanPath(programFolder);
    // Organisation and application are named here, so the folder is the same with or without
    // a QCoreApplication that carries the names.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(base + QStringLiteral("/Zenvale/Zenvale"));
}

QString recordPath(const QString& programFolder) {
    return QDir(recordFolder(programFolder)).filePath(QString::fromLatin1(kRecordFileName));
}

QString recordReadPath(const QString& programFolder) {
    const QString path = recordPath(programFolder);
    const QString beside = QDir(QDir::cleanPath(programFolder)).filePath(QString::fromLatin1(kRecordFileName));
    if (path != beside && !QFileInfo::exists(path) && QFileInfo(beside).isFile()) return beside;
    return path;
}

QString gameLogFolder(const QString& programFolder) {
    return QDir(recordFolder(programFolder)).filePath(QStringLiteral("logs"));
}

void fnPrivateYakuCountRead(GameState& st, const QString& path) {
    QFile file(path);
    std::string text;
    if (file.open(QIODevice::ReadOnly)) text = file.read(kMostBytesRead).toStdString();
    applyRecord(parseRecord(text), st);
}

QString writeRecordFile(const GameState& st, const QString& path) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return QStringLiteral("フォルダ %1 を作れません。").arg(info.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const std::string text = formatRecord(recordOf(st));
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        return file.errorString();
    if (!file.commit()) return file.errorString();
    return QString();
}

}  // namespace zenvale::records
