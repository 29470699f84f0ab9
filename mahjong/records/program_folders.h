// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's own files are. Run from its build folder, Zenvale has its help files beside
// the program; an installed game (the usual Linux layout, <prefix>/bin and <prefix>/share) keeps
// them in <program folder>/../share/zenvale/.

#include <QString>
#include <QStringList>

namespace zenvale::records {

// The help file whose place tells an installed game from one in its build folder.
inline constexpr char kMainHelpFile[] = "zenvale.hlp";

// The shared data folder of an installed game: <program folder>/../share/zenvale.
QString installedDataFolder(const QString& programFolder);

// Where a data file of the game (a help file) named `fileName` is looked for, in order: beside
// the program, then the shared data folder of an installed game.
QStringList dataFileCandidates(const QString& programFolder, const QString& fileName);

// True for an installed game: its main help file is not beside the program but in the shared
// data folder.
bool isInstalledProgram(const QString& programFolder);

}  // namespace zenvale::records
