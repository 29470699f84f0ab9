// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace zenvale {

namespace {

// Stays Japanese unless a program translation for another language loads.
Language g_language = Language::Japanese;
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

// Uninstalls before the reset, so the application never keeps a translator that has been deleted.
void remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

bool installTranslations(Language language) {
    remove(g_program);
    remove(g_qt);
    // Reset first, so a failed load below leaves the reported language Japanese.
    g_language = Language::Japanese;
    const QString code = QString::fromLatin1(languageCode(language).data());

    auto qt = std::make_unique<QTranslator>();
    // Qt's translation is tried for every language, Japanese included; if it fails to load, g_qt
    // stays empty and the call goes on.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_qt = std::move(qt);
    }
    // Japanese needs no program translation, as the texts are written in Japanese.
    if (language == Language::Japanese) return true;

    auto program = std::make_unique<QTranslator>();
    // On failure g_program stays empty and the language stays Japanese.
    if (!program->load(QStringLiteral(":/i18n/zenvale_") + code)) return false;
    QCoreApplication::installTranslator(program.get());
    g_program = std::move(program);
    g_language = language;
    return true;
}

Language uiLanguage() {
    return g_language;
}

}  // namespace zenvale
