// SPDX-License-Identifier: GPL-3.0-or-later
// Limits and payments: the amounts each loser pays for fu and han, the limit table, yakuman,
// and the movement of points with honba and riichi sticks.

#include <gtest/gtest.h>

#include "payment.h"
#include "score_fixture.h"

namespace zenvale::test {
namespace {

struct AmountCase {
    int fu;
    int han;
    bool oya;
    bool tumo;
    int oyaBarai;
    int koBarai;
    int hitori;
    const char* limit;
};

void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << c.fu << " fu " << c.han << " han" << (c.oya ? " dealer" : "") << (c.tumo ? " self-draw" : " ron");
}

class AmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountTest, AmountsForFuAndHan) {
    const AmountCase& c = GetParam();
    ScoreSheet s;
    if (fnUpManganChk(c.fu, c.han))
        fnManganWork(s, c.fu, c.han, c.oya, c.tumo);
    else
        fnNotManganWork(s, c.fu, c.han, c.oya, c.tumo);
    EXPECT_EQ(s.lblOyaBarai, c.oyaBarai);
    EXPECT_EQ(s.lblKoBarai, c.koBarai);
    EXPECT_EQ(s.lblHitoriBarai, c.hitori);
    EXPECT_EQ(s.lblManganName, c.limit);
    EXPECT_EQ(s.lblLastAgariScore(), "総あがり点 " + std::to_string(c.hitori));
}

INSTANTIATE_TEST_SUITE_P(
    ScorePayment, AmountTest,
    ::testing::Values(
        // fu, han, dealer, self-draw: dealer pays, non-dealer pays, total, limit name. A limit hand
        // writes the self-draw shares also on a ron; the ron payment reads only the total.
        AmountCase{30, 1, false, false, 0, 0, 1000, ""}, AmountCase{30, 1, false, true, 500, 300, 1100, ""},
        AmountCase{30, 1, true, false, 0, 0, 1500, ""}, AmountCase{30, 1, true, true, 0, 500, 1500, ""},
        AmountCase{20, 2, false, true, 700, 400, 1500, ""}, AmountCase{40, 3, false, false, 0, 0, 5200, ""},
        AmountCase{20, 4, false, true, 2600, 1300, 5200, ""}, AmountCase{50, 2, false, false, 0, 0, 3200, ""},
        AmountCase{50, 3, false, false, 0, 0, 6400, ""}, AmountCase{20, 3, true, false, 0, 0, 3900, ""},
        AmountCase{30, 4, false, false, 4000, 2000, 8000, "満貫"}, AmountCase{30, 4, true, false, 0, 4000, 12000, "満貫"},
        AmountCase{60, 3, false, false, 4000, 2000, 8000, "満貫"}, AmountCase{50, 4, false, false, 4000, 2000, 8000, "満貫"},
        AmountCase{20, 5, false, true, 4000, 2000, 8000, "満貫"}, AmountCase{30, 5, true, true, 0, 4000, 12000, "満貫"},
        AmountCase{30, 6, false, false, 6000, 3000, 12000, "跳満貫"}, AmountCase{30, 7, true, true, 0, 6000, 18000, "跳満貫"},
        AmountCase{30, 8, false, true, 8000, 4000, 16000, "倍満貫"}, AmountCase{30, 10, true, false, 0, 8000, 24000, "倍満貫"},
        AmountCase{30, 11, false, false, 12000, 6000, 24000, "３倍満貫"}, AmountCase{30, 13, true, false, 0, 12000, 36000, "３倍満貫"}));

TEST(PaymentTest, RoundUpToHundreds) {
    for (auto [x, r] : {std::pair{320, 400}, {400, 400}, {1280 * 4, 5200}, {960, 1000}, {0, 0}, {1920, 2000}})
        EXPECT_EQ(fnKuriage100(x), r) << x;
}

TEST(PaymentTest, YakumanByTheDealerOnSelfDraw) {
    auto st = Win("東 東 東 南 南 南 西 西 西 白", "白").dealer(1).with(meld("北 北 北", {"2"})).scored();
    const ScoreSheet& s = st->score;
    EXPECT_EQ(s.iYakumanCount, 2);  // big four winds and all honours, paid as one
    EXPECT_EQ(s.lblManganName, "");
    EXPECT_TRUE(s.bDekaYakuman);
    EXPECT_EQ(s.lblHitoriBarai, 48000);
    EXPECT_EQ(s.lblKoBarai, 16000);
    EXPECT_EQ(s.lblLastAgariScore(), "総あがり点 48000");
    for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(st->lScore[seat], 25000 - 16000);
    EXPECT_EQ(st->lScore[1], 25000 + 48000);
    EXPECT_EQ(st->lblPlusMinus[1], "+48000");
}

TEST(PaymentTest, NonDealerYakumanRon) {
    auto st = Win("1M 9M 1P 9P 1S 9S 白 發 中 東 南 西 北", "北").ron(3).scored();
    EXPECT_EQ(st->score.lblHitoriBarai, 32000);
    EXPECT_EQ(st->lScore[3], 25000 - 32000);
    EXPECT_EQ(st->lScore[1], 25000 + 32000);
    EXPECT_EQ(st->lScore[2], 25000);
    EXPECT_EQ(st->lScore[4], 25000);
}

TEST(PaymentTest, RonWithHonbaAndSticks) {
    // 30 fu 1 han pinfu ron = 1000; 2 honba and 3 sticks already on the table.
    auto st = Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").ron(4).honba(2).sticks(3).scored();
    EXPECT_EQ(st->score.lblHitoriBarai, 1000);
    EXPECT_EQ(st->lScore[4], 25000 - 1600);
    EXPECT_EQ(st->lScore[1], 25000 + 1600 + 3000);
    EXPECT_EQ(st->lblPlusMinus[4], "-1600");
    EXPECT_EQ(st->lblPlusMinus[1], "+4600");
    EXPECT_EQ(st->lblPlusMinus[2], "");
    EXPECT_EQ(st->lblPlusMinus[3], "");
    EXPECT_EQ(st->iReachStick, 0);
}

TEST(PaymentTest, SelfDrawWithHonbaAndThisHandsSticks) {
    // Non-dealer pinfu self-draw, 20 fu 2 han: 700 / 400. One honba; seats 1 and 3 in riichi
    // this hand (riichi, 20 fu 3 han: 1300 / 700), one stick carried.
    auto st = Win("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M", "9S").riichi().riichiSeats({3}).honba(1).sticks(1).scored();
    EXPECT_EQ(st->score.lblOyaBarai, 1300);
    EXPECT_EQ(st->score.lblKoBarai, 700);
    EXPECT_EQ(st->lScore[2], 25000 - 1400);  // the dealer
    EXPECT_EQ(st->lScore[3], 25000 - 800);
    EXPECT_EQ(st->lScore[4], 25000 - 800);
    EXPECT_EQ(st->lScore[1], 25000 + 2700 + 300 + 3000);
    EXPECT_EQ(st->lblPlusMinus[2], "-1400");
    EXPECT_EQ(st->iReachStick, 0);
}

}  // namespace
}  // namespace zenvale::test
