// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed texts of Tessaro's window.

#include <array>

namespace tessaro::text {

inline constexpr const char* kProgram = "Tessaro";
inline constexpr const char* kVersionSuffix = " ver.1.50";
inline constexpr const char* kStart = "開始";
inline constexpr const char* kResign = "投了";
inline constexpr const char* kMix = "掻混";
inline constexpr const char* kWhichOne = "どれを取る？";
inline constexpr const char* kCannotTake = "取れません!";
inline constexpr const char* kWon = "祝！和了";
inline constexpr const char* kStuck = "手詰まり";
inline constexpr const char* kGameOver = "GAME OVER";
inline constexpr const char* kRestPai = "残り牌：";
inline constexpr const char* kScore = "得点:";
inline constexpr const char* kLongest = " 最大";
inline constexpr const char* kChain = "連鎖";
inline constexpr const char* kChooseTitle = "ｹﾞｰﾑ番号の指定";
inline constexpr const char* kChoosePrompt = "ｹﾞｰﾑ番号を選んでください。\r   (1から 32000まで)";

// The four-character phrases behind the tiles, phrase r at index r - 1.
inline constexpr std::array<const char*, 10> kPhrases = {
    "多　岐　亡　羊", "堪　忍　五　両", "餅　腹　七　日", "鏡　花　水　月", "韻　鏡　十　年",
    "羽　化　登　仙", "雲　泥　万　里", "王　道　楽　土", "傍　目　八　目", "海　千　山　千",
};

}  // namespace tessaro::text
