// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the model tests: boards drawn as text, scripted dialogs, and a game wired to a
// fake clock that only moves when the game waits.

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board.h"
#include "game.h"
#include "platform.h"

namespace tessaro::testing {

// 12 lines of 22 characters: '#' border, '.' empty, 'a'..'z' kinds 0..25, 'A'..'J' kinds 26..35.
// Open flags are recomputed.
inline Board boardFromText(std::initializer_list<std::string_view> rows) {
    if (rows.size() != kRows) throw std::invalid_argument("need 12 rows");
    Board board;
    int y = 0;
    for (std::string_view row : rows) {
        if (row.size() != kColumns) throw std::invalid_argument("need 22 columns: " + std::string(row));
        for (int x = 0; x < kColumns; ++x) {
            const char c = row[x];
            std::int16_t v = kEmpty;
            if (c == '#') v = kBorder;
            else if (c >= 'a' && c <= 'z') v = static_cast<std::int16_t>(c - 'a');
            else if (c >= 'A' && c <= 'J') v = static_cast<std::int16_t>(26 + c - 'A');
            else if (c != '.') throw std::invalid_argument("bad cell character");
            board.iBoard[fnGetIndexCode(x, y)] = v;
        }
        ++y;
    }
    NeedCheckAll(board);
    return board;
}

inline CellPoint pt(int x, int y) { return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }

// Answers the text dialog from a script, then cancels; records what it was asked.
class ScriptedDialogs final : public Dialogs {
public:
    std::deque<std::string> answers;
    std::vector<std::string> defaults;
    std::vector<std::string> prompts;
    std::vector<std::string> titles;

    bool confirm(const std::string&, const std::string&) override { return false; }
    void inform(const std::string&, const std::string&) override {}
    std::string askText(const std::string& prompt, const std::string& title,
                        const std::string& defaultText) override {
        prompts.push_back(prompt);
        titles.push_back(title);
        defaults.push_back(defaultText);
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
};

// A loaded game on a fake clock; the countdown's waits move the clock on.
struct GameRig {
    FakeClock clock{36000.0};
    FakePump pump{clock};
    MtRandom random;
    ScriptedDialogs dialogs;
    std::vector<Screen> shown;  // the screen at every show before a wait
    TessaroGame game{GameServices{clock, random, pump, dialogs}, [this] { shown.push_back(game.screen()); }};

    GameRig() { game.load(); }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) game.tick();
    }

    // Replaces the dealt board by `board` (a running game is needed first).
    void setBoard(const Board& board) {
        Board& b = game.boardForTest();
        b.iBoard = board.iBoard;
        b.bNeed = board.bNeed;
    }
};

}  // namespace tessaro::testing

namespace tessaro::testing {

struct Put {
    int x, y;
    std::int16_t value;  // a kind, or kEmpty
};

// Border ring around an otherwise empty board, with the given cells set.
inline Board openBoard(std::initializer_list<Put> puts) {
    Board b;
    for (int i = 0; i < kCells; ++i) {
        const int x = columnOf(i), y = rowOf(i);
        b.iBoard[i] = (x == 0 || x == 21 || y == 0 || y == 11) ? kBorder : kEmpty;
    }
    for (Put p : puts) b.iBoard[fnGetIndexCode(p.x, p.y)] = p.value;
    NeedCheckAll(b);
    return b;
}

// The full block of 144 tiles, kind (x + y) mod 30 at (x, y), so that no two neighbours share
// a kind; kinds 30..35 are left for the tiles a test puts in. Then the given cells are set.
inline Board packedBoard(std::initializer_list<Put> puts) {
    Board b = openBoard({});
    for (int y = 2; y <= 9; ++y)
        for (int x = 2; x <= 19; ++x) b.iBoard[fnGetIndexCode(x, y)] = static_cast<std::int16_t>((x + y) % 30);
    for (Put p : puts) b.iBoard[fnGetIndexCode(p.x, p.y)] = p.value;
    NeedCheckAll(b);
    return b;
}

}  // namespace tessaro::testing
