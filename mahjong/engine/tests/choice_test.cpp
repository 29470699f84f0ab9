// SPDX-License-Identifier: GPL-3.0-or-later
// Kans possible from the hand and chi combinations of a claimed tile.

#include <gtest/gtest.h>

#include "chi_select.h"
#include "kan_select.h"
#include "notation.h"

namespace zenvale {
namespace {

using test::listOf;
using test::slotsOf;
using test::textOf;
using test::tileOf;

struct KanCase {
    const char* name;
    const char* hand;  // slots 1..14, "-" for an empty slot
    std::vector<const char*> melds;
    const char* candidates;
};
inline void PrintTo(const KanCase& c, std::ostream* os) { *os << c.name; }


class KanCandidatesTest : public ::testing::TestWithParam<KanCase> {};

TEST_P(KanCandidatesTest, ListsClosedKansThenAddedKans) {
    const KanCase& c = GetParam();
    std::array<MeldList, 5> naki{};
    for (size_t k = 0; k < c.melds.size(); ++k) naki[k + 1] = listOf<4>(c.melds[k]);
    HandSlots work{};
    CallList out;
    kanCandidates(slotsOf(c.hand), naki, work, out);
    EXPECT_EQ(textOf(out), c.candidates);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, KanCandidatesTest,
    ::testing::Values(
        // The drawn fourth tile stands in slot 14; the work copy is sorted first.
        KanCase{"closed_kan_of_drawn_tile", "1M 2M 3M 3P 3P 3P 5S 6S 7S 東 東 北 北 3P", {}, "3P"},
        KanCase{"two_closed_kans", "3P 3P 3P 3P 7S 7S 7S 7S 9S 9S 白 白 白 北", {}, "3P 7S"},
        // A pon of 中 and the drawn fourth 中: the added kan comes after the closed kan.
        KanCase{"added_after_closed", "1M 1M 1M 1M 2P 3P 4P 5S 5S 白 - - - 中", {"中 中 中"}, "1M 中"},
        // Added kans follow the meld slots, not the table order.
        KanCase{"added_in_slot_order", "2P 3P 4P 8S 8S 9S - - - - - - 1M 白",
                {"白 白 白", "1M 1M 1M"}, "白 1M"},
        // A chi never grows into a kan.
        KanCase{"chi_does_not_grow", "1M 2M 3M 4P 5P 6P 7S 8S 9S 北 - - - 4M", {"3M 4M 5M"}, ""},
        KanCase{"three_of_a_kind_is_no_kan", "1M 1M 1M 2P 3P 4P 5S 5S 5S 白 白 白 東 西", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChiCase {
    const char* name;
    const char* hand;
    const char* claimed;
    std::vector<std::string> combos;
};
inline void PrintTo(const ChiCase& c, std::ostream* os) { *os << c.name; }


class ChiCombinationsTest : public ::testing::TestWithParam<ChiCase> {};

TEST_P(ChiCombinationsTest, HighestThenMiddleThenLowest) {
    const ChiCase& c = GetParam();
    TextList out;
    tiiCombinations(slotsOf(c.hand), tileOf(c.claimed), out);
    std::vector<std::string> got(out.begin(), out.end());
    EXPECT_EQ(got, c.combos);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ChiCombinationsTest,
    ::testing::Values(
        ChiCase{"three_ways", "1M 2M 4M 5M 9P 9P 白", "3M", {"1M2M3M", "2M3M4M", "3M4M5M"}},
        ChiCase{"one_only_lowest", "2S 3S 4S 5S 東", "1S", {"1S2S3S"}},
        ChiCase{"nine_only_highest", "6S 7S 8S 東", "9S", {"7S8S9S"}},
        ChiCase{"two_as_middle_and_lowest", "1P 3P 4P", "2P", {"1P2P3P", "2P3P4P"}},
        ChiCase{"eight_never_lowest", "6M 7M 9M", "8M", {"6M7M8M", "7M8M9M"}},
        // Other suits with the same numbers do not count.
        ChiCase{"suit_must_match", "1P 2P 4S 5S", "3M", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zenvale
