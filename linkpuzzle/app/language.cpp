// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <cstdlib>

namespace tessaro::language {

namespace {

// In QSettings, the slash makes this the Language key in the System group.
const QString kSettingKey = QStringLiteral("System/Language");
Language g_current = Language::japanese;
// Qt's translations and Tessaro's, parented to the application; a later install replaces them.
QTranslator* g_qt = nullptr;
// Both pointers stay null until install() creates translators; drop() is then a no-op for them.
QTranslator* g_own = nullptr;

void drop(QTranslator*& translator) {
    // Removing the translator from the application before deleting it keeps the application from
    // holding a dangling pointer, and nulling it makes a second call do nothing.
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

}  // namespace

std::optional<Language> fromCode(std::string_view code) {
    // Only these exact, case-sensitive codes count: "JA" or "en_US" give nothing.
    if (code == "ja") return Language::japanese;
    if (code == "en") return Language::english;
    return std::nullopt;
}

const char* code(Language language) {
    return language == Language::english ? "en" : "ja";
}

Language ofLocale(std::string_view locale) {
    // The name is cut at the first '_', '.' or '@': "ja_JP.UTF-8" gives "ja", "de_DE" gives "de",
    // and "C.UTF-8" gives "C"; without any of them the whole text is kept.
    const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
    if (name.empty() || name == "C" || name == "POSIX" || name == "ja") return Language::japanese;
    return Language::english;
}

Language choose(std::string_view locale, std::string_view setting, std::string_view commandLine) {
    if (const auto chosen = fromCode(commandLine)) return *chosen;
    if (const auto kept = fromCode(setting)) return *kept;
    return ofLocale(locale);
}

std::string desktopLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is skipped, so LC_ALL="" falls through to LC_MESSAGES.
        if (value && *value) return value;
    }
    return {};
}

QString storedSetting(QSettings& settings) {
    const QString value = settings.value(kSettingKey).toString();
    // Any stored value other than "ja" or "en" reads as empty, so the locale decides.
    return fromCode(value.toStdString()) ? value : QString();
}

void storeSetting(QSettings& settings, const QString& code) {
    // An empty or unknown code removes the key rather than storing it, and sync() writes the file
    // at once.
    if (fromCode(code.toStdString())) settings.setValue(kSettingKey, code);
    else settings.remove(kSettingKey);
    settings.sync();
}

bool install(QCoreApplication& app, Language language) {
    // The old translators go first, so repeated calls replace them instead of stacking, and the
    // current language changes even when loading later fails.
    drop(g_qt);
    drop(g_own);
    g_current = language;
    const QString lang = QString::fromLatin1(code(language));
    g_qt = new QTranslator(&app);
    if (g_qt->load(QStringLiteral("qtbase_") + lang, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(g_qt);
    if (language == Language::japanese) return true;  // the texts are written in Japanese
    g_own = new QTranslator(&app);
    // On failure, g_own is not installed, and the texts stay in their Japanese source form.
    if (!g_own->load(QStringLiteral(":/i18n/tessaro_") + lang + QStringLiteral(".qm"))) return false;
    QCoreApplication::installTranslator(g_own);
    return true;
}

Language current() {
    return g_current;
}

}  // namespace tessaro::language
