// SPDX-License-Identifier: GPL-3.0-or-later
#include "human_player.h"

#include "calls_list.h"
#include "claims.h"
#include "cpu.h"
#include "input.h"
#include "kan_select.h"
#include "riichi.h"
#include "strong/seat_view.h"
#include "strong/shanten.h"
#include "strong/strong_player.h"
#include "strong/strong_seat.h"
#include "table.h"
#include "turn.h"

namespace zenvale::sim {

namespace {

// Plays seat 1 with the computer seats' own procedures. answer and play share kanChoice_: play
// sets it just before pressing the kan button, so the kan-choice question that follows picks the
// same candidate.
class CpuHuman final : public HumanPlayer {
public:
    int answer(Table& t) override {
        const GameState& st = t.st;
        const Question kind = t.screen.table.question;
        if (kind == Question::ron || kind == Question::tsumo) return kAnswerYes;
        if (kind == Question::kanChoice) return kanChoice_;
        if (kind == Question::chiChoice) return 1;  // the computer takes the first combination
        const TileCode tile = offeredTile(t);
        const bool tenpai = st.bTenpai[1];
        const bool value = isValueTile(st, tile, 1);
        const bool called = fnChkSudeNaki(t, 1);
        bool take = false;
        // Every call is declined while seat 1 is tenpai. Otherwise a kan needs both a value tile
        // and the fnChkSudeNaki check, a pon needs either one, and a chi needs the check alone. So
        // a non-value tile is never taken while the check is false.
        if (kind == Question::kan) take = !tenpai && value && called;
        if (kind == Question::pon) take = !tenpai && (value || called);
        if (kind == Question::chi) take = !tenpai && called;
        return take ? kAnswerYes : kAnswerNo;
    }

    void play(Table& t) override {
        GameState& st = t.st;
        // A kan from the hand right after a draw, at most one per turn, of a value tile only.
        const bool drawn = st.sTehai[1][14].isTile();
        // Slot 14 holds a tile only after a draw. play is called again for as long as the prompt
        // stays, so kannedThisTurn_ lets the call after a kan skip this branch and discard. The
        // flag is cleared on the way to that discard.
        if (t.screen.controls.kan && drawn && !kannedThisTurn_) {
            kannedThisTurn_ = true;
            const TileCode s = fnKanSelectCPU(t, 1);
            if (isValueTile(st, s, 1)) {
                // indexOf counts from zero, while answer codes count combinations from 1, hence
                // the plus one.
                kanChoice_ = st.lstNakeruPaiKan[1].indexOf(s) + 1;
                fnKanClick(t);
                return;
            }
        }
        kannedThisTurn_ = false;
        // Riichi whenever offered: it stands exactly when the hand waits after the discard.
        if (t.screen.controls.reach && !st.bReachDeclare) fnReachClick(t);
        fnSuteClick(t, fnSuteSelectIndex(t, 1));
    }

private:
    bool kannedThisTurn_ = false;
    int kanChoice_ = 1;
};

class RandomHuman final : public HumanPlayer {
public:
    explicit RandomHuman(std::uint32_t seed) : gen_(seed) {}

    int answer(Table& t) override {
        const GameState& st = t.st;
        const Question kind = t.screen.table.question;
        // Combination questions get an answer in 1..count. About one draw in ten returns yes or no
        // instead, so the engine also meets an answer the question does not take.
        if (isCombinationChoice(kind)) {
            // Now and then a yes or no, which a choice does not take.
            if (pick(10) == 0) return pick(2) == 0 ? kAnswerYes : kAnswerNo;
            const int count = kind == Question::chiChoice ? st.lstTiiSelect.size() : st.lstNakeruPaiKan[1].size();
            return 1 + pick(count);
        }
        return pick(2) == 0 ? kAnswerYes : kAnswerNo;
    }

    // One input at a time, in any order: the riichi button (pressing it twice withdraws), the
    // kan button, or a discard of any hand position.
    void play(Table& t) override {
        // r is 0..3. A 0 tries riichi and a 1 tries kan, each only while its button shows. A 2, a
        // 3 or an absent button falls through to a discard, so at least half the inputs are
        // discards.
        const int r = pick(4);
        if (r == 0 && t.screen.controls.reach) {
            fnReachClick(t);
            return;
        }
        if (r == 1 && t.screen.controls.kan) {
            fnKanClick(t);
            return;
        }
        fnSuteClick(t, 1 + pick(14));
    }

private:
    // For n of 0 or 1 it returns 0 without drawing. An empty or one-entry list therefore still
    // gives combination 1 and leaves the generator's sequence untouched.
    int pick(int n) { return n <= 1 ? 0 : static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }
    std::mt19937 gen_;
};

// Hands every decision to the strong:: functions, on a SeatView rebuilt from seat 1's view at each
// call. Like CpuHuman, it remembers the kan and chi choices between a call question and the choice
// question that follows it.
class StrongHuman final : public HumanPlayer {
public:
    int answer(Table& t) override {
        const GameState& st = t.st;
        const Question kind = t.screen.table.question;
        const strong::SeatView v = strong::makeSeatView(t, 1);
        // The drawn tile sits in slot 14. The last argument true marks a self-draw win, against
        // false for a ron.
        if (kind == Question::tsumo) return yes(strong::takeWin(v, st.sTehai[1][14], true));
        if (kind == Question::kanChoice) return kanChoice_;
        if (kind == Question::chiChoice) return chiChoice_;
        const TileCode tile = offeredTile(t);
        if (kind == Question::ron) return yes(strong::takeWin(v, tile, false));
        if (kind == Question::kan) return yes(strong::takeOpenKan(v, tile));
        if (kind == Question::pon) return yes(strong::takePon(v, tile));
        if (kind == Question::chi) {
            // A choice of 0 or less declines the chi; any other value is kept for the chiChoice
            // question.
            chiChoice_ = strongChiChoice(t, 1, tile);
            return yes(chiChoice_ > 0);
        }
        return kAnswerNo;
    }

    void play(Table& t) override {
        GameState& st = t.st;
        const bool drawn = st.sTehai[1][14].isTile();
        if (t.screen.controls.kan && drawn && !kannedThisTurn_) {
            kannedThisTurn_ = true;
            const CallList& list = st.lstNakeruPaiKan[1];
            // A non-tile result declines every kan, and play falls through to the discard.
            const TileCode s =
                strong::chooseOwnKan(strong::makeSeatView(t, 1), std::vector<TileCode>(list.begin(), list.end()));
            if (s.isTile()) {
                kanChoice_ = list.indexOf(s) + 1;
                fnKanClick(t);
                return;
            }
        }
        kannedThisTurn_ = false;
        // The discard is chosen first, so the riichi decision judges the very tile that will be
        // thrown. index is 1-based, while lstHaiPai is 0-based.
        const int index = strongDiscardIndex(t, 1);
        if (t.screen.controls.reach && !st.bReachDeclare && declaresAfter(t, st.lstHaiPai[1][index - 1]))
            fnReachClick(t);
        fnSuteClick(t, index);
    }

private:
    static int yes(bool b) { return b ? kAnswerYes : kAnswerNo; }

    // Whether the hand, once `tile` is thrown, waits and the player would declare riichi with it.
    static bool declaresAfter(const Table& t, TileCode tile) {
        // Works on a copy of the view: it removes the tile from the hand and the tile count,
        // clears the drawn tile and adds the tile to seat 1's river. It then requires shanten 0, a
        // waiting hand, before it asks declareRiichi.
        strong::SeatView v = strong::makeSeatView(t, 1);
        if (!tile.isTile() || v.hand[tile.index()] == 0) return false;
        --v.hand[tile.index()];
        --v.handTiles;
        v.drawn = TileCode();
        v.river[1].push_back(tile);
        return strong::shanten(v.hand, v.meldCount[1]) == 0 && strong::declareRiichi(v);
    }

    bool kannedThisTurn_ = false;
    int kanChoice_ = 1;
    int chiChoice_ = 1;
};

}  // namespace

std::unique_ptr<HumanPlayer> makeStrongHuman() { return std::make_unique<StrongHuman>(); }
std::unique_ptr<HumanPlayer> makeCpuHuman() { return std::make_unique<CpuHuman>(); }
std::unique_ptr<HumanPlayer> makeRandomHuman(std::uint32_t seed) { return std::make_unique<RandomHuman>(seed); }

}  // namespace zenvale::sim
