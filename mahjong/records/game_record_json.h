// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game record as a tenhou.net/6 JSON document with the "zenvale" extension, and back.
//
// The reader accepts Zenvale's files and four-player tenhou.net/6 logs from elsewhere. It checks
// each hand by walking it (game_replay.h); a document that is not such a log, is cut short or
// contradicts itself gives one error naming the hand and the entry, and the hands before the
// fault are returned with it. Nothing in the input can crash it or make it allocate without
// bound (sizes and nesting are limited).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game_record.h"

namespace zenvale::records {

// What went wrong in a document.
enum class RecordFault {
    notJson,         // not JSON, or cut short
    tooLarge,        // more bytes, entries or nesting than a log has
    notALog,         // JSON, but no tenhou.net/6 log (no "log", wrong types at the top)
    notFourPlayers,  // a log of another number of players
    badEntry,        // an entry of the wrong type or shape
    badTile,         // a number that is no tile
    fifthCopy,       // a fifth copy of a tile
    notInHand,       // a discard or call of tiles the hand does not hold
    impossibleCall,  // a call of a tile nobody threw (or from the wrong seat)
    turnOrder,       // takes and discards no walk from the dealer explains
    badResult,       // a result that is not one of the known forms
    cannotRead,      // the file cannot be opened or read
};

struct RecordError {
    RecordFault fault = RecordFault::notJson;
    int hand = -1;         // index of the faulty hand in "log", -1 for the document as a whole
    std::string entry;     // where: "log[2][8][5]", "name", ...
    std::string detail;    // what, in a few words (plain source text)
    std::string handText;  // the faulty hand's label ("東2局 1本場") when its header can be read
    // One line for the player: the hand (round label and number) and the entry, then the detail.
    std::string message() const;
};

struct ReadResult {
    GameRecord record;                 // every hand read before the fault (all when no error)
    std::optional<RecordError> error;  // the first fault, if any
    bool ok() const { return !error.has_value(); }
};

// Limits of what the reader accepts.
inline constexpr std::size_t kMaxRecordBytes = 8u << 20;  // 8 MiB
inline constexpr int kMaxRecordHands = 400;
inline constexpr int kMaxRecordDepth = 16;

// Reads a document.
ReadResult readGameRecord(std::string_view json);
// Reads a file (at most kMaxRecordBytes).
ReadResult readGameRecordFile(const std::filesystem::path& path);

// What a list of records shows of a document, read without walking its hands: the title, names,
// rule and extension, the number of hands and the final scores. A document that is not JSON or
// not a log gives the error a full read gives; a fault deeper in its hands (a wrong tile, a turn
// out of order) is found only by a full read.
struct RecordSummary {
    GameRecord record;                              // without hands
    int hands = 0;                                  // in "log" (whole hands when cut short)
    std::optional<std::array<int, 4>> finalScores;  // as finalScoresOf the whole record
    std::optional<RecordError> error;
    bool ok() const { return !error.has_value(); }
};
RecordSummary readGameSummary(std::string_view json);
RecordSummary readGameSummaryFile(const std::filesystem::path& path);

// A call string ("c141315", "2727p27", "424242m42", "373737a37", "2727k2727") as a Call, or
// nothing when it is not one; and the string of a Call.
std::optional<Call> parseCallText(const std::string& text);
std::string callText(const Call& call);

// The document of a record (UTF-8, one line per hand).
std::string writeGameRecord(const GameRecord& g);
// Writes the document to `path` through a temporary file in the same folder renamed over it.
// Returns the empty text on success, else the reason (the old file, if any, is unchanged).
std::string writeGameRecordFile(const GameRecord& g, const std::filesystem::path& path);

}  // namespace zenvale::records
