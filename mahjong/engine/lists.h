// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ordered lists of the game: position 0 first, appending puts an entry at the end, removing a
// position closes the gap, and reading at or past the end yields the empty entry. No list sorts
// itself. Tile lists have a fixed capacity so the hot paths never allocate; appending to a full
// list is ignored (the capacities below are never reached by a legal hand).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tile.h"

namespace zenvale {

template <int Cap>
class TileList {
public:
    constexpr int size() const { return n_; }
    constexpr int count() const { return n_; }
    constexpr bool empty() const { return n_ == 0; }
    static constexpr int capacity() { return Cap; }

    // Entry i, or the empty code when i is negative or at/past the end.
    constexpr TileCode operator[](int i) const { return i >= 0 && i < n_ ? a_[i] : TileCode(); }
    constexpr TileCode at(int i) const { return (*this)[i]; }
    // The last entry, or the empty code for an empty list.
    constexpr TileCode back() const { return n_ > 0 ? a_[n_ - 1] : TileCode(); }

    constexpr void clear() { n_ = 0; }
    constexpr void push_back(TileCode t) {
        if (n_ < Cap) a_[n_++] = t;
    }
    constexpr void append(TileCode t) { push_back(t); }
    // Replaces the content with the codes [first, last), as clear() and push_back of each would.
    constexpr void assign(const TileCode* first, const TileCode* last) {
        const auto n = std::min<std::ptrdiff_t>(last - first, Cap);
        std::copy(first, first + n, a_.begin());
        n_ = static_cast<std::int16_t>(n);
    }
    // Removes position i and closes the gap; does nothing for a position outside the list.
    constexpr void removeAt(int i) {
        if (i < 0 || i >= n_) return;
        for (int k = i; k + 1 < n_; ++k) a_[k] = a_[k + 1];
        --n_;
    }
    constexpr TileCode takeFront() {
        TileCode t = (*this)[0];
        removeAt(0);
        return t;
    }
    constexpr bool contains(TileCode t) const { return std::find(begin(), end(), t) != end(); }
    constexpr int indexOf(TileCode t) const {
        for (int i = 0; i < n_; ++i)
            if (a_[i] == t) return i;
        return -1;
    }

    constexpr const TileCode* begin() const { return a_.data(); }
    constexpr const TileCode* end() const { return a_.data() + n_; }

    template <int C2>
    constexpr bool operator==(const TileList<C2>& o) const {
        return std::equal(begin(), end(), o.begin(), o.end());
    }

private:
    std::array<TileCode, Cap> a_{};
    std::int16_t n_ = 0;
};

// A list of texts (meld type texts, combination texts) with the same reading rule.
class TextList {
public:
    int size() const { return static_cast<int>(v_.size()); }
    int count() const { return size(); }
    bool empty() const { return v_.empty(); }
    const std::string& operator[](int i) const { return i >= 0 && i < size() ? v_[i] : emptyText(); }
    const std::string& at(int i) const { return (*this)[i]; }
    const std::string& back() const { return v_.empty() ? emptyText() : v_.back(); }
    void clear() { v_.clear(); }
    void push_back(std::string s) { v_.push_back(std::move(s)); }
    void append(std::string s) { push_back(std::move(s)); }
    void removeAt(int i) {
        if (i >= 0 && i < size()) v_.erase(v_.begin() + i);
    }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    bool operator==(const TextList&) const = default;

private:
    static const std::string& emptyText() {
        static const std::string e;
        return e;
    }
    std::vector<std::string> v_;
};

using HandList = TileList<14>;    // lstHaiPai(s): 14 entries at most, empty entries allowed
using MeldList = TileList<4>;     // lstNaki1..4(s)
using WaitList = TileList<48>;    // lstTenpaiChk(s)
using CallList = TileList<48>;    // lstNakeruPaiPon/Kan/Tii(s), lstWork1
using RiverList = TileList<136>;  // lstSuteHai(s)
using WallList = TileList<136>;   // lstPaiBase

// Hand slots 1..14 of one seat or of the work hand; index 0 is unused and stays empty, so code
// reads slot i as in the rules.
using HandSlots = std::array<TileCode, 15>;

}  // namespace zenvale
