// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exhaustive draw.

namespace zenvale {

struct Table;

// Banner, reveal of the waiting computer hands, tenpai payments, counters, standings, OK.
void fnRyuKyoku(Table& t);

}  // namespace zenvale
