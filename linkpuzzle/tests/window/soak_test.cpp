// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: random clicks, mouse moves, keys, buttons, menu commands and clock ticks on the real
// window with a fake clock. After every step: no tile appeared, tiles left only in pairs of one
// kind, and the labels say what the game holds.
//
//   tessaro_soak [steps] [seed]     (defaults: 2000 steps, seed 20240601)

#include <QApplication>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>

#include "deal.h"
#include "frmBestScores.h"
#include "frmVer.h"
#include "texts.h"
#include "window_rig.h"

namespace tessaro {
namespace {

// Answers the game-number dialog at random: cancel, a good number, or text to be refused.
class RandomDialogs final : public Dialogs {
public:
    // The reference is to main's generator, so one seed settles both the steps and the dialog
    // answers. The generator must outlive these dialogs.
    explicit RandomDialogs(std::mt19937& rng) : rng_(rng) {}
    // Each confirmation is answered yes or no with even odds.
    bool confirm(const std::string&, const std::string&) override { return rng_() % 2 == 0; }
    void inform(const std::string&, const std::string&) override {}
    // Five answers are possible: empty text, the default, a number from 1 to 32000 with two
    // leading spaces, "0" or "abc", and "123456" or empty. These cover both numbers in range and
    // text outside it.
    std::string askText(const std::string&, const std::string&, const std::string& defaultText) override {
        switch (rng_() % 5) {
            case 0: return {};
            case 1: return defaultText;
            case 2: return "  " + std::to_string(1 + rng_() % 32000);
            case 3: return rng_() % 2 ? "0" : "abc";
            default: return rng_() % 2 ? "123456" : "";
        }
    }

private:
    std::mt19937& rng_;
};

// Keeps the board and deal count from the last check, so each step can be compared with the one
// before it.
struct Checker {
    // Starting at -1 makes the first check take the current board as its baseline instead of
    // comparing it, as long as deals() never returns -1.
    long deals = -1;
    std::array<std::int16_t, kCells> cells{};
    long steps = 0;
    // The soak loop in main stops at the first failure; later failures within the same check are
    // still counted.
    int failures = 0;

    // Every failure is counted, but only the first 20 are printed.
    void fail(const std::string& what) {
        if (++failures <= 20) std::fprintf(stderr, "step %ld: %s\n", steps, what.c_str());
    }

    // A tile's value is used as the index, so this relies on isTile accepting only values below
    // kKinds.
    static std::array<int, kKinds> kindCounts(const std::array<std::int16_t, kCells>& c) {
        std::array<int, kKinds> n{};
        for (auto v : c)
            if (isTile(v)) ++n[v];
        return n;
    }

    void check(testing::WindowRig& rig) {
        ++steps;
        TessaroGame& g = rig.game();
        const auto& now = g.board().iBoard;
        // A new deal resets the baseline. From the first real deal onward, the new board must
        // equal the one dealt for its game number.
        if (g.deals() != deals) {
            deals = g.deals();
            cells = now;
            if (deals > 0 && now != dealBoard(g.gameNo()).iBoard) fail("the deal differs from the board of its game number");
        } else {
            // Within one deal, a step may take away no tiles or exactly two, and no empty cell may
            // gain a tile.
            int removed = 0;
            for (int i = 0; i < kCells; ++i) {
                if (!isTile(cells[i]) && isTile(now[i])) fail("a tile appeared at cell " + std::to_string(i));
                if (isTile(cells[i]) && !isTile(now[i])) ++removed;
            }
            if (removed != 0 && removed != 2) fail(std::to_string(removed) + " tiles left in one step");
            const auto before = kindCounts(cells), after = kindCounts(now);
            // Each kind may only fall by an even number. For example, going from 4 to 2 passes,
            // while 4 to 3 or 2 to 3 fails.
            for (int k = 0; k < kKinds; ++k)
                if (after[k] > before[k] || (before[k] - after[k]) % 2 != 0)
                    fail("kind " + std::to_string(k) + " went from " + std::to_string(before[k]) + " to " +
                         std::to_string(after[k]));
            cells = now;
        }
        // The counts and labels are checked only once a game has been dealt.
        if (deals > 0) {
            const int tiles = g.board().tileCount();
            if (g.restPai() != tiles) fail("iRestPai " + std::to_string(g.restPai()) + " but " + std::to_string(tiles) + " tiles");
            expectLabel(rig, "lblRestPai", restPaiText(tiles));
            expectLabel(rig, "lblScore", scoreText(g.total(), g.rensaMax()));
            expectLabel(rig, "lblRensa", rensaText(g.rensa()));
            for (int i = 0; i < kCells; ++i) {
                // A picture number from 0 to kKinds-1 shows that tile. Any other number, such as a
                // blank, counts as showing no tile.
                const auto picture = g.screen().picture[i];
                const bool shown = picture >= 0 && picture < kKinds;
                if (shown != isTile(now[i]) || (shown && picture != now[i]))
                    fail("cell " + std::to_string(i) + " shows " + std::to_string(picture) + " but holds " +
                         std::to_string(now[i]));
            }
        }
        // The clock, message, pick caption, title and shuffle button are compared with the game's
        // screen state on every step, even before the first deal.
        const Screen& s = g.screen();
        expectLabel(rig, "lblTime", s.time);
        expectLabel(rig, "lblOK", s.message);
        expectLabel(rig, "cmdPick", s.pickCaption);
        if (rig.window->windowTitle().toStdString() != s.caption) fail("caption differs");
        if (rig.button("cmdMix")->isEnabled() != s.mixEnabled) fail("cmdMix enabled differs");
        const auto& best = rig.window->bestScores().rows();
        if (best.size() > static_cast<std::size_t>(kBestScoresKept)) fail("more than ten best scores");
        // Best scores must fall from first to last; equal scores next to each other are allowed.
        for (std::size_t i = 1; i < best.size(); ++i)
            if (best[i - 1].score < best[i].score) fail("best scores out of order");
    }

    void expectLabel(testing::WindowRig& rig, const char* name, const std::string& expected) {
        const std::string shown = rig.text(name).toStdString();
        if (shown != expected) fail(std::string(name) + " shows \"" + shown + "\", expected \"" + expected + "\"");
    }
};

// A draw from 0 to 999 picks the action. The shares are: 35% a click on a cell, 20% a linking
// pair, 5% a click anywhere on the board, 10% a mouse move, 18% one to eight ticks, 5% the pick
// button, 2% shuffle, 4% a key, 0.5% replay, 0.3% version, and 0.2% best scores.
void step(testing::WindowRig& rig, std::mt19937& rng) {
    BoardView* board = rig.board();
    const unsigned r = rng() % 1000;
    if (r < 350) {  // a click on a tile cell
        // Columns 2 to 19 and rows 2 to 9 are the cells that can hold tiles.
        rig.clickCell(fnGetIndexCode(2 + rng() % 18, 2 + rng() % 8));
    } else if (r < 550) {  // the two clicks of a pair that links, as a player finds one
        // linkablePair returns -1 when the hint search finds no pair; the step then does nothing.
        const auto [a, b] = rig.linkablePair();
        if (a >= 0) {
            rig.clickCell(a);
            rig.clickCell(b);
        }
    } else if (r < 600) {
        QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(rng() % board->width(), rng() % board->height()));
    } else if (r < 700) {
        QTest::mouseMove(board, QPoint(rng() % board->width(), rng() % board->height()));
    } else if (r < 880) {
        const int n = 1 + rng() % 8;
        for (int i = 0; i < n; ++i) rig.window->tickClock();
    } else if (r < 930) {
        QTest::mouseClick(rig.button("cmdPick"), Qt::LeftButton);
    } else if (r < 950) {
        QTest::mouseClick(rig.button("cmdMix"), Qt::LeftButton);
    } else if (r < 990) {
        static const Qt::Key keys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F9, Qt::Key_Space};
        // The key is one of the six in the table, picked at random.
        QTest::keyClick(rig.window.get(), keys[rng() % 6]);
    } else if (r < 995) {
        rig.action("mnuReplay")->trigger();
    } else if (r < 998) {
        // The version window is modal, so it is answered from a zero-delay timer that fires inside
        // its event loop.
        QTimer::singleShot(0, [] {
            if (auto* w = qobject_cast<frmVer*>(QApplication::activeModalWidget())) w->accept();
        });
        rig.action("mnuVersion")->trigger();
    } else {
        // The best-scores window opened here is closed by the slot connected in main.
        rig.action("mnuBestScores")->trigger();
    }
}

}  // namespace
}  // namespace tessaro

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Missing arguments fall back to 2000 steps and the built-in seed.
    const long steps = argc > 1 ? std::atol(argv[1]) : 2000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 20240601u;
    std::mt19937 rng(seed);
    // The random dialogs share `rng`, so a run can be repeated exactly from its step count and
    // seed.
    tessaro::testing::WindowRig rig(std::make_unique<tessaro::RandomDialogs>(rng));
    // The best-scores window (after a win, or from the menu) is cleared now and then, and closed.
    QObject::connect(rig.window.get(), &tessaro::frmMain::bestScoresOpened, rig.window.get(), [&rng] {
        auto* w = qobject_cast<tessaro::frmBestScores*>(QApplication::activeModalWidget());
        if (!w) return;
        if (rng() % 4 == 0) QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdClear")), Qt::LeftButton);
        w->accept();
    });
    tessaro::Checker checker;
    long games = 0, wins = 0, pairs = 0;
    // The loop stops at the first failure, so `checker.steps` then falls short of `steps`.
    for (long i = 0; i < steps && checker.failures == 0; ++i) {
        const long dealsBefore = rig.game().deals();
        const int tilesBefore = rig.game().board().tileCount();
        tessaro::step(rig, rng);
        checker.check(rig);
        // A change in the deal count counts as a new game. Otherwise, fewer tiles than before
        // means a pair was taken.
        if (rig.game().deals() != dealsBefore) ++games;
        else if (rig.game().board().tileCount() < tilesBefore) ++pairs;
        // A win is counted only on the step that took the last two tiles and left the won message.
        if (rig.game().screen().message == tessaro::text::kWon && rig.game().board().tileCount() == 0 &&
            tilesBefore == 2)
            ++wins;
    }
    std::printf("soak: %ld steps, seed %u, %ld deals, %ld pairs taken, %ld games won, %d failures\n",
                checker.steps, seed, games, pairs, wins, checker.failures);
    // Exits 0 only when every requested step ran with no failure.
    return checker.failures == 0 && checker.steps == steps ? 0 : 1;
}
