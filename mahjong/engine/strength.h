// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a computer seat plays: the game's own computer players, or the stronger players of
// strong/ that count their outs, defend and call for value.

#include <cstdint>

namespace zenvale {

enum class Strength : std::uint8_t { standard, strong };

}  // namespace zenvale
