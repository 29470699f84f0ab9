// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_log_writer.h"

#include "game_logs.h"
#include "game_record_json.h"

namespace zenvale::records {

GameLogWriter::GameLogWriter(std::filesystem::path folder, std::string program)
    : folder_(std::move(folder)), program_(std::move(program)) {
    // The default clock reads local time with localtime_r; every closed hand's record is passed on
    // to write.
    now = [] {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return local;
    };
    recorder_.onHandClosed = [this](const GameRecord& g) { write(g); };
}

void GameLogWriter::gameStarted(const GameState& st) {
    const std::tm start = now();
    // The path is chosen once at the game's start and reused by every write of that game;
    // reported_ is cleared so each game may report one failure.
    path_ = newLogPath(folder_, start);
    reported_ = false;
    recorder_.setTitle({program_, logTitleTime(start)});
    recorder_.gameStarted(st);
}

void GameLogWriter::write(const GameRecord& g) {
    if (g.hands.empty()) return;  // given up before the first hand ended: nothing to keep
    const std::string reason = writeGameRecordFile(g, path_);
    // Only the first failure of a game is reported; a later success does not clear reported_, so
    // later failures stay silent.
    if (reason.empty() || reported_) return;
    reported_ = true;
    if (onWriteFailed) onWriteFailed(path_.string(), reason);
}

}  // namespace zenvale::records
