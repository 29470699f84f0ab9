// SPDX-License-Identifier: GPL-3.0-or-later
// Game play: the deal and its countdown, selection, score and chain, the clock, hint, stuck
// verdict, shuffle, the game-number dialog and the ends of a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deal.h"
#include "support.h"

namespace tessaro {
namespace {

using testing::GameRig;
using testing::openBoard;
using testing::Put;

// Flat index of column x, row y, which board().iBoard and screen().picture both use.
int cell(int x, int y) { return fnGetIndexCode(x, y); }

// Each cell must show its own tile's picture when it holds a tile and the blank picture otherwise;
// ASSERT stops at the first wrong cell and prints its index.
void expectFacesOf(const TessaroGame& game) {
    for (int i = 0; i < kCells; ++i) {
        const auto v = game.board().iBoard[i];
        ASSERT_EQ(game.screen().picture[i], isTile(v) ? v : kPictureBlank) << i;
    }
}

// Before any deal the model holds no tiles, yet the tile block at (2, 2) shows backs while the
// ring cell (1, 2) stays blank; clicks and hovers on the empty model show no frame and no message.
TEST(Game, LoadShowsTileBacksOnAnEmptyModelAndTheStartButton) {
    GameRig rig;
    const Screen& s = rig.game.screen();
    EXPECT_EQ(s.caption, "Tessaro ver.1.50");
    EXPECT_EQ(s.pickCaption, "開始");
    EXPECT_FALSE(s.mixEnabled);
    EXPECT_FALSE(s.replayEnabled);
    EXPECT_EQ(rig.game.board().tileCount(), 0);
    EXPECT_EQ(s.picture[cell(2, 2)], kPictureBack);
    EXPECT_EQ(s.picture[cell(1, 2)], kPictureBlank);
    rig.game.clickCell(cell(5, 5));
    rig.game.hoverCell(cell(5, 5));
    EXPECT_FALSE(rig.game.screen().selection.visible);
    EXPECT_FALSE(rig.game.screen().hover.visible);
    EXPECT_TRUE(rig.game.screen().message.empty());
}

// rig.shown keeps every screen the game publishes: three countdown screens reading 3, 2 and 1 with
// the board covered and every button off, then the dealt board.
TEST(Game, DealCountsDownWithTheBoardCoveredThenLaysTheBoardAndStartsTheClock) {
    GameRig rig;
    const double before = rig.clock.secondsSinceMidnight();
    rig.game.pressPick();
    ASSERT_EQ(rig.shown.size(), 4u);
    for (int n = 0; n < 3; ++n) {
        const Screen& s = rig.shown[n];
        EXPECT_EQ(s.countDown, std::to_string(3 - n));
        EXPECT_TRUE(s.countDownVisible && s.overVisible);
        EXPECT_FALSE(s.pickEnabled || s.mixEnabled || s.startEnabled || s.chooseEnabled || s.replayEnabled);
        EXPECT_FALSE(s.clockRunning);
        EXPECT_EQ(s.picture[cell(9, 5)], kPictureBack);
        EXPECT_EQ(s.time, "00:00");
    }
    // The countdown's length is read back from the fake clock: about three seconds, with half a
    // second of leeway below and a little more above.
    const double waited = secondsBetween(before, rig.clock.secondsSinceMidnight());
    EXPECT_GE(waited, 2.5);
    EXPECT_LE(waited, 3.6);

    const Screen& s = rig.game.screen();
    // With no number chosen, the deal draws one within the dialog's range of 1 to 32000, and the
    // caption carries it.
    const int n = rig.game.gameNo();
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 32000);
    EXPECT_EQ(s.caption, "Tessaro #" + std::to_string(n));
    // The dealt board depends only on the number, so dealBoard(n) rebuilds it on its own.
    EXPECT_EQ(rig.game.board().iBoard, dealBoard(n).iBoard);
    expectFacesOf(rig.game);
    EXPECT_FALSE(s.countDownVisible || s.overVisible);
    EXPECT_TRUE(s.clockRunning && s.mixEnabled && s.replayEnabled && s.pickEnabled);
    EXPECT_EQ(s.pickCaption, "投了");
    EXPECT_EQ(s.restPai, "残り牌：144");
    EXPECT_EQ(s.score, "得点:0");
    // 600 seconds is the full ten minutes, shown as "10:00".
    EXPECT_EQ(rig.game.timeLeft(), 600);
    bool knownPhrase = false;
    for (const char* p : {"多　岐　亡　羊", "堪　忍　五　両", "餅　腹　七　日", "鏡　花　水　月", "韻　鏡　十　年",
                          "羽　化　登　仙", "雲　泥　万　里", "王　道　楽　土", "傍　目　八　目", "海　千　山　千"})
        knownPhrase |= s.back == p;
    EXPECT_TRUE(knownPhrase) << s.back;
}

// The phrase comes from the generator as it stands before the re-seed, not from the number.
TEST(Game, PhraseIsDrawnBeforeTheReseed) {
    // Listed in the order in which the generator's below(10) draw indexes them.
    const char* phrases[] = {"多　岐　亡　羊", "堪　忍　五　両", "餅　腹　七　日", "鏡　花　水　月", "韻　鏡　十　年",
                             "羽　化　登　仙", "雲　泥　万　里", "王　道　楽　土", "傍　目　八　目", "海　千　山　千"};
    int checked = 0;
    // For each state from 1 to 20, r is the phrase index drawn from that state and rAfter the
    // index drawn after seeding with 5; states where both agree are skipped because they cannot
    // show which one was used.
    for (int state = 1; state <= 20; ++state) {
        MtRandom before, after;
        before.seedFromNumber(state);
        after.seedFromNumber(5);
        const int r = before.below(10), rAfter = after.below(10);
        if (r == rAfter) continue;  // only states that tell the two apart
        GameRig rig;
        rig.random.seedFromNumber(state);
        // fnGameStart(5) takes the phrase from the state seeded here, so the cover must show
        // phrases[r], not phrases[rAfter].
        rig.game.fnGameStart(5);
        EXPECT_EQ(rig.game.screen().back, phrases[r]) << state;
        ++checked;
    }
    // At least ten states that tell the two apart must have been checked, so the test cannot pass
    // by skipping every state.
    EXPECT_GE(checked, 10);
}

// plain deals game 500 at once; played reaches it after a different clock seed, a hint, a shuffle
// and seven ticks, then chooses 500 through the dialog.
TEST(Game, ReplayAndChosenNumberDealTheIdenticalBoardWhateverHappenedBefore) {
    GameRig plain;
    plain.random.seedFromClock(1.0);
    plain.game.fnGameStart(500);

    GameRig played;
    played.clock.advance(4321.0);
    played.game.load();
    played.game.menuStart();
    played.game.pressPick();  // a hint
    played.game.pressMix();
    played.ticks(7);
    // The fake dialog hands out its queued answers in order.
    played.dialogs.answers = {"500"};
    played.game.menuChoose();
    ASSERT_EQ(played.game.gameNo(), 500);
    EXPECT_EQ(played.game.board().iBoard, plain.game.board().iBoard);
    // A replay after a shuffle must give back the board as it was first dealt.
    played.game.pressMix();
    played.game.menuReplay();
    EXPECT_EQ(played.game.board().iBoard, plain.game.board().iBoard);
    // Every draw after the deal follows from the number too: the next random game is the same.
    plain.game.menuStart();
    played.game.menuStart();
    EXPECT_EQ(played.game.gameNo(), plain.game.gameNo());
}

// Starts game 1 so that a game is in play, then swaps in a board holding only the given tiles;
// take clicks the two cells of a pair in order.
struct PlayRig : GameRig {
    PlayRig(std::initializer_list<Put> tiles) {
        game.fnGameStart(1);
        setBoard(openBoard(tiles));
    }
    void take(int x1, int y1, int x2, int y2) {
        game.clickCell(cell(x1, y1));
        game.clickCell(cell(x2, y2));
    }
};

TEST(Game, SelectingAndRefusing) {
    PlayRig rig({{3, 3, 1}, {3, 5, 2}, {6, 3, 1}});
    TessaroGame& g = rig.game;
    g.clickCell(cell(10, 10));  // empty, no selection: nothing
    EXPECT_FALSE(g.screen().selection.visible);
    EXPECT_EQ(g.screen().message, "");

    g.clickCell(cell(3, 3));
    EXPECT_EQ(g.screen().message, "どれを取る？");
    EXPECT_TRUE(g.screen().selection.visible);
    EXPECT_EQ(g.screen().selection.cell, cell(3, 3));
    g.clickCell(cell(10, 10));  // empty with a selection: only drops it
    EXPECT_FALSE(g.screen().selection.visible);
    EXPECT_EQ(g.screen().message, "");
    // Dropping a selection leaves no message countdown running.
    EXPECT_EQ(g.messageWait(), 0);

    // Both refusals show the message for one tick, and it clears on the second.
    for (auto second : {cell(3, 3), cell(3, 5)}) {  // the same tile again; another kind
        g.clickCell(cell(3, 3));
        g.clickCell(second);
        EXPECT_EQ(g.screen().message, "取れません!");
        EXPECT_FALSE(g.screen().selection.visible);
        rig.ticks(1);
        EXPECT_EQ(g.screen().message, "取れません!");
        rig.ticks(1);
        EXPECT_EQ(g.screen().message, "");
    }
    // The remaining count is still the deal's 144, not the swapped-in board's three tiles, and
    // refusals leave it there.
    EXPECT_EQ(g.restPai(), 144);
    EXPECT_EQ(g.board().tileCount(), 3);
}

// Traced: 5 at chain 0 gives 5; after ten ticks the chain is 0 again, giving 10; at once, chain 1
// adds 5 × 2 for 20; after three ticks, chain 2 adds 5 × 3 for 35; after four ticks the chain is
// 0, giving 40.
TEST(Game, ScoreIsDistanceTimesChainPlusOneWhileTheChainWindowIsOpen) {
    // Five pairs, each at distance 5 in a row of the open board.
    PlayRig rig({{3, 2, 1}, {8, 2, 1}, {3, 3, 2}, {8, 3, 2}, {3, 4, 3}, {8, 4, 3}, {3, 5, 4}, {8, 5, 4},
                 {3, 6, 5}, {8, 6, 5}, {3, 7, 6}, {8, 7, 6}});
    TessaroGame& g = rig.game;
    struct Step {
        int ticksBefore;
        long total;
        std::string score, rensa;
    } steps[] = {
        {0, 5, "得点:5", ""},                 // the first pair scores its distance
        {10, 10, "得点:10", ""},              // ten seconds later: the window has closed
        {0, 20, "得点:20 最大1連鎖", "1連鎖"},  // at once: chain 1, twice the distance
        {3, 35, "得点:35 最大2連鎖", "2連鎖"},  // three ticks later the window is still open
        {4, 40, "得点:40 最大2連鎖", ""},       // it closes on the fourth tick
    };
    // Each step takes the pair in the next row, starting at row 2.
    int y = 2;
    for (const Step& s : steps) {
        rig.ticks(s.ticksBefore);
        rig.take(3, y, 8, y);
        ++y;
        EXPECT_EQ(g.total(), s.total) << y;
        EXPECT_EQ(g.screen().score, s.score) << y;
        EXPECT_EQ(g.screen().rensa, s.rensa) << y;
    }
    // The sixth pair, taken at once, starts a new chain at 1.
    rig.take(3, 7, 8, 7);
    EXPECT_EQ(g.screen().rensa, "1連鎖");
    g.menuReplay();  // a new deal in mid-chain clears the chain label with the chain
    EXPECT_EQ(g.screen().rensa, "");
    EXPECT_EQ(g.rensa(), 0);
    EXPECT_EQ(g.screen().score, "得点:0");
}

// Three quick pairs run the chain 0, 1, 2 and leave 144 − 6 = 138 tiles.
TEST(Game, ChainLabelClearsOnTheFourthTick) {
    PlayRig rig({{3, 2, 1}, {8, 2, 1}, {3, 3, 2}, {8, 3, 2}, {3, 4, 3}, {8, 4, 3}});
    TessaroGame& g = rig.game;
    rig.take(3, 2, 8, 2);
    rig.take(3, 3, 8, 3);
    rig.take(3, 4, 8, 4);
    EXPECT_EQ(g.screen().rensa, "2連鎖");
    EXPECT_EQ(g.restPai(), 138);
    EXPECT_EQ(g.screen().restPai, "残り牌：138");
    rig.ticks(3);
    EXPECT_EQ(g.screen().rensa, "2連鎖");
    rig.ticks(1);
    EXPECT_EQ(g.screen().rensa, "");
    EXPECT_EQ(g.rensa(), 0);
}

// Each kind fills four consecutive deck slots (i / 4), so the laid board can be cleared entirely
// by pairs of neighbours.
TEST(Game, TakingTheLastPairWinsTheGame) {
    GameRig rig;
    rig.game.fnGameStart(9);
    Deck ordered{};
    for (int i = 0; i < kTiles; ++i) ordered[i] = static_cast<std::int16_t>(i / 4);
    Board b;
    layDeck(b, ordered);  // every kind lies in two side-by-side pairs
    rig.setBoard(b);
    // Rows 2 to 9 and columns 2 to 19 in steps of two give 8 × 9 = 72 pairs, all 144 tiles; the
    // win message appears only for the last pair, at (18, 9) and (19, 9).
    for (int y = 2; y <= 9; ++y) {
        for (int x = 2; x <= 18; x += 2) {
            rig.game.clickCell(cell(x, y));
            rig.game.clickCell(cell(x + 1, y));
            ASSERT_EQ(rig.game.screen().message, y == 9 && x == 18 ? "祝！和了" : "") << x << "," << y;
        }
    }
    const Screen& s = rig.game.screen();
    EXPECT_EQ(s.restPai, "残り牌：0");
    EXPECT_EQ(rig.game.total(), 72 * 73 / 2);  // distance 1 times 1, 2, ..., 72
    // Every pair follows at once, so the chain climbs from 0 to 71 and the best chain reads 71.
    EXPECT_EQ(s.score, "得点:2628 最大71連鎖");
    EXPECT_FALSE(s.clockRunning);
    EXPECT_FALSE(s.mixEnabled);
    EXPECT_EQ(s.pickCaption, "開始");
    for (const auto& line : s.lines) EXPECT_FALSE(line.visible);
    EXPECT_EQ(rig.game.board().tileCount(), 0);
    expectFacesOf(rig.game);
    // With the clock stopped, ticks leave the time unchanged.
    const int ticksBefore = rig.game.timeLeft();
    rig.ticks(5);  // the clock is stopped
    EXPECT_EQ(rig.game.timeLeft(), ticksBefore);
    rig.game.pressPick();  // "開始" deals a new game
    EXPECT_EQ(rig.game.board().tileCount(), 144);
    EXPECT_TRUE(rig.game.screen().clockRunning);
}

// The blue bar shrinks in proportion to the time left out of 600, so after one tick it is 6945 ×
// 599 / 600.
TEST(Game, ClockCountsDownToGameOverWhichComesBackOnEveryTick) {
    GameRig rig;
    rig.game.fnGameStart(42);
    TessaroGame& g = rig.game;
    rig.ticks(1);
    EXPECT_EQ(g.screen().time, "09:59");
    EXPECT_DOUBLE_EQ(g.screen().blueBarWidth, 6945.0 * 599 / 600);
    rig.ticks(598);
    EXPECT_EQ(g.screen().time, "00:01");
    EXPECT_FALSE(g.screen().overVisible);
    g.hoverCell(fnGetIndexCode(2, 2));
    EXPECT_TRUE(g.screen().hover.visible);
    rig.ticks(1);
    EXPECT_EQ(g.screen().time, "00:00");
    // At zero the board is covered and the message is set, but the clock keeps running, so each
    // later tick sets the message again.
    EXPECT_EQ(g.screen().message, "GAME OVER");
    EXPECT_TRUE(g.screen().overVisible);
    EXPECT_DOUBLE_EQ(g.screen().blueBarWidth, 0.0);
    EXPECT_TRUE(g.screen().clockRunning);
    EXPECT_FALSE(g.screen().hover.visible);  // hidden while the board is covered
    g.pressPick();  // the hint still works and clears the message line
    EXPECT_EQ(g.screen().message, "");
    EXPECT_EQ(g.screen().pickCaption, "投了 1");
    rig.ticks(1);
    EXPECT_EQ(g.screen().message, "GAME OVER");
    // The time stays at 0 and does not go below.
    EXPECT_EQ(g.timeLeft(), 0);
}

// Minutes and seconds are each cut to their last two digits: 6000 s is 100 minutes, shown as
// "00:00", and 32767 s is 546 min 7 s, shown as "46:07".
TEST(Game, ClockLabelPadsAndCutsToTwoDigits) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{600, "10:00"}, {659, "10:59"}, {59, "00:59"}, {61, "01:01"}, {0, "00:00"}, {6000, "00:00"},
                 {32767, "46:07"}};
    for (auto c : cases) EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
}

// Hint lines stay for two ticks and go on the third; the lines of a taken pair stay for four and
// go on the fifth.
TEST(Game, HintLinesGoOnTheThirdTickPairLinesOnTheFifth) {
    // The pair (3, 6), (4, 6) has tiles above and below, so it links straight.
    PlayRig rig({{3, 3, 1}, {6, 3, 1}, {3, 6, 2}, {4, 6, 2}, {3, 5, 7}, {4, 5, 8}, {3, 7, 9}, {4, 7, 10}});
    TessaroGame& g = rig.game;
    g.pressPick();
    EXPECT_TRUE(g.screen().lines[0].visible);
    EXPECT_EQ(g.board().tileCount(), 8);  // the hint takes nothing
    rig.ticks(2);
    EXPECT_TRUE(g.screen().lines[0].visible);
    rig.ticks(1);
    EXPECT_FALSE(g.screen().lines[0].visible);

    rig.take(3, 6, 4, 6);  // neighbours: one short line
    EXPECT_TRUE(g.screen().lines[0].visible);
    EXPECT_FALSE(g.screen().lines[1].visible);
    EXPECT_EQ(g.screen().lines[0].from, testing::pt(3, 6));
    EXPECT_EQ(g.screen().lines[0].to, testing::pt(4, 6));
    rig.ticks(4);
    EXPECT_TRUE(g.screen().lines[0].visible);
    rig.ticks(1);
    EXPECT_FALSE(g.screen().lines[0].visible);

    rig.take(3, 3, 6, 3);  // U over the top: three legs
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(g.screen().lines[i].visible) << i;
    // The middle leg runs along the empty row 2, one above the pair, from above the first tile to
    // above the second.
    EXPECT_EQ(g.screen().lines[1].from, testing::pt(3, 2));
    EXPECT_EQ(g.screen().lines[1].to, testing::pt(6, 2));
}

// Over 101 hints the count on the button rises to 99 and stays there, and no hint changes the
// board.
TEST(Game, HintCountOnTheButtonStopsAtNinetyNine) {
    GameRig rig;
    rig.game.fnGameStart(77);
    const auto board = rig.game.board().iBoard;
    std::vector<std::string> captions;
    for (int i = 0; i < 101; ++i) {
        rig.game.pressPick();
        captions.push_back(rig.game.screen().pickCaption);
    }
    EXPECT_EQ(captions[0], "投了 1");
    EXPECT_EQ(captions[98], "投了 99");
    EXPECT_EQ(captions[99], "投了 99");
    EXPECT_EQ(captions[100], "投了 99");
    EXPECT_EQ(rig.game.board().iBoard, board);
}

// The hint search shares the first tile with the player's selection: a hint during a pending
// selection makes the hint pair's first tile the first tile, while the frame stays put; the
// second click then takes the hint pair, and only its two pictures go blank.
TEST(Game, AHintDuringASelectionMovesTheFirstTileButNotTheFrame) {
    // (15, 8) and (17, 8) are the player's pair; (3, 3) and (6, 3) come first in row-major order,
    // so the hint picks them.
    PlayRig rig({{15, 8, 1}, {17, 8, 1}, {3, 3, 2}, {6, 3, 2}});
    TessaroGame& g = rig.game;
    g.clickCell(cell(15, 8));
    const auto pictureOfSelected = g.screen().picture[cell(15, 8)];
    g.pressPick();
    // The hint search writes its first tile into the same iFirstIndex that the selection uses.
    EXPECT_EQ(g.board().iFirstIndex, cell(3, 3));
    EXPECT_TRUE(g.screen().selection.visible);
    EXPECT_EQ(g.screen().selection.cell, cell(15, 8));
    EXPECT_EQ(g.screen().message, "");

    // The second click links against iFirstIndex, now (3, 3), so the hint pair goes while the
    // framed tile stays.
    g.clickCell(cell(6, 3));
    EXPECT_FALSE(g.screen().selection.visible);
    EXPECT_EQ(g.board().iBoard[cell(3, 3)], kEmpty);
    EXPECT_EQ(g.board().iBoard[cell(6, 3)], kEmpty);
    EXPECT_EQ(g.board().iBoard[cell(15, 8)], 1);
    EXPECT_EQ(g.screen().picture[cell(3, 3)], kPictureBlank);
    EXPECT_EQ(g.screen().picture[cell(6, 3)], kPictureBlank);
    EXPECT_EQ(g.screen().picture[cell(15, 8)], pictureOfSelected);
    // Distance 6 − 3 = 3 at chain 0, and taking two tiles leaves 142.
    EXPECT_EQ(g.total(), 3);
    EXPECT_EQ(g.screen().restPai, "残り牌：142");
}

// The only pair of kind 35 would need four segments, so the hint finds nothing; the game ends
// covered and the tiles stay in place.
TEST(Game, AHintOnAStuckBoardEndsTheGameCovered) {
    PlayRig rig({{5, 5, 35}, {4, 5, 1}, {6, 5, 2}, {5, 6, 3}, {10, 8, 35}, {9, 8, 4}, {11, 8, 5}, {10, 7, 6}});
    TessaroGame& g = rig.game;
    g.clickCell(cell(5, 5));
    g.pressPick();
    const Screen& s = g.screen();
    EXPECT_EQ(s.message, "手詰まり");
    EXPECT_FALSE(s.clockRunning);
    EXPECT_EQ(s.pickCaption, "開始");
    EXPECT_FALSE(s.mixEnabled);
    EXPECT_TRUE(s.overVisible);
    for (const auto& line : s.lines) EXPECT_FALSE(line.visible);
    EXPECT_EQ(g.board().tileCount(), 8);
}

// The first shuffle moves tiles and disables the button; a second press changes nothing until a
// new game enables it again.
TEST(Game, OneShuffleAGame) {
    GameRig rig;
    rig.game.fnGameStart(3);
    const auto dealt = rig.game.board().iBoard;
    rig.game.pressMix();
    EXPECT_FALSE(rig.game.screen().mixEnabled);
    const auto shuffled = rig.game.board().iBoard;
    EXPECT_NE(shuffled, dealt);
    expectFacesOf(rig.game);
    rig.game.pressMix();
    EXPECT_EQ(rig.game.board().iBoard, shuffled);
    rig.game.menuStart();
    EXPECT_TRUE(rig.game.screen().mixEnabled);
}

// Answers outside 1 to 32000 ask again, "abc" and "-3" among them; "2.5" reads as 2; an empty
// answer, or no queued answer, cancels; asks counts the dialogs shown.
TEST(Game, ChoosingAGameNumberAsksAgainUntilANumberInRangeOrCancel) {
    struct Case {
        std::vector<std::string> answers;
        int dealtGame;  // 0: no deal
        std::size_t asks;
    } cases[] = {
        {{"77"}, 77, 1},
        {{"  77"}, 77, 1},
        {{"2.5"}, 2, 1},
        {{"0", "77"}, 77, 2},
        {{"abc", "32001", "123456", "-3", "5"}, 5, 5},
        {{}, 0, 1},
        {{"32001", ""}, 0, 2},
    };
    for (const auto& c : cases) {
        GameRig rig;
        rig.game.fnGameStart(1000);
        for (const auto& a : c.answers) rig.dialogs.answers.push_back(a);
        rig.game.menuChoose();
        EXPECT_EQ(rig.dialogs.defaults.size(), c.asks) << c.answers.size();
        // Without a deal, the game in play stays 1000.
        EXPECT_EQ(rig.game.gameNo(), c.dealtGame ? c.dealtGame : 1000);
        if (c.dealtGame) {
            EXPECT_EQ(rig.game.board().iBoard, dealBoard(c.dealtGame).iBoard);
        }
        // Each dialog's default text is itself a game number in range.
        for (const auto& d : rig.dialogs.defaults) {
            const int n = std::stoi(d);
            EXPECT_TRUE(n >= 1 && n <= 32000) << d;
        }
        EXPECT_EQ(rig.dialogs.titles[0], "ｹﾞｰﾑ番号の指定");
        EXPECT_EQ(rig.dialogs.prompts[0], "ｹﾞｰﾑ番号を選んでください。\r   (1から 32000まで)");
    }
}

// One tick leaves 599; cancelling adds 60 for 659, the next tick shows 658 as "10:58", and the
// bar, scaled on 600, grows past its full 6945.
TEST(Game, CancellingTheGameNumberDialogLeavesAnExtraMinute) {
    GameRig rig;
    rig.game.fnGameStart(1000);
    rig.ticks(1);
    rig.game.menuChoose();
    EXPECT_EQ(rig.game.timeLeft(), 659);
    EXPECT_EQ(rig.game.gameNo(), 1000);
    rig.ticks(1);
    EXPECT_EQ(rig.game.screen().time, "10:58");
    EXPECT_GT(rig.game.screen().blueBarWidth, 6945.0);
}

// The frame moves to whichever tile is under the mouse and hides over an empty ring cell.
TEST(Game, HoverFrameFollowsTheMouseOverTilesOnly) {
    PlayRig rig({{3, 3, 1}, {6, 3, 1}});
    TessaroGame& g = rig.game;
    g.hoverCell(cell(3, 3));
    EXPECT_TRUE(g.screen().hover.visible);
    EXPECT_EQ(g.screen().hover.cell, cell(3, 3));
    g.hoverCell(cell(1, 3));  // onto the empty ring
    EXPECT_FALSE(g.screen().hover.visible);
    g.hoverCell(cell(3, 3));
    EXPECT_TRUE(g.screen().hover.visible);
    EXPECT_EQ(g.screen().hover.cell, cell(3, 3));
    g.hoverCell(cell(6, 3));
    EXPECT_EQ(g.screen().hover.cell, cell(6, 3));
}

// A second game on the rig's services gets a callback that asks to quit once the countdown reads
// "2"; the deal then never lays tiles or starts the clock, and the countdown is left at "2".
TEST(Game, QuittingDuringTheCountdownStopsTheDeal) {
    GameRig rig;
    TessaroGame game{GameServices{rig.clock, rig.random, rig.pump, rig.dialogs}, [&] {
                         if (game.screen().countDown == "2") game.requestQuit();
                     }};
    game.load();
    game.fnGameStart(5);
    EXPECT_EQ(game.board().tileCount(), 0);
    EXPECT_FALSE(game.screen().clockRunning);
    EXPECT_EQ(game.screen().countDown, "2");
}

}  // namespace
}  // namespace tessaro
