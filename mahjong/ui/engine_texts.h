// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the engine writes for the windows (screen.h, the score sheet, the yaku table) are
// Japanese. A window shows each through shownText: unchanged in Japanese, translated otherwise.
// A composed text ("西家の捨て牌をポンしますか？", "東場  1局") is read back against the pattern
// it was built from and translated as a whole sentence, so that every language keeps its own
// word order; its parts (the seat wind, the round) are translated in turn.

#include <QString>
#include <string_view>

namespace zenvale {

QString shownText(std::string_view engineText);

}  // namespace zenvale
