// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seats 1..4 and arrays indexed by them. Seat 1 is the human; turn order runs 1, 2, 3, 4, 1.

#include <array>
#include <cstdint>

namespace zenvale {

using SeatNo = std::int16_t;  // 1..4
constexpr int kSeats = 4;

template <typename T>
using PerSeat = std::array<T, kSeats + 1>;  // index 1..4, slot 0 unused

// The seat after s in turn order (1 after 4).
constexpr int nextSeat(int s) { return s % 4 + 1; }
// Seat s wrapped into 1..4 (any integer).
constexpr int wrapSeat(int s) { return ((s - 1) % 4 + 4) % 4 + 1; }

}  // namespace zenvale
