// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the melds of a seat lie on the table: the claimed tile sideways, its place in the row
// telling from which seat it came, the outer tiles of a kan from the own hand face down.

#include <array>

#include "lists.h"
#include "screen.h"

namespace zenvale {

// How position iNo (0..3) of a meld of iPaiCount tiles (3 or 4) owned by seat iPlace and claimed
// from seat iFrom (the own seat for a kan from the hand, 0 for an empty slot) is drawn.
enum class MeldFace { upright = 0, back = 1, sideways = 2 };
MeldFace fnFromType(int iPlace, int iFrom, int iPaiCount, int iNo);

// The 16 meld pictures of seat iPlace from its meld slots naki[1..4] and their type texts
// types[1..4]: slot k in pictures 4(k-1)..4(k-1)+3, a chi with its claimed tile first. Pictures
// of empty positions keep what they showed.
void meldPictures(int iPlace, const std::array<MeldList, 5>& naki, const std::array<TextList, 5>& types,
                  std::array<TilePicture, kMeldPictures>& pictures);

}  // namespace zenvale
