// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "notation.h"
#include "headless_view.h"
#include "sort.h"
#include "table.h"

namespace zenvale {
namespace {

using test::slotsText;
using test::tilesOf;

// Both strings list slots 1 to 14 in order.
struct SortCase {
    const char* slots;   // 14 slots, "-" empty
    const char* sorted;  // expected slots after the sort
};

// The expected order is man, pin, sou, then 白 中 東 北, with empty slots moved to the end. Scattered
// tiles, as in the second case, are packed to the front.
TEST(Sort, RiPaiPacksInTableOrderAndRebuildsTheList) {
    const SortCase cases[] = {
        {"北 1S 9P 中 東 白 9S 1M 1M 5P 5P 5P 5P -", "1M 1M 5P 5P 5P 5P 9P 1S 9S 白 中 東 北 -"},
        {"- 東 - 3M - 3M - - 2S - 9M - 白 -", "3M 3M 9M 2S 白 東 - - - - - - - -"},
        {"- - - - - - - - - - - - - 5S", "5S - - - - - - - - - - - - -"},
    };
    FakeClock clock;
    SilentView view(clock);
    ConstantRandom rnd;
    // One table and seat 2 serve every case. Each case overwrites all 14 slots, so nothing carries
    // over between cases.
    Table t(view, rnd, clock);
    for (const SortCase& c : cases) {
        auto v = tilesOf(c.slots);
        for (int i = 1; i <= 14; ++i) t.st.sTehai[2][i] = v[i - 1];
        fnRiPai(t, 2);
        EXPECT_EQ(slotsText(t.st.sTehai[2]), c.sorted);
        // The list holds exactly the tiles, no empty entries.
        std::string listText = test::textOf(t.st.lstHaiPai[2]);
        std::string expected = c.sorted;
        while (expected.size() >= 2 && expected.substr(expected.size() - 2) == " -") expected.resize(expected.size() - 2);
        EXPECT_EQ(listText, expected);
    }
}

// The winning tile 1S, appended last, ends up between 7P and 2S. The second call shows that an
// empty entry is dropped, not sorted.
TEST(Sort, AgariRiPaiPutsTheWinningTileInPlaceAndDropsEmptyEntries) {
    HandList l = test::listOf<14>("1M 2M 3M 5P 6P 7P 東 東 東 9S 9S 2S 3S 1S");
    fnAgariRiPai(l);
    EXPECT_EQ(test::textOf(l), "1M 2M 3M 5P 6P 7P 1S 2S 3S 9S 9S 東 東 東");

    HandList withGap = test::listOf<14>("2M - 1M");
    fnAgariRiPai(withGap);
    EXPECT_EQ(test::textOf(withGap), "1M 2M");
}

}  // namespace
}  // namespace zenvale
