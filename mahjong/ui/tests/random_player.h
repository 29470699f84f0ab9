// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player who acts on the real windows at random, only through what a player can reach: clicks
// on shown controls and tiles, the table's keys, the menus. `act` does one thing at the top level
// (the engine has returned to the event loop); `answer` does one thing while the engine waits
// in a question. Both only touch what is on the screen, so every input path is exercised,
// including the ones that must change nothing (a disabled tile, an answer to no question).

#include <QTest>
#include <cstdlib>
#include <random>
#include <set>

#include "table_rig.h"

namespace zenvale::testing {

class RandomPlayer {
public:
    struct Options {
        bool menus = false;     // "タイトルに戻る" (and a start after it), help, version, Home
        bool stray = true;      // inputs that must change nothing: keys and clicks at any time
    };

    RandomPlayer(TableRig& rig, std::uint32_t seed, Options options) : rig_(rig), gen_(seed), options_(options) {}

    std::set<Question> questionsSeen;
    int returnsToTitle = 0;

    // One input while the engine waits in a question (or for the standings OK).
    void answer() {
        noteQuestion();
        if (options_.menus && chance(0.002)) {
            menuAction();
            // A start pressed at once, while the abandoned game is still unwinding, waits for it.
            if (rig_.shows(&rig_.title) && chance(0.5)) rig_.clickStart();
            return;
        }
        if (options_.stray && chance(0.1)) {
            strayInput();
            return;
        }
        if (rig_.shows(rig_.info().cmdOk())) {
            if (chance(0.5))
                rig_.clickInfoOk();
            else
                QTest::keyClick(&rig_.info(), Qt::Key_Return);
            return;
        }
        const Question q = rig_.question();
        if (isCombinationChoice(q)) {
            std::vector<int> rows;
            for (int r = 0; r < 3; ++r)
                if (rig_.disp().imgTiiSelect(1, r)->isVisible()) rows.push_back(r);
            if (!rows.empty()) rig_.clickChoice(rows[pick(rows.size())], 1 + static_cast<int>(pick(q == Question::kanChoice ? 4 : 3)));
            return;
        }
        if (rig_.screen().controls.yesNo) {
            // Wins mostly taken, calls now and then.
            const bool win = q == Question::ron || q == Question::tsumo;
            const bool yes = chance(win ? 0.9 : 0.35);
            switch (pick(3)) {
                case 0: yes ? rig_.clickYes() : rig_.clickNo(); break;
                case 1: rig_.key(yes ? Qt::Key_Y : Qt::Key_N); break;
                default: rig_.key(Qt::Key_Return); break;  // yes to a win, no to a call
            }
        }
    }

    // One input at the top level. Returns false when the player has nothing left to do (the
    // title window shows and starting again is not wanted).
    bool act(bool restartAtTitle) {
        noteQuestion();
        if (rig_.shows(&rig_.title)) {
            if (!restartAtTitle) return false;
            rig_.clickStart();
            return true;
        }
        if (options_.menus && chance(0.004)) {
            menuAction();
            return true;
        }
        if (options_.stray && chance(0.08)) {
            strayInput();
            return true;
        }
        frmDisp& w = rig_.disp();
        if (rig_.discardAwaited()) {
            if (w.lblKan()->isVisible() && chance(0.5)) {
                chance(0.5) ? rig_.clickKan() : rig_.key(Qt::Key_Z);
                return true;
            }
            if (w.lblReachi()->isVisible() && chance(0.15)) {
                switch (pick(3)) {
                    case 0: rig_.clickReach(); break;
                    case 1: rig_.key(Qt::Key_R); break;
                    default: rig_.mouseDownOnTile(1 + static_cast<int>(pick(14)), Qt::RightButton); break;
                }
            }
            // Mostly a tile that helps no set (so hands come together and wins are asked), by
            // click or by its letter; now and then Enter or any position.
            const int k = chance(0.75) ? loneTile() : 1 + static_cast<int>(pick(14));
            switch (pick(5)) {
                case 0: rig_.key(Qt::Key_Return); break;
                case 1:
                case 2: rig_.key(static_cast<Qt::Key>(Qt::Key_A + k - 1)); break;
                default: rig_.mouseDownOnTile(k); break;
            }
            return true;
        }
        if (w.lblOk()->isVisible()) {
            chance(0.5) ? rig_.clickOk() : rig_.key(Qt::Key_Return);
            return true;
        }
        if (rig_.shows(&rig_.score())) {
            chance(0.5) ? rig_.clickScoreOk() : QTest::keyClick(&rig_.score(), Qt::Key_Return);
            return true;
        }
        if (rig_.shows(rig_.info().cmdOk())) {
            rig_.clickInfoOk();
            return true;
        }
        return false;
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_) < p; }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }

    // The hand position (1..14) of the last tile, in table order, with no copy and no neighbour
    // in the hand; the rightmost tile when every tile has one.
    int loneTile() {
        const HandList& hand = rig_.st().lstHaiPai[1];
        int chosen = 0;
        for (int i = 0; i < 14; ++i) {
            const TileCode c = hand[i];
            if (!c.isTile()) continue;
            bool alone = true;
            for (int j = 0; j < 14 && alone; ++j) {
                const TileCode o = hand[j];
                if (j == i || !o.isTile()) continue;
                if (o == c || (c.isSuited() && o.suit() == c.suit() && std::abs(o.number() - c.number()) <= 2)) alone = false;
            }
            if (alone && (chosen == 0 || c >= hand[chosen - 1])) chosen = i + 1;
        }
        if (chosen) return chosen;
        for (int i = 14; i >= 1; --i)
            if (hand[i - 1].isTile()) return i;
        return 14;
    }

    void noteQuestion() {
        if (rig_.question() != Question::none) questionsSeen.insert(rig_.question());
    }

    // Keys and clicks that are no answer now: the table's keys, clicks on shown tiles and on the
    // discards, the double click of the hand window.
    void strayInput() {
        static const Qt::Key keys[] = {Qt::Key_Y, Qt::Key_N, Qt::Key_R, Qt::Key_Z, Qt::Key_A, Qt::Key_G, Qt::Key_M,
                                       Qt::Key_Space, Qt::Key_Escape};
        switch (pick(4)) {
            case 0: rig_.key(keys[pick(std::size(keys))]); break;
            case 1: QTest::mousePress(rig_.disp().seat(1 + static_cast<int>(pick(4))).imgSutehai[pick(24)], Qt::LeftButton); break;
            case 2:
                if (rig_.disp().seat(1).imgTehai[1]->isEnabled() == false)
                    rig_.mouseDownOnTile(1 + static_cast<int>(pick(14)));
                break;
            default: QTest::keyClick(&rig_.hand(), keys[pick(std::size(keys))]); break;
        }
    }

    void menuAction() {
        frmDisp& w = rig_.disp();
        if (!rig_.shows(&w)) return;
        switch (pick(4)) {
            case 0:
                rig_.confirmAnswer = chance(0.7);
                rig_.menu(w.mnuReturnTitle());
                if (rig_.confirmAnswer) ++returnsToTitle;
                break;
            case 1: rig_.menu(w.mnuHelpContents()); break;
            case 2: rig_.menu(w.mnuVersion()); break;
            default:
                rig_.key(Qt::Key_Home);  // minimised; the player brings it back
                w.showNormal();
                break;
        }
    }

    TableRig& rig_;
    std::mt19937 gen_;
    Options options_;
};

}  // namespace zenvale::testing
