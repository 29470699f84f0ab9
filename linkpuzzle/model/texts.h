// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed texts of Tessaro's window, in Japanese. A text with "%1" takes a number there.
//
// The model shows them through a Translate function, which the program points at its
// translations; lupdate finds them by their QT_TRANSLATE_NOOP marks. Without Qt the mark is the
// bare text (the same definition as Qt's own, so either may come first).

#include <array>
#include <functional>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tessaro {

// A text in the player's language for one of the texts below.
using Translate = std::function<std::string(const char* source)>;

// The texts as they stand.
inline std::string untranslated(const char* source) { return source; }

namespace text {

inline constexpr const char* kProgram = "Tessaro";
inline constexpr const char* kVersionSuffix = " ver.1.50";
inline constexpr const char* kStart = QT_TRANSLATE_NOOP("tessaro::text", "開始");
inline constexpr const char* kResign = QT_TRANSLATE_NOOP("tessaro::text", "投了");
inline constexpr const char* kHintCount = QT_TRANSLATE_NOOP("tessaro::text", "投了 %1");
inline constexpr const char* kWhichOne = QT_TRANSLATE_NOOP("tessaro::text", "どれを取る？");
inline constexpr const char* kCannotTake = QT_TRANSLATE_NOOP("tessaro::text", "取れません!");
inline constexpr const char* kWon = QT_TRANSLATE_NOOP("tessaro::text", "祝！和了");
inline constexpr const char* kStuck = QT_TRANSLATE_NOOP("tessaro::text", "手詰まり");
inline constexpr const char* kGameOver = QT_TRANSLATE_NOOP("tessaro::text", "GAME OVER");
inline constexpr const char* kRestPai = QT_TRANSLATE_NOOP("tessaro::text", "残り牌：%1");
inline constexpr const char* kScore = QT_TRANSLATE_NOOP("tessaro::text", "得点:%1");
inline constexpr const char* kLongest = QT_TRANSLATE_NOOP("tessaro::text", " 最大%1連鎖");
inline constexpr const char* kChain = QT_TRANSLATE_NOOP("tessaro::text", "%1連鎖");
inline constexpr const char* kChooseTitle = QT_TRANSLATE_NOOP("tessaro::text", "ｹﾞｰﾑ番号の指定");
inline constexpr const char* kChoosePrompt =
    QT_TRANSLATE_NOOP("tessaro::text", "ｹﾞｰﾑ番号を選んでください。\r   (1から 32000まで)");

// The four-character phrases behind the tiles, phrase r at index r - 1.
inline constexpr std::array<const char*, 10> kPhrases = {
    QT_TRANSLATE_NOOP("tessaro::text", "多　岐　亡　羊"), QT_TRANSLATE_NOOP("tessaro::text", "堪　忍　五　両"),
    QT_TRANSLATE_NOOP("tessaro::text", "餅　腹　七　日"), QT_TRANSLATE_NOOP("tessaro::text", "鏡　花　水　月"),
    QT_TRANSLATE_NOOP("tessaro::text", "韻　鏡　十　年"), QT_TRANSLATE_NOOP("tessaro::text", "羽　化　登　仙"),
    QT_TRANSLATE_NOOP("tessaro::text", "雲　泥　万　里"), QT_TRANSLATE_NOOP("tessaro::text", "王　道　楽　土"),
    QT_TRANSLATE_NOOP("tessaro::text", "傍　目　八　目"), QT_TRANSLATE_NOOP("tessaro::text", "海　千　山　千"),
};

// `pattern` with its "%1" replaced by `number`.
inline std::string withNumber(const std::string& pattern, long number) {
    std::string s = pattern;
    if (const auto at = s.find("%1"); at != std::string::npos) s.replace(at, 2, std::to_string(number));
    return s;
}

}  // namespace text
}  // namespace tessaro
