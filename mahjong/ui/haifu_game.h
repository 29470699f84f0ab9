// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A kept half-game as the record window holds it: the record as read and every hand walked
// into the table after each step. A file that cannot be read at all gives no hands and the
// reader's message; a file with a fault gives the hands before it and the message.

#include <QString>
#include <vector>

#include "game_record.h"
#include "game_replay.h"

namespace zenvale::haifu {

struct OpenedGame {
    records::GameRecord record;
    std::vector<records::HandReplay> hands;  // hands[i] walks record.hands[i]
    QString damage;                          // the first fault, as the reader words it

    int handCount() const { return static_cast<int>(hands.size()); }
    int stepCount(int hand) const {
        return static_cast<int>(hands[static_cast<std::size_t>(hand)].states.size());
    }
    const records::TableState& state(int hand, int step) const {
        return hands[static_cast<std::size_t>(hand)].states[static_cast<std::size_t>(step)];
    }
};

// Reads and walks the record in `path`.
OpenedGame openRecord(const QString& path);
// Walks a record already read (`fault`: the reader's error, if any).
OpenedGame walkRecord(records::GameRecord record, const std::optional<records::RecordError>& fault);

}  // namespace zenvale::haifu
