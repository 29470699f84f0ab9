// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the record window around the table: a hand's title in the list of hands, the
// result line at a hand's end (winners and points, tenpai and payments of a draw, a penalty) and
// the final standings as the standings window shows them.

#include <QString>

#include "game_record.h"
#include "screen.h"

namespace zenvale::haifu {

// "東1局 1本場".
QString handTitle(const records::HandRecord& hand);
// The result line of a hand: what ended it, then every player's change of points.
QString resultText(const records::GameRecord& game, const records::HandRecord& hand);
// The final standings: the players by placing, their points and the result against 30000.
InfoBoard finalStandings(const records::GameRecord& game);

}  // namespace zenvale::haifu
