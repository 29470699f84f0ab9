// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "calc_op.h"

namespace zenvale::calc {

// The tiles are read in order, and each must parse to a non-empty TileCode. Copies are counted per
// t.pos(), so a fifth copy is refused as soon as it is met. The count is checked only after every
// tile is read. For example, 13 tiles against the sizes {14, 11, 8, 5, 2} fail only once all 13
// are valid.
std::vector<TileCode> readHand(const Json& line, std::initializer_list<int> sizes) {
    const auto it = line.find("hand");
    if (it == line.end()) throw CalcError("missing \"hand\"");
    if (!it->is_array()) throw CalcError("\"hand\" is not an array");
    std::vector<TileCode> codes;
    std::array<int, kKinds + 1> copies{};
    for (const Json& e : *it) {
        if (!e.is_string()) throw CalcError("not a tile: " + e.dump());
        const TileCode t = TileCode::parse(e.get<std::string>());
        if (t.isEmpty()) throw CalcError("not a tile: " + e.get<std::string>());
        if (++copies[t.pos()] > 4) throw CalcError("fifth copy of " + t.str());
        codes.push_back(t);
    }
    bool sizeOk = false;
    for (int n : sizes) sizeOk |= static_cast<int>(codes.size()) == n;
    if (!sizeOk) throw CalcError("wrong number of tiles: " + std::to_string(codes.size()));
    return codes;
}

// The range is half-open, from first up to but not including last, and each code is written as its
// str() text.
OrderedJson codesJson(const TileCode* first, const TileCode* last) {
    OrderedJson a = OrderedJson::array();
    for (const TileCode* p = first; p != last; ++p) a.push_back(p->str());
    return a;
}

}  // namespace zenvale::calc
