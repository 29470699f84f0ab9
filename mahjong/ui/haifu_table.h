// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One moment of a kept half-game on the table window's controls: the hands, discards, melds,
// dora, scores and labels of a replayed step go into a Table's state and screen model, as the
// engine would have left them in play, and its view copies them onto the window. At a hand's
// end it also shows how the hand ended: the big captions, the draw banner, the ura-dora.

#include <QString>

#include "haifu_game.h"

namespace zenvale {

struct Table;

namespace haifu {

// Draws step `step` of hand `hand`. `allOpen`: every hand face up; else only the human's, as it
// was played (the winner's and the tenpai hands open at the end, as in play).
void drawStep(Table& t, const OpenedGame& game, int hand, int step, bool allOpen);

// What the step did, as the window's prompt line says it: "東家 Orvena 打 5M".
QString stepText(const OpenedGame& game, int hand, int step);

}  // namespace haifu
}  // namespace zenvale
