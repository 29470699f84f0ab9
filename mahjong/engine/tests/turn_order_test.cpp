// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays after a call: the turn passes to the seat after the caller, a computer seat that
// makes an open kan plays next with its replacement draw, and the human discards without drawing
// after his own pon.

#include <gtest/gtest.h>

#include "play_table.h"

namespace zenvale {
namespace {

using test::kIdleHand;
using test::PlayTable;
using test::tileOf;
using Order = std::vector<std::string>;

// The first n discards in the order they were made.
Order firstDiscards(const PlayTable& p, size_t n) {
    // discardOrder gives entries as "seat tile" text, such as "1 白". A list shorter than n comes
    // back whole.
    Order all = p.discardOrder();
    if (all.size() > n) all.resize(n);
    return all;
}

// Seat 4 holds two 白 and pons the human's drawn 白, then throws 9S at once. Play then goes to the
// seat after 4, which is the human, so seats 2 and 3 get no turn. The human's draw is the 8S
// placed on the wall.
TEST(TurnOrder, AfterSeat4PonsTheHumansDiscardTheHumanDraws) {
    PlayTable p;
    p.drawnHand(1, "1M 2M 3M 4M 5M 6M 7M 8M 9M 1P 2P 3P 5S", "白");
    p.hand(2, kIdleHand);
    p.hand(3, kIdleHand);
    p.hand(4, "白 白 2P 3P 4P 6P 7P 8P 2S 3S 4S 6S 9S");
    p.renewAll();
    p.wall("8S");
    // The drawn 白 is the 14th tile, at list position 13, so selecting 13 discards it.
    p.st.iHaiPaiSelect = 13;
    fnHumanSuteHai(p.t, 1);
    EXPECT_EQ(p.discardOrder(), (Order{"1 白", "4 9S"}));
    EXPECT_EQ(p.t.screen.table.question, Question::discard);
    EXPECT_EQ(p.st.lstHaiPai[1][13], tileOf("8S")) << "the human has drawn";
}

// Seat 3 draws 白 and throws it, and the human answers yes to the pon. Taking two 白 from his 13
// tiles leaves 11, and he must discard without drawing. After his discard, seat 2 plays next
// because the turn follows the human, not seat 3.
TEST(TurnOrder, AfterTheHumanPonsSeat3sDiscardSeat4IsSkipped) {
    PlayTable p({kAnswerYes});
    p.hand(1, "1M 2M 3M 9M 4P 5P 6P 1S 7S 8S 9S 白 白");
    p.hand(2, kIdleHand);
    p.hand(3, "1M 2M 3M 4M 5M 6M 1P 2P 3P 4P 5P 6P 7S");  // tenpai: throws what it draws
    p.hand(4, kIdleHand);
    p.renewAll();
    p.wall("白");
    p.st.iTurnPlace = 3;
    fnComputerLoop(p.t);
    EXPECT_EQ(p.discardOrder(), Order{"3 白"});
    EXPECT_EQ(p.askedKinds(), Order{"ポン"});
    EXPECT_EQ(p.t.screen.table.question, Question::discard);
    EXPECT_EQ(p.st.lstHaiPai[1].size(), 11) << "a discard without a draw";
    EXPECT_EQ(p.st.lstPaiBase.size(), 59);

    fnSuteClick(p.t, 4);  // 9M
    EXPECT_EQ(firstDiscards(p, 3), (Order{"3 白", "1 9M", "2 北"}));
}

// Seat 3 pons the human's 白 and discards 北, which the human pons back. The turn then follows the
// human, so seat 2 discards after him and seat 4 is passed over.
TEST(TurnOrder, HumanPonsTheDiscardOfTheSeatThatPonnedHisDiscard) {
    PlayTable p({kAnswerYes});
    p.drawnHand(1, "1M 2M 3M 9M 4P 5P 6P 2S 7S 8S 9S 北 北", "白");
    p.hand(2, kIdleHand);
    p.hand(3, "白 白 1M 2M 3M 1P 2P 3P 5S 6S 7S 9S 北");
    p.hand(4, kIdleHand);
    p.renewAll();
    p.st.iHaiPaiSelect = 13;
    fnHumanSuteHai(p.t, 1);
    EXPECT_EQ(p.discardOrder(), (Order{"1 白", "3 北"}));
    EXPECT_EQ(p.askedKinds(), Order{"ポン"});
    EXPECT_EQ(p.t.screen.table.question, Question::discard);
    EXPECT_EQ(p.st.lstHaiPai[1].size(), 11);

    fnSuteClick(p.t, 4);  // 9M
    EXPECT_EQ(firstDiscards(p, 4), (Order{"1 白", "3 北", "1 9M", "2 北"}));
}

// Seat 3 has three concealed 白 and a 中 pon, so the human's 白 gives it an open kan as its second
// meld. Seat 3 then plays with its replacement draw, and seat 4 follows, so seat 2 never discards.
TEST(TurnOrder, ComputerOpenKanMakerPlaysNextWithItsReplacementDraw) {
    PlayTable p;
    p.drawnHand(1, "1M 2M 3M 4M 5M 6M 7M 8M 9M 1P 2P 3P 5S", "白");
    p.hand(2, kIdleHand);
    p.hand(3, "白 白 白 1M 2M 3M 5P 6P 8S 9S");
    p.meld(3, "中 中 中");
    p.hand(4, kIdleHand);
    p.renewAll();
    p.wall("7S");
    p.st.iHaiPaiSelect = 13;
    fnHumanSuteHai(p.t, 1);
    EXPECT_EQ(p.meldText(3, 2), "白 白 白 白");
    EXPECT_EQ(p.st.iKanCount, 1);
    const Order order = p.discardOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "1 白");
    // The first character of each entry is the seat number.
    EXPECT_EQ(order[1].substr(0, 1), "3") << "seat 3 plays before seat 4, seat 2 is skipped";
    EXPECT_EQ(order[2].substr(0, 1), "4");
    EXPECT_TRUE(p.st.lstSuteHai[2].empty());
    EXPECT_EQ(p.t.screen.table.question, Question::discard);
}

// Seat 3 draws 白 and throws it, and the human answers yes to the kan. The tile the test placed
// after that 白 is 2S, and it ends up at position 13 as his replacement draw.
TEST(TurnOrder, HumanOpenKanIsFollowedByHisReplacementDraw) {
    PlayTable p({kAnswerYes});
    p.hand(1, "1M 2M 3M 9M 4P 5P 6P 1S 7S 8S 白 白 白");
    p.hand(2, kIdleHand);
    p.hand(3, "1M 2M 3M 4M 5M 6M 1P 2P 3P 4P 5P 6P 7S");  // tenpai: throws what it draws
    p.hand(4, kIdleHand);
    p.renewAll();
    p.wall("白 2S");
    p.st.iTurnPlace = 3;
    fnComputerLoop(p.t);
    EXPECT_EQ(p.askedKinds(), Order{"カン"});
    EXPECT_EQ(p.discardOrder(), Order{"3 白"});
    EXPECT_EQ(p.st.iKanCount, 1);
    EXPECT_EQ(p.st.lstHaiPai[1][13], tileOf("2S")) << "the replacement tile";
    EXPECT_EQ(p.t.screen.table.question, Question::discard);
}

}  // namespace
}  // namespace zenvale
