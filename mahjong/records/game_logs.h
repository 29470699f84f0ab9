// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder of kept game records (logs/ beside the personal record): file names by start time,
// writing without overwriting another game's file, and the list a record window shows.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game_record.h"

namespace zenvale::records {

// The file name of a game started at local time `start`: "20261213-094112.json".
std::string logFileName(const std::tm& start);
// The record title's time text: "2026-12-13 09:41".
std::string logTitleTime(const std::tm& start);
// A path in `folder` for a new game started at `start` that names no existing file: the plain
// name, else "20261213-094112-2.json", "-3", ... (the folder is created when missing; on failure
// the plain name).
std::filesystem::path newLogPath(const std::filesystem::path& folder, const std::tm& start);

// One kept record as a record window lists it.
struct LogEntry {
    std::filesystem::path path;
    std::string date;      // the title's time text, else from the file name
    bool damaged = false;  // the file cannot be read (error holds why)
    std::string error;
    bool finished = false;
    int placing = 0;            // the human's, 0 when unknown
    std::optional<int> points;  // the human's final points
    int hands = 0;
};

// Every *.json file of `folder`, newest first (by file name, which is the start time), from each
// file's summary (readGameSummary): a file that is no whole log is listed as damaged, while a
// fault in the play of its hands shows only when it is opened. A missing folder gives an empty
// list.
std::vector<LogEntry> listLogs(const std::filesystem::path& folder);

}  // namespace zenvale::records
