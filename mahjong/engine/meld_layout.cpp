// SPDX-License-Identifier: GPL-3.0-or-later
#include "meld_layout.h"

#include "score_split.h"
#include "seat.h"

namespace zenvale {

namespace {

// The tile at position i of a chi drawn with its claimed tile first and the other two ascending;
// `run` holds the three codes in ascending order.
TileCode chiOrder(const MeldList& run, TileCode claimed, int i) {
    // E.g. run 3M4M5M: claimed 4M draws 4M,3M,5M; claimed 5M draws 5M,3M,4M; claimed 3M draws
    // 3M,4M,5M.
    const TileCode low = run[0], middle = run[1], high = run[2];
    switch (i) {
        case 0: return claimed;
        case 1: return claimed != low ? low : middle;
        case 2: return claimed == high ? middle : high;
        default: return run[i];
    }
}

// The claimed tile of a chi's type text, "4(3M)" -> 3M.
TileCode claimedOfChi(const std::string& type) {
    const std::size_t open = type.find('('), close = type.find(')');
    // Without a "(" before a ")" the result is the empty code, and the meld is then drawn in its
    // stored order.
    if (open == std::string::npos || close == std::string::npos || close <= open) return TileCode();
    return TileCode::parse(std::string_view(type).substr(open + 1, close - open - 1));
}

}  // namespace

MeldFace fnFromType(int iPlace, int iFrom, int iPaiCount, int iNo) {
    // A kan from the own hand shows positions 0 and 3 face down and the middle two face up.
    if (iFrom == iPlace) return iNo == 0 || iNo == 3 ? MeldFace::back : MeldFace::upright;
    // Seat iPlace-1 puts the sideways tile first, the opposite seat puts it in the middle
    // (position 1 of 3, 2 of 4), and seat iPlace+1 puts it last.
    if (iFrom == wrapSeat(iPlace - 1)) return iNo == 0 ? MeldFace::sideways : MeldFace::upright;
    if (iFrom == wrapSeat(iPlace + 2)) return iNo == (iPaiCount == 3 ? 1 : 2) ? MeldFace::sideways : MeldFace::upright;
    if (iFrom == wrapSeat(iPlace + 1)) return iNo == (iPaiCount == 3 ? 2 : 3) ? MeldFace::sideways : MeldFace::upright;
    // An empty slot (iFrom 0) lies upright.
    return MeldFace::upright;
}

void meldPictures(int iPlace, const std::array<MeldList, 5>& naki, const std::array<TextList, 5>& types,
                  std::array<TilePicture, kMeldPictures>& pictures) {
    for (int k = 1; k <= 4; ++k) {
        const MeldList& meld = naki[k];
        const std::string& type = types[k][0];
        const int from = nakiTypeSeat(type);
        // Only chi texts such as "4(3M)" are longer than three characters; plain seat texts like
        // "4" keep the stored order.
        const TileCode claimed = type.size() > 3 ? claimedOfChi(type) : TileCode();
        for (int i = 0; i <= 3; ++i) {
            const TileCode code = claimed.isTile() && i < 3 ? chiOrder(meld, claimed, i) : meld[i];
            if (code.isEmpty()) continue;
            // Slot k position i maps to picture 4(k-1)+i: slot 2, position 1 is picture 5.
            TilePicture& p = pictures[4 * (k - 1) + i];
            switch (fnFromType(iPlace, from, meld.size(), i)) {
                case MeldFace::back: p = {code, Face::back, false}; break;
                case MeldFace::sideways: p = {code, Face::sideways, true}; break;
                case MeldFace::upright: p = {code, Face::upright, false}; break;
            }
        }
    }
}

}  // namespace zenvale
