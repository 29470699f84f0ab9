// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tile codes and the tile table.
//
// A TileCode is one tile kind held as its position in the tile table: 1..9 "1M".."9M",
// 10..18 "1P".."9P", 19..27 "1S".."9S", 28..30 "白" "發" "中", 31..34 "東" "南" "西" "北".
// 0 is the empty code: an empty hand slot, or what a list yields when read past its end.
// The order of the positions is the order in which every hand is sorted. A TileCode prints as
// its text and is parsed from it; parsing any text that is not exactly one of the 34 codes
// (case and width exact) gives the empty code.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zenvale {

constexpr int kKinds = 34;  // tile kinds in the table

class TileCode {
public:
    constexpr TileCode() = default;
    // Position 1..34 in the tile table; anything else gives the empty code.
    static constexpr TileCode fromPos(int pos) {
        return TileCode(pos >= 1 && pos <= kKinds ? static_cast<std::uint8_t>(pos) : 0);
    }
    // A suited tile: suit 1 = M, 2 = P, 3 = S; number 1..9. Out of range gives the empty code.
    static constexpr TileCode suited(int suit, int number) {
        return (suit >= 1 && suit <= 3 && number >= 1 && number <= 9) ? fromPos((suit - 1) * 9 + number)
                                                                      : TileCode();
    }
    // The code whose text is `text`, or the empty code. Safe on any text.
    static TileCode parse(std::string_view text);

    constexpr int pos() const { return v_; }            // 1..34, 0 when empty
    constexpr int index() const { return v_ - 1; }      // TileIndex 0..33, -1 when empty
    constexpr bool isEmpty() const { return v_ == 0; }
    constexpr bool isTile() const { return v_ != 0; }
    constexpr bool isSuited() const { return v_ >= 1 && v_ <= 27; }
    constexpr bool isHonour() const { return v_ >= 28; }
    // The number as the code's first character reads: 1..9 for suited tiles, 0 for honours and
    // for the empty code.
    constexpr int number() const { return kNumberOf[v_]; }
    // The suit as the code's last character: 1 M, 2 P, 3 S; an honour is its own suit (its
    // position 28..34); the empty code has suit 0. Two codes "have the same suit" when equal here.
    constexpr int suit() const { return kSuitOf[v_]; }
    // Suit letter 'M', 'P', 'S' of a suited tile, 0 otherwise.
    constexpr char suitLetter() const { return isSuited() ? "MPS"[(v_ - 1) / 9] : '\0'; }

    std::string_view text() const;  // "1M" .. "北"; "" for the empty code
    std::string str() const { return std::string(text()); }

    constexpr bool operator==(const TileCode&) const = default;
    constexpr auto operator<=>(const TileCode&) const = default;  // tile-table order, empty first

private:
    // number() and suit() of every position 0..34, read from tables: the hand scans ask for them
    // at every step.
    static constexpr std::array<std::uint8_t, kKinds + 1> kNumberOf = [] {
        std::array<std::uint8_t, kKinds + 1> a{};
        for (int p = 1; p <= 27; ++p) a[p] = static_cast<std::uint8_t>((p - 1) % 9 + 1);
        return a;
    }();
    static constexpr std::array<std::uint8_t, kKinds + 1> kSuitOf = [] {
        std::array<std::uint8_t, kKinds + 1> a{};
        for (int p = 1; p <= kKinds; ++p) a[p] = static_cast<std::uint8_t>(p <= 27 ? (p - 1) / 9 + 1 : p);
        return a;
    }();

    constexpr explicit TileCode(std::uint8_t v) : v_(v) {}
    std::uint8_t v_ = 0;
};

std::ostream& operator<<(std::ostream& os, TileCode t);

// Named codes used by the rules.
namespace tiles {
constexpr TileCode Haku = TileCode::fromPos(28);   // 白
constexpr TileCode Hatsu = TileCode::fromPos(29);  // 發
constexpr TileCode Chun = TileCode::fromPos(30);   // 中
constexpr TileCode Ton = TileCode::fromPos(31);    // 東
constexpr TileCode Nan = TileCode::fromPos(32);    // 南
constexpr TileCode Sha = TileCode::fromPos(33);    // 西
constexpr TileCode Pei = TileCode::fromPos(34);    // 北
// The thirteen orphans in the order the tests look for them.
constexpr std::array<TileCode, 13> kYaochu = {
    TileCode::suited(1, 1), TileCode::suited(1, 9), TileCode::suited(2, 1), TileCode::suited(2, 9),
    TileCode::suited(3, 1), TileCode::suited(3, 9), Haku, Hatsu, Chun, Ton, Nan, Sha, Pei};
}  // namespace tiles

// The text of table position 1..34, as the table is filled at start-up ("" otherwise).
std::string_view paiTableText(int pos);

// TileIndex 0..33 of a tile code's text; -1 for any text that is not a tile code (the search
// never reads past the table).
int fnPaiIndex(std::string_view sPai);
inline int fnPaiIndex(TileCode sPai) { return sPai.index(); }

}  // namespace zenvale
