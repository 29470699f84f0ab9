// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_folders.h"

#include <QDir>
#include <QFileInfo>

namespace zenvale::records {

// Builds both places from the program folder, beside it first, then the cleaned ../share/zenvale
// path; a folder with the main help file in both places counts as not installed, since the copy
// beside the program decides.
QString installedDataFolder(const QString& programFolder) {
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/zenvale")));
}

QStringList dataFileCandidates(const QString& programFolder, const QString& fileName) {
    const QString beside = QDir::cleanPath(QDir(programFolder).filePath(fileName));
    const QString installed = QDir(installedDataFolder(programFolder)).filePath(fileName);
    return {beside, installed};
}

bool isInstalledProgram(const QString& programFolder) {
    const QStringList places = dataFileCandidates(programFolder, QString::fromLatin1(kMainHelpFile));
    // places[0] is the file beside the program, places[1] the one in the shared folder.
    return !QFileInfo(places[0]).isFile() && QFileInfo(places[1]).isFile();
}

}  // namespace zenvale::records
