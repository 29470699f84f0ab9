// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which language Zenvale speaks. The desktop's locale decides at start (Japanese for a Japanese
// locale and for none at all, such as C or POSIX; English for any other); the stored setting
// overrides the locale, and --lang on the command line overrides both.

#include <string_view>

namespace zenvale {

enum class Language { Japanese, English };

// The stored setting System/Language ("ja", "en", or empty to follow the desktop) and the
// --lang option ("ja", "en", or empty when not given). Unknown values count as not given.
Language chooseLanguage(std::string_view localeName, std::string_view setting, std::string_view commandLine);

// The locale of the messages as the C library reads it: LC_ALL, else LC_MESSAGES, else LANG;
// empty when none is set.
std::string_view messagesLocale();

// "ja" / "en": the code stored in the settings and taken by --lang.
std::string_view languageCode(Language language);

}  // namespace zenvale
