// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_choice.h"

#include <cstdlib>
#include <optional>

namespace zenvale {

namespace {

std::optional<Language> fromCode(std::string_view code) {
    // Only exact codes count; anything else lets the next source decide.
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

// A locale name reads language[_territory][.codeset][@modifier]; C and POSIX name no language.
Language fromLocale(std::string_view name) {
    // The language is the part before the first "_", "." or "@": "ja_JP.UTF-8" gives "ja", "en_US"
    // gives English, and an empty name gives Japanese.
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX" || language == "ja")
        return Language::Japanese;
    return Language::English;
}

}  // namespace

Language chooseLanguage(std::string_view localeName, std::string_view setting, std::string_view commandLine) {
    // The command line wins over the stored setting, and the setting wins over the locale.
    if (const auto chosen = fromCode(commandLine)) return *chosen;
    if (const auto stored = fromCode(setting)) return *stored;
    return fromLocale(localeName);
}

std::string_view messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to the empty text counts as unset. The view points into the environment's
        // own storage.
        if (value && *value) return value;
    }
    return {};
}

std::string_view languageCode(Language language) {
    // Every language but English gives "ja".
    return language == Language::English ? "en" : "ja";
}

}  // namespace zenvale
