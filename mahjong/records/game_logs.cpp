// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_logs.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "game_record_json.h"

namespace zenvale::records {

namespace fs = std::filesystem;

namespace {

std::string formatTime(const std::tm& t, const char* format) {
    char buffer[64];
    // strftime returns 0 when the text does not fit the 64 bytes, which gives an empty string.
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &t);
    return std::string(buffer, n);
}

// "2026-12-13 09:41" from a file name "20261213-094112....json"; "" when it is not one.
std::string dateFromName(const std::string& name) {
    // Checks a dash at index 8 and digits at 0..7 and 9..12: year 0-3, month 4-5, day 6-7, hour
    // 9-10, minute 11-12; the seconds at 13-14 are neither checked nor used.
    if (name.size() < 15 || name[8] != '-') return {};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12})
        if (name[i] < '0' || name[i] > '9') return {};
    return name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2) + " " + name.substr(9, 2) +
           ":" + name.substr(11, 2);
}

}  // namespace

std::string logFileName(const std::tm& start) {
    return formatTime(start, "%Y%m%d-%H%M%S") + ".json";
}

std::string logTitleTime(const std::tm& start) {
    return formatTime(start, "%Y-%m-%d %H:%M");
}

fs::path newLogPath(const fs::path& folder, const std::tm& start) {
    std::error_code ec;
    // A failure to create the folder is ignored through ec. Names are tried as the plain stem,
    // then -2 up to -999; an error from exists counts as absent and ends the search at the current
    // name.
    fs::create_directories(folder, ec);
    const std::string stem = formatTime(start, "%Y%m%d-%H%M%S");
    fs::path path = folder / (stem + ".json");
    for (int n = 2; fs::exists(path, ec) && n < 1000; ++n)
        path = folder / (stem + "-" + std::to_string(n) + ".json");
    return path;
}

std::vector<LogEntry> listLogs(const fs::path& folder) {
    std::vector<LogEntry> out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    // A failed open or step leaves ec set and ends the loop, keeping the entries gathered so far.
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".json" || !it->is_regular_file(ec)) continue;
        LogEntry e;
        e.path = p;
        const RecordSummary r = readGameSummaryFile(p);
        const GameRecord& g = r.record;
        e.damaged = !r.ok();
        if (r.error) e.error = r.error->message();
        // A title with a time entry wins; otherwise the date comes from the file name, and is
        // empty when the name does not fit the pattern.
        e.date = g.title.size() >= 2 ? g.title[1] : dateFromName(p.filename().string());
        // Finished needs a readable file as well as a finished status.
        e.finished = g.finished() && r.ok();
        e.placing = humanPlacing(g);
        if (r.finalScores && g.humanSeat >= 0) e.points = (*r.finalScores)[g.humanSeat];
        e.hands = r.hands;
        out.push_back(std::move(e));
    }
    std::sort(out.begin(), out.end(),
              [](const LogEntry& a, const LogEntry& b) { return a.path.filename() > b.path.filename(); });
    return out;
}

}  // namespace zenvale::records
