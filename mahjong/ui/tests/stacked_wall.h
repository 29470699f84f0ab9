// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A generator that deals a chosen wall. The game start draws the first dealer (one value), the
// seats of the opponents (102 values) and the 200 exchanges of the shuffle (400 values); this
// script answers them so that the first dealer is the one asked for, the opponents keep seats
// 2, 3, 4, and the shuffle turns the fixed order into the wall asked for. What comes after (the
// computer players' random picks, later hands) gets `fallback`.
//
// Wall positions are 1-based as the rules count them: seat s is dealt positions 13(s-1)+1 ..
// 13s, the first draw is position 53, the first dora indicator is position 136 and the first
// ura-dora indicator position 132.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform.h"
#include "tile.h"

namespace zenvale::testing {

// The wall in the fixed order of the shuffle's start: four of each kind in table order.
inline std::array<TileCode, 137> fixedWall() {
    std::array<TileCode, 137> y{};
    int p = 1;
    for (int pos = 1; pos <= 34; ++pos) {
        // The fixed order is 1M..9S, then the winds, then the dragons.
        const int kind = pos <= 27 ? pos : pos <= 31 ? pos + 3 : pos - 4;
        for (int c = 0; c < 4; ++c) y[static_cast<std::size_t>(p++)] = TileCode::fromPos(kind);
    }
    return y;
}

// Builds a whole wall: `front` from position 1 on, `back` ending at position 136 (its last entry
// is the first dora indicator), the other tiles in between in table order.
inline std::vector<TileCode> wallOf(const std::vector<std::string>& front, const std::vector<std::string>& back = {}) {
    std::array<int, 35> left{};
    left.fill(4);
    const auto take = [&](const std::string& text) {
        const TileCode c = TileCode::parse(text);
        if (!c.isTile() || left[static_cast<std::size_t>(c.pos())]-- <= 0)
            throw std::invalid_argument("wall: not a tile or a fifth copy: " + text);
        return c;
    };
    std::vector<TileCode> wall;
    for (const auto& s : front) wall.push_back(take(s));
    std::vector<TileCode> tail;
    for (const auto& s : back) tail.push_back(take(s));
    for (int pos = 1; pos <= 34; ++pos)
        while (left[static_cast<std::size_t>(pos)]-- > 0) wall.push_back(TileCode::fromPos(pos));
    wall.insert(wall.end(), tail.begin(), tail.end());
    return wall;
}

// The script of the game start that deals `wall` (136 tiles, position 1 first) with `firstDealer`.
inline std::vector<double> stackedStart(const std::vector<TileCode>& wall, int firstDealer) {
    if (wall.size() != 136) throw std::invalid_argument("wall: 136 tiles");
    const auto valueFor = [](int k, int n) { return (k + 0.5) / n; };  // Int(value * n) = k
    std::vector<double> script;
    script.push_back(valueFor(firstDealer - 1, 4));
    for (int i = 0; i < 102; ++i) script.push_back(0.0);  // seats 2, 3, 4 exchange with themselves
    std::array<TileCode, 137> y = fixedWall();
    int swaps = 0;
    for (int p = 1; p <= 136; ++p) {
        const TileCode want = wall[static_cast<std::size_t>(p - 1)];
        if (y[static_cast<std::size_t>(p)] == want) continue;
        int q = p + 1;
        while (y[static_cast<std::size_t>(q)] != want) ++q;
        std::swap(y[static_cast<std::size_t>(p)], y[static_cast<std::size_t>(q)]);
        script.push_back(valueFor(p - 1, 136));
        script.push_back(valueFor(q - 1, 136));
        ++swaps;
    }
    if (swaps > 200) throw std::invalid_argument("wall: more than 200 exchanges");
    for (; swaps < 200; ++swaps) {
        script.push_back(0.0);
        script.push_back(0.0);
    }
    return script;
}

}  // namespace zenvale::testing
