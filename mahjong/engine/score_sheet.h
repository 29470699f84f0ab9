// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score sheet: the score window's record of one win. The declared win fills its inputs, the
// two scoring passes fill the rest, and the score window shows it. Each field carries the name
// of the control that holds or shows it. Fixed captions are held as views of literal texts and
// numbers as integers (-1 where the control shows nothing), so a scoring run never allocates;
// the member functions give the texts the window shows.
//
// Invariants after the split of a standard hand: lstAtama holds two equal codes; every
// lstKumi[k] (k = 1..4) holds three equal codes, four equal codes, or three codes of one suit
// with numbers n, n+1, n+2 in this order; concealed sets come first in ascending order of their
// first tile, then the melds in meld order.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "lists.h"
#include "tile.h"

namespace zenvale {

// Captions written into the sheet.
namespace sheet {
inline constexpr std::string_view kReach = "立直";
inline constexpr std::string_view kKoutu = "刻子";   // triplet or kan
inline constexpr std::string_view kSyuntu = "順子";  // sequence
inline constexpr std::string_view kAn = "暗";        // concealed
inline constexpr std::string_view kMin = "明";       // open
inline constexpr std::string_view kNakiNo = "否";    // not called
inline constexpr std::string_view kNaki = "鳴き";    // a called meld
inline constexpr std::string_view kMenzen = "門前";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kNg = "NG";
inline constexpr std::string_view kYakuman = "役満";
inline constexpr std::string_view kTumo = "ツモ";
}  // namespace sheet

// One cell of the yaku grid: the window name and the han (0 shows "役満").
struct YakuCell {
    std::string_view name;
    int han = 0;
};

// One entry of the hidden yaku trace lstYaku. `value` is the han, or kTraceNg when the yaku did
// not hold, or kTraceYakuman for a yakuman; `style` says how the text is joined.
struct YakuTrace {
    enum Style : std::uint8_t { Spaced, Joined };  // "立直 1" or "翻牌2"
    static constexpr int kTraceNg = -1;
    static constexpr int kTraceYakuman = -2;
    std::string_view name;
    int value = 0;
    Style style = Spaced;
    std::string text() const;
};

// One entry of the hidden calculation trace lstScore: a caption followed by a number, or a
// caption alone (the limit name).
struct ScoreTrace {
    std::string_view caption;
    std::int32_t value = 0;
    bool hasValue = true;
    std::string text() const;
};

struct ScoreSheet {
    static constexpr int kGridCells = 12;  // cells shown by the window
    static constexpr int kCellCapacity = 24;
    static constexpr int kTraceCapacity = 48;
    static constexpr int kScoreTraceCapacity = 16;

    // ---- Inputs, filled by the declared win ----
    HandList lstHaiPai;                   // concealed tiles (with a ron's tile), sorted
    std::array<MeldList, 5> lstNaki{};    // melds 1..4 as stored
    std::array<TextList, 5> lstNakiType{};  // their type texts 1..4
    TileCode lblAgariHai;                 // the winning tile
    std::string lblReach;                 // "立直" or empty
    std::string lblBa;                    // "東場" / "南場"
    std::string lblHouse;                 // winner's seat wind, "東家" ...
    std::string lblFurikomi;              // "ツモ" or "ロン(西家)"
    TileList<10> lstDoraBase;             // indicators (ura-dora interleaved after a riichi)

    // ---- Work fields ----
    TileList<18> lstHaiPaiTemp;  // split scratch, then all tiles of the hand
    TileList<4> lstAtama;        // the pair
    std::array<TileList<4>, 5> lstKumi{};  // sets 1..4
    std::array<std::string_view, 5> lblType{};   // "刻子" / "順子" / empty
    std::array<std::string_view, 5> lblAnMin{};  // "暗" / "明"
    std::array<std::string_view, 5> lblNaki{};   // "否" / "鳴き"
    std::array<int, 5> lblKumi{-1, -1, -1, -1, -1};  // set fu, -1 = empty text
    int lblAtama = -1;                     // pair fu
    int lblAgariType = -1;                 // wait fu
    std::string_view lblPinfu;             // "OK" / "NG"
    std::string_view lblMenzen;            // "門前" / "鳴き"
    TileCode sBaKaze;
    TileCode sJiKaze;
    bool bMenzen = false;
    bool bTiiToi = false;
    bool bKokusi = false;
    bool bPinfu = false;
    TileList<10> lstDoraMake;  // one dora per indicator

    // ---- Results ----
    std::array<YakuTrace, kTraceCapacity> lstYaku{};
    int iYakuTraceCount = 0;
    std::array<YakuCell, kCellCapacity> yakuCells{};
    int iYakuDispCount = 0;  // the grid's cell counter
    int lblHansuu = 0;       // han total, dora included
    int iYakumanCount = 0;   // lblYakuMan = "役満" + this
    int iDoraCount = 0;

    // Fu formula and rounded fu.
    std::array<ScoreTrace, kScoreTraceCapacity> lstScore{};
    int iScoreTraceCount = 0;
    int lblKumiTotal = -1;             // also lblKumiTotalSum
    std::string_view lblOtherName;     // "加符" / "ツモ点" / "計" / empty
    int lblOther = -1;
    std::string_view lblLastName;      // "計" / empty
    int lblLast = -1;
    std::array<std::string_view, 4> lblPlus2{"+", "+", "+", "="};  // signs of the fu formula
    int iTotalKiriage = -1;            // rounded fu; -1 while lblKihonKiriage is empty
    bool bKihonFixed = false;          // "基本点 = 50点" (seven pairs)

    // Payments.
    std::string_view lblManganName;  // limit name or empty
    std::int32_t lblOyaBarai = 0;
    std::int32_t lblKoBarai = 0;
    std::int32_t lblHitoriBarai = 0;
    std::int32_t iLastAgariScore = -1;  // -1 while lblLastAgariScore is empty

    // What the window shows.
    enum class PaiDisplay : std::uint8_t { Blank, Sets, Row };
    PaiDisplay paiDisplay = PaiDisplay::Blank;  // imgAtama/imgKumi, or the row imgKumi2
    bool bFuRowShown = true;    // group fu row and fu formula
    bool bKihonShown = true;    // lblKihonKiriage, lblHansuu, lblHanTemp
    bool bDekaYakuman = false;  // the big "役満" caption and its shadow

    // ---- Texts ----
    std::string lblYaku(int n) const;     // name of grid cell n (0..), empty when unused
    std::string lblYakuHan(int n) const;  // han of grid cell n: number or "役満", empty when unused
    std::string lblYakuMan() const;       // "役満" + count
    std::string lblKihonKiriage() const;
    std::string lblLastAgariScore() const;
    std::string lblKumiText(int k) const;  // lblKumi(k) as shown
    std::string lblAtamaText() const;
    std::string lblAgariTypeText() const;
    std::string lblOtherText() const;
    std::string lblLastText() const;
    std::string lblKumiTotalText() const;
    std::string lstYakuText(int i) const;
    std::string lstScoreText(int i) const;
    int lstYakuCount() const { return iYakuTraceCount; }
    int lstScoreCount() const { return iScoreTraceCount; }

    // ---- Recording ----
    // Writes the next grid cell (han 0 shows "役満").
    void fnYakuDisp(std::string_view sYakuName, int iHansuu);
    void trace(std::string_view name, int value, YakuTrace::Style style = YakuTrace::Spaced);
    void scoreTrace(std::string_view caption, std::int32_t value);
    void scoreTraceCaption(std::string_view caption);
};

// First step of every scoring run: grid, formula texts, limit name and pictures emptied, the
// yakuman caption hidden and the fu display shown.
void fnScoreDispIni(ScoreSheet& s);
// Shows (true) or hides the whole fu display.
void fnScoreLabelIni(ScoreSheet& s, bool b1);
// Pictures of a standard hand: pair and sets.
void fnDispScorePai(ScoreSheet& s);
// Pictures of seven pairs or thirteen orphans: the 14 tiles in one row; the group fu row and
// the formula are hidden.
void fnDispScorePaiTiiToi(ScoreSheet& s);

}  // namespace zenvale
