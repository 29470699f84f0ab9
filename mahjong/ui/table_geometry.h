// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything stands on the table window, in twips (15 to a logical pixel). The seat bands
// run from the top: seat 2, seat 3, seat 4, and the human's seat 1 at the bottom.

#include <array>

namespace zenvale::table {

constexpr int kClientWidth = 10515;
constexpr int kClientHeight = 5835;

// Left panel and the light green lines.
constexpr int kPanelWidth = 2415;
constexpr std::array<int, 3> kBandLines{1260, 2520, 3780};
constexpr int kBandHeight = 1260;

// Tile sizes: full-size faces in the hands and the dora row, small ones everywhere else.
constexpr int kTileWidth = 300;
constexpr int kTileHeight = 450;
constexpr int kSmallWidth = 225;
constexpr int kSmallHeight = 330;
constexpr int kSidewaysHeight = 225;
constexpr int kReachDrop = 100;  // a sideways riichi discard stands this much lower in its row
constexpr int kMeldDrop = 90;    // a sideways meld tile stands this much lower in its row

// Dora row: images 1..7 left to right in the order 5, 4, 3, 2, 1, 7, 6.
constexpr int kDoraTop = 150;
constexpr std::array<int, 8> kDoraLeft{0, 1350, 1050, 750, 450, 150, 1950, 1650};  // by image 1..7
// Ura-dora row under dora 1..4.
constexpr int kUraDoraTop = 690;
constexpr std::array<int, 5> kUraDoraLeft{0, 1380, 1080, 780, 480};  // by image 1..4
constexpr int kUraDoraWidth = 225;
constexpr int kUraDoraHeight = 330;

// Per-seat rows, indexed by seat 1..4.
struct SeatRows {
    int bandTop;
    int discardRow1;
    int discardRow2;
    int handTop;
    int meldRow1;
    int meldRow2;
};
constexpr std::array<SeatRows, 5> kSeat{{
    {0, 0, 0, 0, 0, 0},
    {3780, 3885, 4200, 4680, 3885, 4305},
    {0, 105, 420, 840, 105, 525},
    {1260, 1365, 1680, 2085, 1365, 1785},
    {2520, 2625, 2940, 3360, 2625, 3045},
}};

constexpr int kDiscards = 24;
constexpr int kDiscardsPerRow = 12;
constexpr int discardLeft(int i) { return 3675 + 210 * (i % kDiscardsPerRow); }

constexpr int kHandTiles = 14;
constexpr int handLeft(int i) { return (i - 1) * 300 + 3450; }  // image i = 1..14
constexpr int keyLetterLeft(int i) { return (i - 1) * 300 + 3510; }
constexpr int kKeyLetterTop = 5150;

constexpr int kMeldImages = 16;
// Picture p = 0..15: slot p / 4 + 1, position p % 4; slots 1 and 3 from 6615, 2 and 4 from 7560.
constexpr int meldLeft(int p) { return ((p / 4) % 2 == 0 ? 6615 : 7560) + 210 * (p % 4); }

// Seat column of a band, relative to the band's top.
constexpr int kOyaLeft = 2535;
constexpr int kHouseLeft = 2850;
constexpr int kSeatColumnLeft = 2580;

// Comment box of seats 2..4.
constexpr int kComentLeft = 8610;
constexpr int kComentSize = 1170;

// Bottom bar.
constexpr int kBarTop = 5415;
constexpr int kBarHeight = 330;

// Question area: three groups of four small pictures side by side.
constexpr int kChoiceTop = 4860;
constexpr int choiceLeft(int group, int column) { return 7755 + group * 945 + (column - 1) * 210; }
constexpr int kChoiceGroupWidth = 3 * 210 + kSmallWidth;
constexpr int kChoiceKeyTop = kChoiceTop + kSmallHeight;  // the key digit under each group

}  // namespace zenvale::table
