// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window of Tessaro shows, kept by the game as plain data: the texts of the labels and
// buttons, which controls are enabled or visible, the pictures of the cells, the frames and the
// link lines. The window copies it onto its widgets after every call into the game.

#include <array>
#include <cstdint>
#include <string>

#include "board.h"

namespace tessaro {

// Geometry in twips (15 twips = 1 logical pixel).
constexpr int kTimeBarWidth = 6945;
constexpr int kFullTime = 600;  // seconds on the clock at the start of a game

// What a cell picture shows: a face 0..35, the tile back, or nothing.
constexpr std::int16_t kPictureBack = 100;
constexpr std::int16_t kPictureBlank = -1;

// One of the three red lines, from the centre of one cell to the centre of another.
struct LinkLine {
    bool visible = false;
    CellPoint from, to;
    friend bool operator==(const LinkLine&, const LinkLine&) = default;
};

// The hover frame or the selection frame, placed on a cell picture.
struct Frame {
    bool visible = false;
    int cell = 0;
    friend bool operator==(const Frame&, const Frame&) = default;
};

struct Screen {
    std::string caption;
    std::string back;        // lblBack, the phrase behind the tiles
    std::string time;        // lblTime
    std::string message;     // lblOK
    std::string restPai;     // lblRestPai
    std::string score;       // lblScore
    std::string rensa;       // lblRensa
    std::string countDown;   // lblCountDown
    bool countDownVisible = false;
    bool overVisible = false;  // lblOver: the board takes no clicks and no mouse moves
    std::string pickCaption;   // cmdPick
    bool pickEnabled = true;
    bool mixEnabled = false;   // cmdMix
    bool startEnabled = true;  // "ｽﾀｰﾄ(&N)"
    bool chooseEnabled = true; // "選択(&S)..."
    bool replayEnabled = false;  // "やり直し"
    double blueBarWidth = kTimeBarWidth;  // twips; the red bar is kTimeBarWidth wide
    bool clockRunning = false;            // timGame
    Frame hover;      // shpCursor1
    Frame selection;  // shpCursor2
    std::array<LinkLine, 3> lines;
    std::array<std::int16_t, kCells> picture{};
};

}  // namespace tessaro
