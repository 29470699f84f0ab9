// SPDX-License-Identifier: GPL-3.0-or-later
// Ron and claim arbitration: who is asked or takes a discard, in which order, and what a claim
// leaves behind.

#include <gtest/gtest.h>

#include "play_table.h"

namespace zenvale {
namespace {

using test::declaredWins;
using test::kIdleHand;
using test::PlayTable;
using test::tileOf;
using Kinds = std::vector<std::string>;

// A pair of 白 in a hand two tiles short of waiting.
constexpr const char* kDragonPair = "白 白 1M 2M 3M 5P 6P 7P 1S 2S 3S 4S 8S";

// Waits on 北 alone.
constexpr const char* kWaitsPei = "1M 1M 1M 2P 3P 4P 5S 6S 7S 9S 9S 9S 北";

TEST(WhoRon, HumanIsAskedBeforeALowerComputerSeat) {
    for (int answer : {kAnswerYes, kAnswerNo}) {
        PlayTable p({answer});
        p.hand(1, kWaitsPei);
        p.hand(2, kIdleHand);
        p.hand(3, kWaitsPei);
        p.hand(4, kIdleHand);
        p.renewAll();
        p.offer(4, "北");
        fnWhoRon(p.t);
        ASSERT_EQ(declaredWins().size(), 1u);
        EXPECT_EQ(declaredWins()[0].seat, answer == kAnswerYes ? 1 : 3);
        EXPECT_EQ(declaredWins()[0].tile, tileOf("北"));
        EXPECT_FALSE(declaredWins()[0].tsumo);
        EXPECT_TRUE(p.st.bKyokuEnd);
        EXPECT_EQ(p.st.iFromPlace, 4);
        EXPECT_EQ(p.askedKinds(), Kinds{"ロン"});
        EXPECT_EQ(p.view.asked()[0].prompt, "北家の捨て牌をロンしますか？");
        const int winner = declaredWins()[0].seat;
        EXPECT_EQ(p.t.screen.seats[winner].lblDekaMoji, "ロン");
        EXPECT_EQ(p.t.screen.seats[4].lblDekaMoji, "放銃");
    }
}

TEST(WhoRon, OnlyTheFirstComputerSeatInSeatOrderWins) {
    PlayTable p;
    p.hand(1, kIdleHand);
    p.hand(2, kWaitsPei);
    p.hand(3, kWaitsPei);
    p.hand(4, kWaitsPei);
    p.renewAll();
    p.offer(3, "北");  // seat 2 comes before seat 4 whoever discards
    fnWhoRon(p.t);
    ASSERT_EQ(declaredWins().size(), 1u);
    EXPECT_EQ(declaredWins()[0].seat, 2);
}

TEST(WhoRon, ComputerDeclaresEvenWhenFuriten) {
    PlayTable p;
    p.hand(1, kIdleHand);
    p.hand(2, kWaitsPei);
    p.discards(2, "北");  // its own winning tile among its discards
    p.hand(3, kIdleHand);
    p.hand(4, kIdleHand);
    p.renewAll();
    p.offer(1, "北");
    fnWhoRon(p.t);
    ASSERT_EQ(declaredWins().size(), 1u);
    EXPECT_EQ(declaredWins()[0].seat, 2);
}

TEST(WhoRon, FuritenRonOfAComputerSeatEndsInThePenalty) {
    PlayTable p;
    p.t.plug.fnAgariMain = defaultPlugs().fnAgariMain;  // the real declared win
    p.hand(1, kIdleHand);
    p.hand(2, kWaitsPei);
    p.discards(2, "北");
    p.hand(3, kIdleHand);
    p.hand(4, kIdleHand);
    p.renewAll();
    p.offer(3, "北");
    fnWhoRon(p.t);
    EXPECT_TRUE(p.st.bKyokuEnd);
    EXPECT_EQ(p.t.screen.seats[2].lblDekaMoji, "振り聴");
    // Seat 2 is not the dealer: it pays 8000, the dealer (seat 1) receives 4000, the others 2000.
    EXPECT_EQ(p.st.lScore[2], 17000);
    EXPECT_EQ(p.st.lScore[1], 29000);
    EXPECT_EQ(p.st.lScore[3], 27000);
    EXPECT_EQ(p.st.lScore[4], 27000);
}

TEST(WhoRon, TileWaitedOnTwiceIsAskedTwice) {
    // Four-sets form and seven pairs both wait on 北.
    PlayTable p({kAnswerNo, kAnswerNo});
    p.hand(1, "1M 1M 2M 2M 3M 3M 4P 4P 5P 5P 6P 6P 北");
    p.hand(2, kIdleHand);
    p.hand(3, kIdleHand);
    p.hand(4, kIdleHand);
    p.renewAll();
    p.offer(2, "北");
    fnWhoRon(p.t);
    EXPECT_EQ(p.askedKinds(), (Kinds{"ロン", "ロン"}));
    EXPECT_TRUE(declaredWins().empty());
    EXPECT_FALSE(p.st.bKyokuEnd);
}

TEST(WhoRon, HumanIsAskedAboutHisOwnFuritenTileAndCanDeclare) {
    PlayTable p({kAnswerYes});
    p.hand(1, kWaitsPei);
    p.discards(1, "北");
    p.hand(2, kIdleHand);
    p.hand(3, kIdleHand);
    p.hand(4, kIdleHand);
    p.renewAll();
    p.offer(2, "北");
    fnWhoRon(p.t);
    ASSERT_EQ(declaredWins().size(), 1u);
    EXPECT_EQ(declaredWins()[0].seat, 1);
}

// One discard offered to seats that may kan, pon or chi it.
struct CallCase {
    const char* name;
    int discarder;
    const char* tile;
    const char* hands[4];    // seats 1..4
    const char* called[4];   // a meld already made per seat ("" none)
    bool tenpai[4];          // bTenpai forced after the lists are built
    bool reach[4];
    std::vector<int> answers;
    Kinds asked;             // question kinds put to the human
    int caller;              // seat that called, 0 none
    const char* meld;        // the caller's new meld
    const char* coment[4];   // remarks of seats 2..4 (index 1..3), nullptr = not checked
};
inline void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }


class CallOfferTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallOfferTest, OffersInFixedOrderAndAppliesTheCallPolicy) {
    const CallCase& c = GetParam();
    PlayTable p(c.answers);
    for (int s = 1; s <= 4; ++s) {
        p.hand(s, c.hands[s - 1]);
        if (*c.called[s - 1]) p.meld(s, c.called[s - 1]);
    }
    p.renewAll();
    for (int s = 1; s <= 4; ++s) {
        p.st.bTenpai[s] = c.tenpai[s - 1] || p.st.bTenpai[s];
        p.st.bReach[s] = c.reach[s - 1];
    }
    p.offer(c.discarder, c.tile);
    const bool called = p.offerAll();
    EXPECT_EQ(p.askedKinds(), c.asked);
    EXPECT_EQ(called, c.caller != 0);
    for (int s = 1; s <= 4; ++s) {
        const int melds = *c.called[s - 1] ? 2 : 1;
        if (s == c.caller) {
            EXPECT_EQ(p.meldText(s, melds), c.meld) << "seat " << s;
        } else {
            EXPECT_TRUE(p.st.lstNaki[melds][s].empty()) << "seat " << s << " called";
        }
    }
    for (int s = 2; s <= 4; ++s) {
        if (c.coment[s - 1]) {
            EXPECT_EQ(p.t.screen.seats[s].lblComent, c.coment[s - 1]) << "seat " << s;
        }
    }
}

#define NONE_CALLED {"", "", "", ""}
#define NO_FLAGS {false, false, false, false}
#define UNCHECKED {nullptr, nullptr, nullptr, nullptr}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallOfferTest,
    ::testing::Values(
        // A computer seat that has not called pons a dragon with its remark ...
        CallCase{"first_call_is_value_pon", 1, "白",
                 {kIdleHand, kDragonPair, kIdleHand, kIdleHand},
                 NONE_CALLED, NO_FLAGS, NO_FLAGS, {}, {}, 2, "白 白 白",
                 {nullptr, "「役牌ね。」", nullptr, nullptr}},
        // ... its own seat wind (seat 3 is 西家) ...
        CallCase{"seat_wind_is_value", 1, "西",
                 {kIdleHand, kIdleHand, "西 西 1M 2M 3M 5P 6P 7P 1S 2S 3S 4S 8S", kIdleHand},
                 NONE_CALLED, NO_FLAGS, NO_FLAGS, {}, {}, 3, "西 西 西", UNCHECKED},
        // ... but neither an other seat's wind nor a number tile, and it does not chi.
        CallCase{"no_first_call_on_plain_tiles", 1, "5M",
                 {kIdleHand, "3M 4M 5M 5M 6M 5P 6P 7P 2S 3S 4S 8S 9S", kIdleHand, kIdleHand},
                 NONE_CALLED, NO_FLAGS, NO_FLAGS, {}, {}, 0, "", {nullptr, "", nullptr, nullptr}},
        CallCase{"other_seat_wind_is_no_value", 1, "北",
                 {kIdleHand, "北 北 1M 2M 3M 5P 6P 7P 1S 2S 3S 4S 8S", kIdleHand, kIdleHand},
                 NONE_CALLED, NO_FLAGS, NO_FLAGS, {}, {}, 0, "", {nullptr, "", nullptr, nullptr}},
        // After a first call it pons and chis freely.
        CallCase{"called_before_pons_plain_tile", 3, "5M",
                 {kIdleHand, "1M 4M 7M 1P 4P 7P 1S 4S 7S 東", kIdleHand, "5M 5M 1P 2P 3P 7P 8P 9P 1S 5S"},
                 {"", "", "", "中 中 中"}, NO_FLAGS, NO_FLAGS, {}, {}, 4, "5M 5M 5M", UNCHECKED},
        CallCase{"called_before_chis", 3, "5M",
                 {kIdleHand, "1M 4M 7M 1P 4P 7P 1S 4S 7S 東", kIdleHand, "3M 4M 1P 2P 3P 7P 8P 9P 1S 2S"},
                 {"", "", "", "中 中 中"}, NO_FLAGS, NO_FLAGS, {}, {}, 4, "3M 4M 5M", UNCHECKED},
        // Chi goes to the next seat only.
        CallCase{"chi_only_by_next_seat", 2, "5M",
                 {kIdleHand, kIdleHand, kIdleHand, "3M 4M 1P 2P 3P 7P 8P 9P 1S 2S"},
                 {"", "", "", "中 中 中"}, NO_FLAGS, NO_FLAGS, {}, {}, 0, "", UNCHECKED},
        // A tenpai computer seat never calls, not even a dragon; the remark is still made.
        CallCase{"tenpai_never_calls", 1, "白",
                 {kIdleHand, kDragonPair, kIdleHand, kIdleHand},
                 NONE_CALLED, {false, true, false, false}, NO_FLAGS, {}, {}, 0, "",
                 {nullptr, "「役牌ね。」", nullptr, nullptr}},
        // Three 白 and no meld: no open kan (not called before), but a pon.
        CallCase{"three_dragons_pon_not_kan", 1, "白",
                 {kIdleHand, "白 白 白 1M 2M 3M 5P 6P 7P 2S 3S 5S 9S", kIdleHand, kIdleHand},
                 NONE_CALLED, NO_FLAGS, NO_FLAGS, {}, {}, 2, "白 白 白", UNCHECKED},
        // Called before and a value tile: open kan.
        CallCase{"open_kan_after_a_call", 1, "白",
                 {kIdleHand, "白 白 白 1M 2M 3M 5P 6P 8S 9S", kIdleHand, kIdleHand},
                 {"", "中 中 中", "", ""}, NO_FLAGS, NO_FLAGS, {}, {}, 2, "白 白 白 白", UNCHECKED},
        // The human declines the open kan: the pon of the same tile is offered next.
        CallCase{"declined_kan_leads_to_pon", 3, "白",
                 {"白 白 白 1M 2M 3M 5P 6P 7P 2S 3S 4S 9S", kIdleHand, kIdleHand, kIdleHand},
                 NONE_CALLED, NO_FLAGS, NO_FLAGS, {kAnswerNo, kAnswerYes}, {"カン", "ポン"}, 1, "白 白 白",
                 UNCHECKED},
        // The human declines a pon of a tile the next seat could chi: the chi is offered next.
        CallCase{"declined_pon_leads_to_chi", 4, "5M",
                 {"3M 4M 5M 5M 1P 2P 3P 7P 8P 9P 1S 2S 9S", kIdleHand, kIdleHand, kIdleHand},
                 NONE_CALLED, NO_FLAGS, NO_FLAGS, {kAnswerNo, kAnswerYes}, {"ポン", "チー"}, 1, "3M 4M 5M",
                 UNCHECKED},
        // A computer seat that called before makes an open kan of the round wind (East; seat 2 is
        // 南家), with its remark.
        CallCase{"round_wind_open_kan", 1, "東",
                 {kIdleHand, "東 東 東 1M 2M 3M 5P 6P 8S 9S", kIdleHand, kIdleHand},
                 {"", "中 中 中", "", ""}, NO_FLAGS, NO_FLAGS, {}, {}, 2, "東 東 東 東",
                 {nullptr, "「役牌ね。」", nullptr, nullptr}},
        // The human in riichi is asked the ron of a tile he could chi; declined, no chi is offered.
        CallCase{"riichi_seat_asked_ron_but_not_chi", 4, "5M",
                 {"3M 4M 1P 2P 3P 7P 8P 9P 1S 2S 3S 9S 9S", kIdleHand, kIdleHand, kIdleHand},
                 NONE_CALLED, NO_FLAGS, {true, false, false, false}, {kAnswerNo}, {"ロン"}, 0, "", UNCHECKED},
        // A seat in riichi is never offered kan, pon or chi; the seat after it is.
        CallCase{"riichi_seat_never_offered_calls", 4, "5M",
                 {"3M 4M 5M 5M 5M 1P 2P 3P 7P 8P 9P 1S 9S", kIdleHand, "5M 5M 1P 2P 3P 7P 8P 9P 1S 5S", kIdleHand},
                 {"", "", "東 東 東", ""}, NO_FLAGS, {true, false, false, false}, {}, {}, 3, "5M 5M 5M",
                 UNCHECKED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WhoTii, HumanChoosesAmongSeveralCombinationsButNotAmongOne) {
    struct Row {
        const char* hand;
        std::vector<int> answers;
        Kinds asked;
        const char* meld;
    };
    const Row rows[] = {
        {"1M 2M 4M 5M 1P 2P 3P 7P 8P 9P 1S 2S 9S", {kAnswerYes, 2}, {"チー", "チ組"}, "2M 3M 4M"},
        {"1M 2M 4M 5M 1P 2P 3P 7P 8P 9P 1S 2S 9S", {kAnswerYes, 3}, {"チー", "チ組"}, "3M 4M 5M"},
        // Yes and no do not answer a choice; the question stays open until a combination is taken.
        {"1M 2M 4M 5M 1P 2P 3P 7P 8P 9P 1S 2S 9S", {kAnswerYes, kAnswerNo, kAnswerYes, 1}, {"チー", "チ組", "チ組", "チ組"},
         "1M 2M 3M"},
        {"4M 5M 9M 9M 1P 2P 3P 7P 8P 9P 1S 2S 9S", {kAnswerYes}, {"チー"}, "3M 4M 5M"},
    };
    for (const Row& r : rows) {
        PlayTable p(r.answers);
        p.hand(1, r.hand);
        for (int s = 2; s <= 4; ++s) p.hand(s, kIdleHand);
        p.renewAll();
        p.offer(4, "3M");
        EXPECT_TRUE(fnWhoTii(p.t));
        EXPECT_EQ(p.askedKinds(), r.asked);
        EXPECT_EQ(p.meldText(1, 1), r.meld);
        EXPECT_EQ(p.typeText(1, 1), "4(3M)");
        EXPECT_EQ(p.st.iTurnPlace, 4);
        EXPECT_EQ(p.t.screen.table.question, Question::none) << "no question left open";
    }
}

TEST(CallPrompts, NameTheDiscardersSeatWindAndTheCall) {
    const struct {
        int discarder;
        const char* tile;
        const char* human;
        const char* kind;
        const char* prompt;
    } cases[] = {
        {3, "白", "白 白 白 1M 2M 3M 5P 6P 7P 2S 3S 4S 9S", "カン", "西家の捨て牌をカンしますか？"},
        {2, "白", "白 白 1M 2M 3M 5P 6P 7P 2S 3S 4S 9S 東", "ポン", "南家の捨て牌をポンしますか？"},
        {4, "5M", "3M 4M 1P 2P 3P 7P 8P 9P 1S 2S 東 南 西", "チー", "北家の捨て牌をチーしますか？"},
    };
    for (const auto& c : cases) {
        PlayTable p({kAnswerNo, kAnswerNo});
        p.hand(1, c.human);
        for (int s = 2; s <= 4; ++s) p.hand(s, kIdleHand);
        p.renewAll();
        p.offer(c.discarder, c.tile);
        p.offerAll();
        ASSERT_FALSE(p.view.asked().empty()) << c.prompt;
        EXPECT_EQ(p.view.asked()[0].kind, c.kind);
        EXPECT_EQ(p.view.asked()[0].prompt, c.prompt);
    }
}

TEST(NestedOffer, ComputerCallsOnAComputerDiscardNestAndTheTurnStaysWithTheLastCaller) {
    // Seat 3 pons the human's 白 and throws its isolated 8S; seat 4, which called before, chis it
    // and throws 9P. The turn goes on after seat 4.
    PlayTable p;
    p.hand(1, kIdleHand);
    p.hand(2, kIdleHand);
    p.hand(3, kDragonPair);
    p.hand(4, "6S 7S 1M 2M 3M 5P 6P 8P 9P 9P");
    p.meld(4, "中 中 中");
    p.renewAll();
    p.offer(1, "白");
    EXPECT_TRUE(p.offerAll());
    EXPECT_EQ(p.discardOrder(), (std::vector<std::string>{"3 8S", "4 9P"}));
    EXPECT_EQ(p.meldText(3, 1), "白 白 白");
    EXPECT_EQ(p.meldText(4, 2), "6S 7S 8S");
    EXPECT_EQ(p.st.iTurnPlace, 4);
}

TEST(NestedOffer, OpenKanBySeatTwoLeavesTheTurnBeforeIt) {
    // After seat 2's open kan of the human's discard, iTurnPlace is 1, so seat 2 plays next.
    PlayTable p;
    p.hand(1, kIdleHand);
    p.hand(2, "白 白 白 1M 2M 3M 5P 6P 8S 9S");
    p.meld(2, "中 中 中");
    p.hand(3, kIdleHand);
    p.hand(4, kIdleHand);
    p.renewAll();
    p.offer(1, "白");
    EXPECT_TRUE(p.offerAll());
    EXPECT_EQ(p.meldText(2, 2), "白 白 白 白");
    EXPECT_EQ(p.st.iTurnPlace, 1);
}

TEST(NestedOffer, RonOnAComputerDiscardAfterItsPonStopsTheOffers) {
    // Seat 2 pons the human's 白 and throws its isolated 北; the human wins on it, and seat 4,
    // which would pon 北 (its own wind), is never offered it.
    PlayTable p({kAnswerYes});
    p.hand(1, kWaitsPei);
    p.hand(2, "白 白 1M 2M 3M 4P 5P 6P 7S 8S 南 南 北");
    p.hand(3, kIdleHand);
    p.hand(4, "北 北 1M 2M 3M 4P 5P 6P 7S 8S 9S 白 中");
    p.renewAll();
    p.offer(1, "白");
    EXPECT_TRUE(p.offerAll());
    EXPECT_EQ(p.discardOrder(), std::vector<std::string>{"2 北"});
    ASSERT_EQ(declaredWins().size(), 1u);
    EXPECT_EQ(declaredWins()[0].seat, 1);
    EXPECT_EQ(declaredWins()[0].tile, tileOf("北"));
    EXPECT_EQ(p.st.iFromPlace, 2);
    EXPECT_TRUE(p.st.lstNaki[1][4].empty());
    EXPECT_EQ(p.askedKinds(), Kinds{"ロン"});
}

TEST(NestedOffer, ComputerPonEndsEveryIppatsuAndRenewsTheCallersLists) {
    PlayTable p;
    p.hand(1, kIdleHand);
    p.hand(2, "白 白 1M 2M 3M 4P 5P 6P 7S 8S 南 南 北");
    p.hand(3, kIdleHand);
    p.hand(4, kIdleHand);
    p.renewAll();
    for (int s = 1; s <= 4; ++s) p.st.bIppatu[s] = true;
    p.offer(1, "白");
    EXPECT_TRUE(p.offerAll());
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(p.st.bIppatu[s]) << "seat " << s;
    EXPECT_EQ(p.st.iTurnPlace, 2);
    EXPECT_EQ(p.st.iFromPlace, 1);
    EXPECT_EQ(p.typeText(2, 1), "1");
    // 11 tiles after the pon, 10 after the discard; the pon list describes the new hand.
    EXPECT_EQ(p.handText(2), "1M 2M 3M 4P 5P 6P 7S 8S 南 南");
    EXPECT_EQ(test::textOf(p.st.lstNakeruPaiPon[2]), "南");
    EXPECT_TRUE(p.st.bTenpai[2]) << "waits on 6S and 9S";
}

}  // namespace
}  // namespace zenvale
