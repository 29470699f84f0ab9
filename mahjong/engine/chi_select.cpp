// SPDX-License-Identifier: GPL-3.0-or-later
#include "chi_select.h"

#include "table.h"

namespace zenvale {

// The scan stops at the first empty slot, so it depends on packed slots; both codes must each
// appear somewhere before it.
bool tiiSelectWork(const HandSlots& sTehai, TileCode sChk1, TileCode sChk2) {
    bool seen1 = false, seen2 = false;
    for (int i = 1; i <= 14 && sTehai[i].isTile(); ++i) {
        seen1 = seen1 || sTehai[i] == sChk1;
        seen2 = seen2 || sTehai[i] == sChk2;
    }
    return seen1 && seen2;
}

// Builds up to three labels for the discard, one for each position it could take in a run, in the
// order lowest, middle, highest. Example: discard 3M with 1M 2M 4M 5M in hand gives "1M2M3M",
// "2M3M4M", "3M4M5M".
void tiiCombinations(const HandSlots& sTehai, TileCode sSutehaiTemp, TextList& out) {
    out.clear();
    const int n = sSutehaiTemp.number();
    const int x = sSutehaiTemp.suit();
    // Honours leave the list empty.
    if (!sSutehaiTemp.isSuited()) return;
    auto code = [x](int number) { return TileCode::suited(x, number); };
    // Three suited codes side by side, two characters each ("1M2M3M").
    auto text = [](TileCode a, TileCode b, TileCode c) {
        std::string s(6, ' ');
        const TileCode codes[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            s[2 * i] = static_cast<char>('0' + codes[i].number());
            s[2 * i + 1] = codes[i].suitLetter();
        }
        return s;
    };
    if (n > 2 && tiiSelectWork(sTehai, code(n - 2), code(n - 1)))
        out.append(text(code(n - 2), code(n - 1), sSutehaiTemp));
    if (n >= 2 && n <= 8 && tiiSelectWork(sTehai, code(n - 1), code(n + 1)))
        out.append(text(code(n - 1), sSutehaiTemp, code(n + 1)));
    if (n < 8 && tiiSelectWork(sTehai, code(n + 1), code(n + 2)))
        out.append(text(sSutehaiTemp, code(n + 1), code(n + 2)));
}

bool fnTiiSelectWork(Table& t, TileCode sChk1, TileCode sChk2, int iPlace) {
    return tiiSelectWork(t.st.sTehai[iPlace], sChk1, sChk2);
}

// The labels are stored in lstTiiSelect, and this clears any earlier labels first.
void fnTiiSelect(Table& t, int iPlace, TileCode sSutehaiTemp) {
    tiiCombinations(t.st.sTehai[iPlace], sSutehaiTemp, t.st.lstTiiSelect);
}

}  // namespace zenvale
