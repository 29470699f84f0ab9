// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record file on disk. It stands beside the program when the game runs from its build
// folder and that folder can be written; an installed game, or one whose folder cannot be
// written, keeps it in the per-user data folder (~/.local/share/Zenvale/Zenvale/ on Linux). It
// is read from where it will be written, except that a record left beside the program is read
// while the per-user one does not exist yet (the game was installed, or its folder became
// read-only): the counts carry over, and the next write starts the per-user record. Writing goes to a temporary file that is then
// renamed over the old one, so a crash or a full disk never leaves a damaged file.

#include <QString>

#include "record_file.h"

namespace zenvale::records {

// True when a file can be created in `folder` (tried, not guessed from the permission bits).
bool isWritableFolder(const QString& folder);

// The folder of the record file for a program in `programFolder` (program_folders.h tells an
// installed game).
QString recordFolder(const QString& programFolder);
QString recordPath(const QString& programFolder);
// Where the record is read from at program start: recordPath, or the record beside the program
// while the record at recordPath does not exist and one lies beside the program.
QString recordReadPath(const QString& programFolder);
// The folder of the kept game records (牌譜): logs/ in the record's folder.
QString gameLogFolder(const QString& programFolder);

// Loads all counters from the file at `path`, or sets them to 0 when there is none. Creates
// nothing. A damaged file reads as record_file.h describes.
void fnPrivateYakuCountRead(GameState& st, const QString& path);

// Writes all counters to the file at `path`, creating its folder when needed. Returns the empty
// text on success, or the reason it failed (the old file is then unchanged).
QString writeRecordFile(const GameState& st, const QString& path);

}  // namespace zenvale::records
