// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language Tessaro speaks: Japanese or English, chosen once at start.
//
// The desktop's locale decides (Japanese for a Japanese locale and for none at all, C or POSIX;
// English for any other); the player's setting ([System] Language in Tessaro.conf, "ja" or "en")
// overrides it, and `--lang ja|en` on the command line overrides both.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

class QCoreApplication;
class QSettings;

namespace tessaro::language {

enum class Language { japanese, english };

// "ja" or "en" as a Language; nothing for any other text.
std::optional<Language> fromCode(std::string_view code);
const char* code(Language language);

// The language of a locale name as the environment gives it ("ja_JP.UTF-8", "de_DE", "C", "").
Language ofLocale(std::string_view locale);

// The choice: `commandLine`, else `setting`, else the locale. An empty or unknown setting counts
// as none; the command line is checked before (see fromCode).
Language choose(std::string_view locale, std::string_view setting, std::string_view commandLine);

// The locale that names the language of messages: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty.
std::string desktopLocale();

// The kept setting: "ja", "en", or empty to follow the desktop.
QString storedSetting(QSettings& settings);
void storeSetting(QSettings& settings, const QString& code);

// Installs Tessaro's translations for `language` and Qt's own (the buttons of its dialogs) from
// Qt's translations folder. Returns false when Tessaro's own could not be loaded.
bool install(QCoreApplication& app, Language language);

// The language installed last; Japanese until install() is called.
Language current();

}  // namespace tessaro::language
