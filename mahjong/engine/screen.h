// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Zenvale's windows show, as plain data the engine keeps: the labels and controls of the
// table window, the seat bands, the dora, choice and meld pictures, the banner, which windows are
// visible, the standings and the hand window's caption. The engine changes it only through the
// functions of screen_update.h, each of which tells the view which region changed (view.h); a
// window copies that region onto its widgets.
//
// The tiles themselves are not copied here: a window reads the hands (lstHaiPai), the discards
// (lstSuteHai), the riichi sticks (bReach), the players' names (sPlayerName) and the score sheet
// of the last win (score) straight from GameState (state.h).

#include <array>
#include <cstdint>
#include <string>

#include "seat.h"
#include "tile.h"

namespace zenvale {

// The question the engine has put to the human; the table window keeps it in lblRetFunction.
enum class Question : std::uint8_t {
    none,
    discard,    // "打牌": a discard is awaited (not a wait inside the engine)
    tsumo,      // "和了"
    ron,        // "ロン"
    pon,        // "ポン"
    chi,        // "チー"
    kan,        // "カン"
    chiChoice,  // "チ組": pick a chi combination
    kanChoice,  // "カ組": pick a kan candidate
    ok,         // "OK": the table's OK ends the hand
};

// The question kind as the window writes it ("" for none).
constexpr const char* questionText(Question q) {
    switch (q) {
        case Question::none: return "";
        case Question::discard: return "打牌";
        case Question::tsumo: return "和了";
        case Question::ron: return "ロン";
        case Question::pon: return "ポン";
        case Question::chi: return "チー";
        case Question::kan: return "カン";
        case Question::chiChoice: return "チ組";
        case Question::kanChoice: return "カ組";
        case Question::ok: return "OK";
    }
    return "";
}

constexpr bool isCombinationChoice(Question q) { return q == Question::chiChoice || q == Question::kanChoice; }

// How a tile picture shows its tile.
enum class Face : std::uint8_t {
    blank,     // the empty picture
    upright,   // the tile's face, upright
    back,      // the tile back
    sideways,  // the tile's face turned sideways (a claimed tile, a riichi discard)
};

// One tile picture. A sideways picture lies lowered in its row (`lowered`): by 90 twips with
// height 225 in a meld, by 100 twips in the discards.
struct TilePicture {
    TileCode code;  // empty for a blank picture and for a back that hides no known tile
    Face face = Face::blank;
    bool lowered = false;
    bool shown() const { return face != Face::blank; }
    bool operator==(const TilePicture&) const = default;
};

inline TilePicture uprightPicture(TileCode c) { return {c, Face::upright, false}; }
inline TilePicture backPicture() { return {TileCode(), Face::back, false}; }

// The left panel and the bottom bar of the table window.
struct TableLabels {
    std::string lblKyoku;       // hand label, "東場  1局"
    std::string lblHonba;       // "1本場" or empty
    std::string lblReachCount;  // "x 0"
    std::string lblPaiRest;     // "残69牌" or empty
    std::string lblTebanInfo;   // prompt line (and its shadow)
    Question question = Question::none;  // lblRetFunction
    int turnSeat = 1;           // the compass letter shown in yellow
    bool operator==(const TableLabels&) const = default;
};

// The buttons of the bottom bar and the human's tiles.
struct Controls {
    bool reach = false;      // lblReachi "リーチ (&R)"
    bool kan = false;        // lblKan "カン (&Z)"
    bool yesNo = false;      // lblYes "はい (&Y)" and lblNo "いいえ (&N)"
    bool ok = false;         // lblOk "OK"
    bool handTiles = false;  // the human's 14 tile images take clicks (and their key letters)
    bool operator==(const Controls&) const = default;
};

constexpr int kMeldPictures = 16;  // imgNaki(0..15): meld slot k uses 4(k-1) .. 4(k-1)+3
constexpr int kDoraPictures = 7;   // imgDora(1..7)
constexpr int kUraPictures = 4;    // imgUraDora(1..4)

// The band of one seat on the table window.
struct SeatBand {
    std::string lblHouse;        // seat wind, "東家"; its first character is the compass letter
    bool dealer = false;         // the red mark lblOya "親"
    std::string lblScore;        // points as last shown (hand start, riichi payment)
    std::string lblDekaMoji;     // big caption (and its shadow)
    bool dekaMojiShown = false;
    std::string lblComent;       // a computer player's remark
    bool handFaceUp = false;     // the hand is drawn with its faces (seat 1 always)
    int reachDiscard = -1;       // the discard lying sideways (the riichi declaration), -1 none
    std::array<TilePicture, kMeldPictures> naki{};  // imgNaki(0..15), laid out by meldPictures
    bool operator==(const SeatBand&) const = default;
};

// The question area: rows 0..2 of four pictures, imgTiiSelect1..4(row). A chi row uses pictures
// 0..2, a kan row all four; picture 3 of row 0 (imgTiiSelect4(0)) also shows the tile a call
// question is about.
struct Choices {
    std::array<std::array<TilePicture, 4>, 3> rows{};
    const TilePicture& offered() const { return rows[0][3]; }
    bool operator==(const Choices&) const = default;
};

// Which windows are shown. The engine decides; the view follows.
struct WindowFlags {
    bool frmMain = true;    // title window
    bool frmDisp = false;   // table window
    bool frmInfo = false;   // standings window
    bool frmScore = false;  // score window
    bool frmHand = false;   // hand window
    bool operator==(const WindowFlags&) const = default;
};

enum class WindowId { frmMain, frmDisp, frmInfo, frmScore, frmHand };

// One row of the standings window ("得点表"): left column (dealer mark or placing), name,
// points and change of the last hand, all as shown.
struct InfoRow {
    std::string lblOya;
    std::string lblName;
    std::string lblScore;
    std::string lblPlusMinus;
    bool operator==(const InfoRow&) const = default;
};

// The content of the standings window.
struct InfoBoard {
    PerSeat<InfoRow> hidden;  // by seat
    PerSeat<InfoRow> shown;   // row j = 1..4, seats in turn order from the first dealer
    std::string lblBa;        // "東場", "南場", "成績"
    std::string lblKyoku;     // "1局" .. "4局", empty at the end
    std::string lblHonba;     // "1本場" .., "半荘終了" at the end, or empty
    std::string lblMessage;   // "しばらくお待ち下さい。" / "OKを押して下さい。"
    bool bOkShown = false;
    bool operator==(const InfoBoard&) const = default;
};

struct Screen {
    Screen() { seats[1].handFaceUp = true; }

    WindowFlags windows;
    bool busy = false;  // the pointer shows the hourglass
    TableLabels table;
    Controls controls;
    PerSeat<SeatBand> seats{};
    std::array<TilePicture, kDoraPictures + 1> dora{};  // 1..7
    std::array<TilePicture, kUraPictures + 1> ura{};    // 1..4
    Choices choices;
    bool ryuKyokuShown = false;  // the "流局" banner
    InfoBoard info;              // standings window
    std::string handCaption = "手牌";  // hand window caption
};

}  // namespace zenvale
