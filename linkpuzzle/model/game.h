// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game of Tessaro as the player meets it: the deal with its countdown, selecting tiles,
// score and chain, the ten-minute clock, the hint and the stuck verdict, the shuffle, the ways a
// game ends and starts. The window turns clicks, mouse moves, menu commands and timer ticks into
// the calls below and shows screen() afterwards; nothing here knows about widgets.

#include <cstdint>
#include <functional>

#include "board.h"
#include "platform.h"
#include "screen.h"
#include "texts.h"

namespace tessaro {

// The services a game takes from the program.
struct GameServices {
    Clock& clock;
    MtRandom& random;
    EventPump& pump;
    Dialogs& dialogs;
};

class TessaroGame {
public:
    // `show` is called whenever the window must show the screen before the game waits (the
    // countdown); after every other call the caller shows it anyway. Every text the screen
    // shows passes through `translate`.
    TessaroGame(GameServices services, std::function<void()> show, Translate translate = untranslated);

    // Window load: seed the generator from the clock, all cells empty, tile backs shown.
    void load();

    // Deals game number iRandomize (1..32000), counts down 3-2-1 and starts the clock. Returns
    // early when the program is ending during the countdown.
    void fnGameStart(int iRandomize);

    // Player input. Each does nothing while its control is disabled.
    void clickCell(int k);    // click on the picture of cell k
    void hoverCell(int k);    // mouse move over the picture of cell k
    void leaveBoard();        // the pointer left the board: the hover frame goes
    void tick();              // timGame, once a second while the clock runs
    void pressPick();         // cmdPick: start a game, or the hint
    void pressMix();          // cmdMix: the one shuffle of a game
    void menuStart();         // "ｽﾀｰﾄ(&N)"
    void menuChoose();        // "選択(&S)..."
    void menuReplay();        // "やり直し"
    void requestQuit() { quitting_ = true; }  // "終了(&X)": a running countdown stops at once
    bool quitting() const { return quitting_; }

    const Screen& screen() const { return screen_; }
    const Board& board() const { return board_; }
    int gameNo() const { return iGameNo; }
    int timeLeft() const { return iTimeLeft; }
    int restPai() const { return iRestPai; }
    long total() const { return lTotal; }
    int rensa() const { return iRensa; }
    int rensaMax() const { return iRensaMax; }
    int rensaWait() const { return iRensaWait; }
    int hintWait() const { return iHintWait; }
    int messageWait() const { return iMessageWait; }
    int hintCount() const { return iHintCount; }
    bool playing() const { return bPlaying; }
    // Counts every deal laid, so observers can tell a new board from a changed one.
    long deals() const { return deals_; }
    // Counts the games won, so observers can tell when one has just been won.
    long wins() const { return wins_; }

    // For tests that set up a position: the board as the next click or hint sees it.
    Board& boardForTest() { return board_; }
    void setTimeLeftForTest(int seconds) { iTimeLeft = seconds; }

private:
    void fnLineDispMain(int iLineType);
    void hideLines();
    void cover();
    void showFacesOnTiles();
    void showBacksOnTileCells();
    void takePair(int r);
    void winGame();
    void declareStuck();
    void hint();
    int randomGameNo();

    GameServices services_;
    std::function<void()> show_;
    Translate say_;
    Board board_;
    Screen screen_;
    bool quitting_ = false;
    long deals_ = 0;
    long wins_ = 0;

    std::int16_t iGameNo = 0;
    std::int16_t iHoverIndex = 0;
    std::int16_t iTimeLeft = 0;
    std::int16_t iRestPai = 0;
    std::int32_t lTotal = 0;
    std::int16_t iRensa = 0;
    std::int16_t iRensaMax = 0;
    std::int16_t iRensaWait = 0;
    std::int16_t iHintWait = 0;
    std::int16_t iMessageWait = 0;
    bool bPlaying = false;
    std::int16_t iHintCount = 0;
};

// The clock label: minutes and seconds, each padded to two digits with "0" and cut to its last
// two digits when longer: 600 reads 10:00, 659 reads 10:59.
std::string clockText(int seconds);

// The score label: "得点:" and the score, then " 最大", the longest chain and "連鎖" once a chain
// has been made (得点:152 最大3連鎖).
std::string scoreText(long total, int longestChain, const Translate& say = untranslated);
// The chain label: the chain and "連鎖" (2連鎖), empty without a chain.
std::string rensaText(int chain, const Translate& say = untranslated);
// The tiles-left label: "残り牌：" and the number of tiles left.
std::string restPaiText(int tilesLeft, const Translate& say = untranslated);

}  // namespace tessaro
