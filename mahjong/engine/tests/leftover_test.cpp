// SPDX-License-Identifier: GPL-3.0-or-later
// Leftover search of the computer's discard choice: runs by random probes, then triplets,
// two-tile runs and pairs; a stage after the runs that would empty the list is undone.

#include <gtest/gtest.h>

#include "leftover.h"
#include "notation.h"
#include "platform.h"

namespace zenvale {
namespace {

using test::slotsOf;
using test::textOf;

// A probe value that lands on position p of a list of n entries.
double at(int p, int n) { return (p + 0.5) / n; }

// Scripted values, counting every value drawn.
class CountingRandom final : public Random {
public:
    CountingRandom(std::vector<double> values, double fallback) : inner_(std::move(values), fallback) {}
    double next() override {
        ++draws;
        return inner_.next();
    }
    int draws = 0;

private:
    ScriptedRandom inner_;
};

struct LeftoverCase {
    const char* name;
    const char* hand;
    std::vector<double> probes;  // scripted generator values, then `fallback`
    double fallback;
    const char* leftovers;
};
inline void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }


class LeftoverTest : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverTest, LeavesTheTilesOfNoGroup) {
    const LeftoverCase& c = GetParam();
    CountingRandom rnd(c.probes, c.fallback);
    LeftoverList list, back;
    suteTenpaiChk(slotsOf(c.hand), rnd, list, back);
    EXPECT_EQ(textOf(list), c.leftovers);
    EXPECT_EQ(rnd.draws, 20) << "the 20 probes are made whatever they find";
}

// The last position of any list is an honour or a high tile in these hands, so 0.999 probes
// find nothing.
INSTANTIATE_TEST_SUITE_P(
    Examples, LeftoverTest,
    ::testing::Values(
        // Probes find 2M 3M 4M (position 0 of 14) and 5S 6S 7S (position 5 of 11); the triplet
        // 3P and the pair 東 go; the kanchan 6M 8M and the odd 7S stay.
        LeftoverCase{"two_runs_found", "2M 3M 4M 6M 8M 3P 3P 3P 5S 6S 7S 7S 東 東", {at(0, 14), at(5, 11)},
                     0.999, "6M 8M 7S"},
        // No run found: 2M 3M and 5S 6S go as two-tile runs, 7S 7S and 東 東 as pairs.
        LeftoverCase{"no_run_found", "2M 3M 4M 6M 8M 3P 3P 3P 5S 6S 7S 7S 東 東", {}, 0.999, "4M 6M 8M"},
        // Four groups and a pair, all runs found: nothing is left.
        LeftoverCase{"complete_hand", "1M 2M 3M 4P 5P 6P 7S 8S 9S 東 東 東 北 北", {}, 0.0, ""},
        // A run never probed at its lowest tile is split by the two-tile run step.
        LeftoverCase{"run_missed", "1M 2M 3M 4P 5P 6P 7S 8S 9S 東 東 東 北 北", {}, 0.999, "3M 6P 9S"},
        // Three 3M that are also part of a run: what the later steps see depends on the probes.
        // A probe on the second tile takes 3M 4M 5M; 2M 3M then go as a two-tile run.
        LeftoverCase{"triplet_tile_in_run", "2M 3M 3M 3M 4M 5M 東 東", {at(1, 8)}, 0.999, "3M"},
        // A probe on the first tile takes 2M 3M 4M; the pair 3M 3M goes.
        LeftoverCase{"run_from_below", "2M 3M 3M 3M 4M 5M 東 東", {at(0, 8)}, 0.999, "5M"},
        // No run: the triplet 3M goes, then 4M 5M.
        LeftoverCase{"triplet_first", "2M 3M 3M 3M 4M 5M 東 東", {}, 0.999, "2M"},
        // A probe on the middle of a run finds nothing (the search only looks forward); the
        // two-tile run step takes 3M 4M.
        LeftoverCase{"probe_on_middle_tile", "3M 4M 5M 9P 9P", {at(1, 5)}, 0.999, "5M"},
        // Two tiles after four calls: a pair leaves nothing.
        LeftoverCase{"last_pair", "白 白", {}, 0.0, ""},
        // Two neighbours alone: the two-tile run would empty the list, so it is undone.
        LeftoverCase{"undo_two_tile_run", "1M 2M", {}, 0.0, "1M 2M"},
        // 7 8 9 is a run; 8S 9S alone would empty the list, so they stay.
        LeftoverCase{"run_from_seven", "7P 8P 9P 8S 9S", {0.0}, 0.0, "8S 9S"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zenvale
