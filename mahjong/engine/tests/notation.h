// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands in tests are written as tile codes separated by blanks: "1M 2M 3M 東 東".
// A "-" stands for an empty slot.

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "lists.h"
#include "tile.h"

namespace zenvale::test {

inline std::vector<TileCode> tilesOf(const std::string& text) {
    std::vector<TileCode> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word == "-") {
            out.push_back(TileCode());
            continue;
        }
        TileCode t = TileCode::parse(word);
        if (t.isEmpty()) throw std::invalid_argument("not a tile code: " + word);
        out.push_back(t);
    }
    return out;
}

inline TileCode tileOf(const std::string& text) { return tilesOf(text).at(0); }

// Slots 1..n from the text, the rest empty.
inline HandSlots slotsOf(const std::string& text) {
    HandSlots s{};
    auto v = tilesOf(text);
    for (size_t i = 0; i < v.size() && i < 14; ++i) s[i + 1] = v[i];
    return s;
}

template <int Cap>
TileList<Cap> listOf(const std::string& text) {
    TileList<Cap> l;
    for (TileCode t : tilesOf(text)) l.push_back(t);
    return l;
}

// The codes of a list as one text, "-" for empty entries.
template <typename List>
std::string textOf(const List& l) {
    std::string s;
    for (TileCode t : l) {
        if (!s.empty()) s += ' ';
        s += t.isEmpty() ? std::string("-") : t.str();
    }
    return s;
}

inline std::string slotsText(const HandSlots& h) {
    std::string s;
    for (int i = 1; i <= 14; ++i) {
        if (i > 1) s += ' ';
        s += h[i].isEmpty() ? std::string("-") : h[i].str();
    }
    return s;
}

}  // namespace zenvale::test
