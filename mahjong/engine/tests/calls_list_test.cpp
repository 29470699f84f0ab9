// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calls_list.h"
#include "notation.h"
#include "headless_view.h"
#include "sort.h"
#include "table.h"

namespace zenvale {
namespace {

using test::slotsOf;
using test::textOf;

struct CallCase {
    const char* hand;  // sorted slots 1..13 (fewer after calls)
    const char* pon;
    const char* kan;
    const char* chi;
};

TEST(CallLists, PonKanAndChiListsInOrder) {
    const CallCase cases[] = {
        {"2M 2M 2M 5P 5P 7P 8S 白 白 東 南 西 北", "2M 5P 白", "2M", "6P"},
        {"9S 9S 9S 9S 1M 5M 白 發 中 東 南 西 北", "9S", "9S", ""},
        // three neighbours 3M 4M 5M
        {"3M 4M 5M 白 白 發 發 中 中 東 東 南 南", "白 發 中 東 南", "", "2M 5M 4M 3M 6M"},
        {"1M 2M 白 白 發 發 中 中 東 東 南 南 西", "白 發 中 東 南", "", "3M"},
        {"8P 9P 白 白 發 發 中 中 東 東 南 南 西", "白 發 中 東 南", "", "7P"},
        {"3S 5S 白 白 發 發 中 中 東 東 南 南 西", "白 發 中 東 南", "", "4S"},
        // the second 4M equals the last entry and is skipped
        {"2M 3M 5M 6M 白 白 發 發 中 中 東 東 南", "白 發 中 東", "", "1M 4M 7M"},
        {"1M 4M 7M 1P 4P 7P 1S 4S 7S 東 南 西 北", "", "", ""},
        // after a pon slots 11..13 are empty and add nothing; 3S from 1S 2S, again from the gap
        // 2S 4S but skipped as equal to the last entry
        {"1S 1S 2S 4S 4S 4S 9S 9S 東 東", "1S 4S 9S 東", "4S", "3S"},
    };
    for (const CallCase& c : cases) {
        HandSlots h = slotsOf(c.hand);
        sortSlots(h);
        CallList pon, kan, chi, work1;
        nakeruPaiPon(h, pon);
        nakeruPaiKan(h, kan);
        nakeruPaiTii(h, work1, chi);
        EXPECT_EQ(textOf(pon), c.pon) << c.hand;
        EXPECT_EQ(textOf(kan), c.kan) << c.hand;
        EXPECT_EQ(textOf(chi), c.chi) << c.hand;
    }
}

TEST(CallLists, AlreadyCalledSeesAnyMeldIncludingAClosedKan) {
    FakeClock clock;
    SilentView view(clock);
    ConstantRandom rnd;
    Table t(view, rnd, clock);
    EXPECT_FALSE(fnChkSudeNaki(t, 3));
    for (int i = 0; i < 4; ++i) t.st.lstNaki[1][3].push_back(tiles::Haku);
    t.st.lstNakiType[1][3].push_back("3");  // kan from the own hand
    EXPECT_TRUE(fnChkSudeNaki(t, 3));
    EXPECT_FALSE(fnChkSudeNaki(t, 2));
    t.st.lstNaki[3][2].push_back(tiles::Ton);  // a later meld slot counts too
    EXPECT_TRUE(fnChkSudeNaki(t, 2));
}

}  // namespace
}  // namespace zenvale
