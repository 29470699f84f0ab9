// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Winning-hand tests on the 14-slot work hand, sorted into table order with empty slots after
// the codes (a hand with k melds holds 14 - 3k codes and 3k empty slots; each run of three
// empty slots counts as one finished set).
//
// The plain forms take the slots and are what the tools and benchmarks call; the Table forms
// run on sTehaiWork, and the four-sets test lets pending window events be processed first.

#include "lists.h"

namespace zenvale {

struct Table;

// Four sets and a pair.
bool fnAgariChk(const HandSlots& sTehaiWork);
// Seven different pairs.
bool fnAgariTiiToituChk(const HandSlots& sTehaiWork);
// Thirteen orphans.
bool fnAgariKokusiChk(const HandSlots& sTehaiWork);

bool fnAgariChk(Table& t);
bool fnAgariTiiToituChk(Table& t);
bool fnAgariKokusiChk(Table& t);

// Counts per kind of a slot array: counts[1..34] hold the copies of each code, counts[0] the
// empty slots among slots 1..14.
using KindCounts = std::array<std::uint8_t, kKinds + 1>;
KindCounts countKinds(const HandSlots& slots);
// The four-sets test on counts (the answer fnAgariChk gives for a hand with these counts).
bool agariOnCounts(const KindCounts& counts);

}  // namespace zenvale
