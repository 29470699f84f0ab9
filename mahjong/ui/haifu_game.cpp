// SPDX-License-Identifier: GPL-3.0-or-later
#include "haifu_game.h"

#include "game_record_json.h"

namespace zenvale::haifu {

OpenedGame walkRecord(records::GameRecord record, const std::optional<records::RecordError>& fault) {
    OpenedGame game;
    game.record = std::move(record);
    // The reader's fault is taken first; a hand's fault below fills damage only while it is still
    // empty.
    if (fault) game.damage = QString::fromStdString(fault->message());
    for (int i = 0; i < static_cast<int>(game.record.hands.size()); ++i) {
        // Example: hands 0 and 1 replay cleanly and hand 2 faults after five steps; hands 0–2 are
        // kept with hand 2 partial, and walking stops.
        records::HandReplay replay = records::replayHand(game.record, i);
        const bool faulty = replay.error.has_value();
        const bool walked = !replay.states.empty();
        if (faulty && game.damage.isEmpty()) game.damage = QString::fromStdString(replay.error->message());
        // A hand that stops early still shows the steps before its fault.
        if (walked) game.hands.push_back(std::move(replay));
        if (faulty || !walked) break;
    }
    // Never grows, since at most one hand is kept per record hand; it drops the unwalked hands so
    // hands[i] still pairs with record.hands[i].
    game.record.hands.resize(game.hands.size());
    return game;
}

OpenedGame openRecord(const QString& path) {
    records::ReadResult read = records::readGameRecordFile(std::filesystem::path(path.toStdString()));
    return walkRecord(std::move(read.record), read.error);
}

}  // namespace zenvale::haifu
