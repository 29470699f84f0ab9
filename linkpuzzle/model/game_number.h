// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the game number the player types into the game-number dialog.

#include <string>

namespace tessaro {

// The number the answer asks for, or 0 when it asks for none: an answer of 6 or more characters
// gives 0; otherwise the decimal number at its start (leading blanks skipped, an optional sign,
// digits with an optional fraction) rounded to the nearest integer, halves to even; text
// without a number gives 0. The caller accepts 1..32000 only.
int parseGameNumber(const std::string& answer);

}  // namespace tessaro
