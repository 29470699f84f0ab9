// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed texts of Zenvale's round engine, as the table, standings and hand windows show them.
// The scoring texts (yaku names, score window captions) live beside the score sheet
// (score_sheet.h, yaku_table.h).

namespace zenvale::text {

// Prompt line of the table window.
inline constexpr const char* kPleaseDiscard = "打牌して下さい";
inline constexpr const char* kAskTsumo = "和了しますか？";
inline constexpr const char* kAskRon = "の捨て牌をロンしますか？";  // after the discarder's seat wind
inline constexpr const char* kAskKan = "の捨て牌をカンしますか？";
inline constexpr const char* kAskPon = "の捨て牌をポンしますか？";
inline constexpr const char* kAskChi = "の捨て牌をチーしますか？";
inline constexpr const char* kPickCombination = "組み合わせを選択して下さい";
inline constexpr const char* kPressOk = "ＯＫボタンを押して下さい";

// Big captions of a seat band.
inline constexpr const char* kTsumo = "ツモ";
inline constexpr const char* kRon = "ロン";
inline constexpr const char* kHoujuu = "放銃";
inline constexpr const char* kNoYaku = "役なし";
inline constexpr const char* kFuriten = "振り聴";
inline constexpr const char* kTenpai = "聴牌";
inline constexpr const char* kNoten = "不聴";

// Remarks of the computer players.
inline constexpr const char* kSaysReach = "「リーチ！！」";
inline constexpr const char* kSaysValueTile = "「役牌ね。」";

// Labels.
inline constexpr const char* kDealerMark = "親";
inline constexpr const char* kSeatSuffix = "家";     // "東" + "家"
inline constexpr const char* kEastRound = "東場";
inline constexpr const char* kSouthRound = "南場";
inline constexpr const char* kHandSuffix = "局";     // "1局"
inline constexpr const char* kHonbaSuffix = "本場";  // "1本場"
inline constexpr const char* kSticksPrefix = "x ";   // "x 2"
inline constexpr const char* kRestPrefix = "残";     // "残69牌"
inline constexpr const char* kRestSuffix = "牌";
inline constexpr const char* kRyuKyoku = "流局";

// Standings window.
inline constexpr const char* kPleaseWait = "しばらくお待ち下さい。";
inline constexpr const char* kPressInfoOk = "OKを押して下さい。";
inline constexpr const char* kResults = "成績";
inline constexpr const char* kGameOver = "半荘終了";

// The three computer players, opponents 2..4 of the seat draw.
inline constexpr const char* kOpponents[3] = {"Orvena", "Lusvenna", "Pimmra"};
inline constexpr const char* kDefaultPlayerName = "Player";

}  // namespace zenvale::text
