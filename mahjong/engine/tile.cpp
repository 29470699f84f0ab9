// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile.h"

#include <ostream>

namespace zenvale {

namespace {

constexpr std::array<std::string_view, kKinds + 1> kText = {
    "",   "1M", "2M", "3M", "4M", "5M", "6M", "7M", "8M", "9M", "1P", "2P",
    "3P", "4P", "5P", "6P", "7P", "8P", "9P", "1S", "2S", "3S", "4S", "5S",
    "6S", "7S", "8S", "9S", "白", "發", "中", "東", "南", "西", "北"};

}  // namespace

std::string_view paiTableText(int pos) { return pos >= 1 && pos <= kKinds ? kText[pos] : std::string_view(); }

std::string_view TileCode::text() const { return kText[v_]; }

TileCode TileCode::parse(std::string_view text) {
    const int i = fnPaiIndex(text);
    return i < 0 ? TileCode() : fromPos(i + 1);
}

int fnPaiIndex(std::string_view sPai) {
    // Exact comparison with each table entry in order; a text that is none of them is -1.
    for (int p = 1; p <= kKinds; ++p)
        if (kText[p] == sPai) return p - 1;
    return -1;
}

std::ostream& operator<<(std::ostream& os, TileCode t) { return os << t.text(); }

}  // namespace zenvale
