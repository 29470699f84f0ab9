// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_number.h"

#include <cmath>
#include <cstddef>

namespace tessaro {

namespace {

constexpr std::size_t kMaxCharacters = 5;

// Characters, not bytes: a UTF-8 continuation byte does not start a character.
std::size_t characterCount(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int parseGameNumber(const std::string& answer) {
    if (characterCount(answer) > kMaxCharacters) return 0;
    std::size_t i = 0;
    while (i < answer.size() && (answer[i] == ' ' || answer[i] == '\t')) ++i;
    double sign = 1.0;
    if (i < answer.size() && (answer[i] == '+' || answer[i] == '-')) {
        if (answer[i] == '-') sign = -1.0;
        ++i;
    }
    double value = 0.0;
    for (; i < answer.size() && isDigit(answer[i]); ++i) value = value * 10.0 + (answer[i] - '0');
    if (i < answer.size() && answer[i] == '.') {
        double scale = 0.1;
        for (++i; i < answer.size() && isDigit(answer[i]); ++i, scale /= 10.0) value += (answer[i] - '0') * scale;
    }
    // Halves to even: nearbyint rounds in the default to-nearest-even mode.
    return static_cast<int>(std::nearbyint(sign * value));
}

}  // namespace tessaro
