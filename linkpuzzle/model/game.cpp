// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include <algorithm>
#include <string>
#include <utility>

#include "deal.h"
#include "game_number.h"
#include "link_search.h"
#include "moves.h"
#include "texts.h"

namespace tessaro {

namespace {

constexpr int kMaxHintCount = 99;
constexpr int kMaxTime = 32767;       // the clock is a 16-bit count
constexpr int kChoiceBonus = 60;      // seconds added when the game-number dialog opens
constexpr int kRensaTicks = 4;        // ticks a taken pair keeps the chain open
constexpr int kHintTicks = 2;         // ticks a hint keeps its lines
constexpr int kMessageTicks = 2;      // ticks before "取れません!" is cleared
constexpr int kCountDownFrom = 3;

// Pads to two digits, then keeps the last two: 5 gives "05", and 123 gives "23".
std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return s.substr(s.size() - 2);
}

}  // namespace

std::string clockText(int seconds) {
    // Minutes are not capped at 59: 3725 seconds read 62:05.
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string scoreText(long total, int longestChain, const Translate& say) {
    std::string s = text::withNumber(say(text::kScore), total);
    if (longestChain > 0) s += text::withNumber(say(text::kLongest), longestChain);
    return s;
}

std::string rensaText(int chain, const Translate& say) {
    return chain > 0 ? text::withNumber(say(text::kChain), chain) : std::string();
}

std::string restPaiText(int tilesLeft, const Translate& say) {
    return text::withNumber(say(text::kRestPai), tilesLeft);
}

TessaroGame::TessaroGame(GameServices services, std::function<void()> show, Translate translate)
    : services_(services), show_(std::move(show)), say_(std::move(translate)) {
    // Starts with all cells empty and no pictures, so nothing shows before load() or a deal.
    clearBoard(board_);
    screen_.picture.fill(kPictureBlank);
}

void TessaroGame::load() {
    // Game numbers drawn at random for Start come from this clock seed; each deal then re-seeds
    // from its own number.
    services_.random.seedFromClock(services_.clock.secondsSinceMidnight());
    screen_.replayEnabled = false;
    clearBoard(board_);
    showBacksOnTileCells();
    screen_.time.clear();
    screen_.message.clear();
    screen_.caption = std::string(text::kProgram) + text::kVersionSuffix;
    screen_.pickCaption = say_(text::kStart);
    screen_.mixEnabled = false;
}

void TessaroGame::showBacksOnTileCells() {
    screen_.picture.fill(kPictureBlank);
    // Backs cover exactly the 18 × 8 cells that a deal fills.
    for (int y = 2; y <= 9; ++y)
        for (int x = 2; x <= 19; ++x) screen_.picture[fnGetIndexCode(x, y)] = kPictureBack;
}

void TessaroGame::showFacesOnTiles() {
    for (int i = 0; i < kCells; ++i) {
        const auto v = board_.iBoard[i];
        // A tile value is its kind 0..35, which doubles as its picture number.
        screen_.picture[i] = isTile(v) ? v : kPictureBlank;
    }
}

void TessaroGame::cover() {
    // The board takes no clicks and no mouse moves, and the hover frame stays hidden meanwhile.
    screen_.overVisible = true;
    screen_.hover.visible = false;
}

void TessaroGame::hideLines() {
    for (auto& line : screen_.lines) line.visible = false;
}

int TessaroGame::randomGameNo() {
    // The draw is shifted up by one, so a draw of 0 becomes game 1.
    return services_.random.below(kHighestGameNo) + 1;
}

void TessaroGame::fnGameStart(int iRandomize) {
    Screen& s = screen_;
    // Every control stays off until the deal is shown; the last step turns them back on.
    s.pickEnabled = s.mixEnabled = s.replayEnabled = s.startEnabled = s.chooseEnabled = false;

    // The phrase is drawn before the re-seed, from the generator as it stands.
    s.back = say_(text::kPhrases[services_.random.below(10)]);
    s.blueBarWidth = kTimeBarWidth;

    iGameNo = static_cast<std::int16_t>(iRandomize);
    bPlaying = false;
    s.clockRunning = false;
    s.time = "00:00";
    s.message.clear();
    iRestPai = kTiles;
    s.score = scoreText(0, 0, say_);
    iRensa = iRensaMax = iRensaWait = iHintWait = 0;
    // The chain label goes with the chain: left standing it would show a chain the new game
    // does not have, and no tick would clear it.
    s.rensa.clear();
    hideLines();
    lTotal = 0;
    iHintCount = 0;
    s.pickCaption = say_(text::kResign);
    s.restPai = restPaiText(iRestPai, say_);
    s.overVisible = false;

    showBacksOnTileCells();
    s.hover.visible = false;
    s.selection.visible = false;
    s.caption = std::string(text::kProgram) + " #" + std::to_string(iGameNo);

    // From here every draw follows from the game number and the actions taken since.
    services_.random.seedFromNumber(iRandomize);

    // Covering keeps clicks off the board while the backs show and the countdown runs.
    cover();
    s.countDownVisible = true;
    for (int n = kCountDownFrom; n >= 1; --n) {
        s.countDown = std::to_string(n);
        if (show_) show_();
        // When the program is quitting, the game returns here. The board is left covered, the
        // countdown shown, bPlaying false and every control disabled.
        if (!waitWholeSeconds(services_.clock, services_.pump, 1, &quitting_)) return;
    }
    s.overVisible = false;
    s.countDown.clear();
    s.countDownVisible = false;

    bPlaying = true;
    s.mixEnabled = true;
    iTimeLeft = kFullTime;
    s.clockRunning = true;
    s.message.clear();
    s.selection.visible = false;

    // Seeded and shuffled the same way as dealBoard. Both therefore lay one board for one number
    // when nothing else draws from the generator in between.
    layDeck(board_, shuffledDeck(services_.random));
    ++deals_;
    showFacesOnTiles();

    s.replayEnabled = s.startEnabled = s.chooseEnabled = s.pickEnabled = true;
    if (show_) show_();
}

void TessaroGame::clickCell(int k) {
    if (k < 0 || k >= kCells) return;
    Screen& s = screen_;
    if (!s.selection.visible) {
        // A first click counts only on a tile. Its cell is kept in iFirstIndex for the path
        // search.
        if (!isTile(board_.iBoard[k])) return;
        s.message = say_(text::kWhichOne);
        s.selection = {true, k};
        board_.iFirstIndex = static_cast<std::int16_t>(k);
        return;
    }
    // The selection ends whatever happens next.
    s.selection.visible = false;
    s.message.clear();
    // A second click on a non-tile just drops the selection, with no message.
    if (!isTile(board_.iBoard[k])) return;

    // With the hint flag clear, a link that is found removes the pair from the board.
    board_.bHintSearch = false;
    const int first = board_.iFirstIndex;
    const int r = fnLinkCheckMain(board_, k);
    // A result of zero or less means no link. A positive r is the pair's worth, which takePair
    // weights by the chain.
    if (r <= 0) {
        s.message = say_(text::kCannotTake);
        iMessageWait = kMessageTicks;
        return;
    }
    s.picture[first] = kPictureBlank;
    s.picture[k] = kPictureBlank;
    takePair(r);
}

void TessaroGame::takePair(int r) {
    Screen& s = screen_;
    // A pair taken while iRensaWait is still positive extends the chain; otherwise the chain
    // restarts at 0. fnLineDispMain(1) sets the wait to 4 and tick counts it down, so the next
    // pair must come within three ticks.
    if (iRensaWait <= 0) {
        iRensa = 0;
    } else {
        ++iRensa;
        iRensaMax = std::max(iRensaMax, iRensa);
    }
    // Worth times chain plus one: a pair worth 12 taken at chain 2 adds 36.
    lTotal += r * (iRensa + 1);
    s.score = scoreText(lTotal, iRensaMax, say_);
    s.rensa = rensaText(iRensa, say_);
    fnLineDispMain(1);
    s.message.clear();

    iRestPai -= 2;
    // winGame runs before the label update, so the last label reads 0 tiles left.
    if (iRestPai == 0) winGame();
    s.restPai = restPaiText(iRestPai, say_);
}

void TessaroGame::winGame() {
    screen_.clockRunning = false;
    screen_.message = say_(text::kWon);
    hideLines();
    screen_.mixEnabled = false;
    screen_.pickCaption = say_(text::kStart);
    ++wins_;
}

void TessaroGame::fnLineDispMain(int iLineType) {
    hideLines();
    const LinkPath& path = board_.linkPath;
    // Start, then any corners present, then end. A straight link gives one line, one turn gives
    // two, and two turns give three.
    std::array<CellPoint, 4> points{};
    int n = 0;
    points[n++] = path.start;
    if (path.corner1.present()) points[n++] = path.corner1;
    if (path.corner2.present()) points[n++] = path.corner2;
    points[n++] = path.end;
    for (int i = 0; i + 1 < n; ++i) screen_.lines[i] = {true, points[i], points[i + 1]};
    // Type 1, a taken pair, keeps the lines for the chain window. Any other type keeps them for
    // the hint's two ticks.
    if (iLineType == 1) iRensaWait = kRensaTicks;
    else iHintWait = kHintTicks;
}

void TessaroGame::hoverCell(int k) {
    if (k < 0 || k >= kCells) return;
    Frame& hover = screen_.hover;
    // Off a tile the frame hides. On a tile it shows, and it moves only when the cell has changed.
    if (!isTile(board_.iBoard[k])) {
        hover.visible = false;
        return;
    }
    hover.visible = true;
    if (k == iHoverIndex) return;
    hover.cell = k;
    iHoverIndex = static_cast<std::int16_t>(k);
}

void TessaroGame::leaveBoard() { screen_.hover.visible = false; }

void TessaroGame::tick() {
    // Nothing counts down before the countdown ends or after the clock stops.
    if (!screen_.clockRunning || !bPlaying) return;
    Screen& s = screen_;
    --iTimeLeft;
    // At zero the clock is clamped and the board is covered under the game-over message.
    if (iTimeLeft <= 0) {
        iTimeLeft = 0;
        cover();
        s.message = say_(text::kGameOver);
    }
    // The bar shrinks in proportion: with half of kFullTime left, it is half of kTimeBarWidth
    // wide.
    s.blueBarWidth = static_cast<double>(kTimeBarWidth) * iTimeLeft / kFullTime;
    s.time = clockText(iTimeLeft);
    // Both waits stop at -1. Reaching 0 is the moment a chain ends, and -1 means the wait is
    // spent.
    if (iRensaWait >= 0) --iRensaWait;
    if (iHintWait >= 0) --iHintWait;
    if (iRensaWait == 0) {
        s.rensa.clear();
        iRensa = 0;
    }
    // Lines go only once both waits are spent, so a hint's lines outlast a running chain and the
    // other way round.
    if (iRensaWait == -1 && iHintWait == -1) hideLines();
    // A refusal message stays for two ticks. Messages set without iMessageWait stay until
    // something else clears them.
    if (iMessageWait > 0 && --iMessageWait == 0) s.message.clear();
}

void TessaroGame::pressPick() {
    if (!screen_.pickEnabled) return;
    // The caption decides the mode: the start text starts a random game, and anything else asks
    // for a hint.
    if (screen_.pickCaption == say_(text::kStart)) {
        screen_.pickCaption = say_(text::kResign);
        fnGameStart(randomGameNo());
        return;
    }
    hint();
}

void TessaroGame::hint() {
    services_.pump.pumpEvents();
    // The flag keeps the pair that is found on the board. fnPick leaves its path in
    // board_.linkPath for the lines drawn below.
    board_.bHintSearch = true;
    const bool found = fnPick(board_);
    board_.bHintSearch = false;
    if (found) {
        screen_.message.clear();
        fnLineDispMain(0);
        // The count shown on the button stops at 99.
        iHintCount = static_cast<std::int16_t>(std::min(iHintCount + 1, kMaxHintCount));
        screen_.pickCaption = text::withNumber(say_(text::kHintCount), iHintCount);
    } else {
        // No pair links, so the game ends as stuck.
        declareStuck();
    }
}

void TessaroGame::declareStuck() {
    screen_.message = say_(text::kStuck);
    screen_.clockRunning = false;
    screen_.pickCaption = say_(text::kStart);
    screen_.mixEnabled = false;
    cover();
    hideLines();
}

void TessaroGame::pressMix() {
    if (!screen_.mixEnabled) return;
    screen_.mixEnabled = false;  // one shuffle a game: only the next deal enables it again
    shuffleTiles(board_, services_.random);
    showFacesOnTiles();
}

void TessaroGame::menuStart() {
    if (screen_.startEnabled) fnGameStart(randomGameNo());
}

void TessaroGame::menuReplay() {
    if (screen_.replayEnabled) fnGameStart(iGameNo);
}

void TessaroGame::menuChoose() {
    if (!screen_.chooseEnabled) return;
    // The dialog's time is given back; a cancelled dialog leaves the extra minute on the clock.
    iTimeLeft = static_cast<std::int16_t>(std::min(iTimeLeft + kChoiceBonus, kMaxTime));
    for (;;) {
        // Each prompt offers a fresh random game number, which draws from the generator again.
        const std::string answer = services_.dialogs.askText(say_(text::kChoosePrompt), say_(text::kChooseTitle),
                                                             std::to_string(randomGameNo()));
        // Cancelling or quitting leaves the current game as it is.
        if (answer.empty() || quitting_) return;
        const int n = parseGameNumber(answer);
        // Any number outside 1..32000 brings the prompt back.
        if (n >= kLowestGameNo && n <= kHighestGameNo) {
            fnGameStart(n);
            return;
        }
    }
}

}  // namespace tessaro
