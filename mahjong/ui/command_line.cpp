// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "settings_store.h"

namespace zenvale::command_line {

namespace {

// The desktop entry and icon name the program is installed under.
constexpr auto kDesktopFileName = "org.zenvale.Zenvale";

void nameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Zenvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZENVALE_VERSION));
}

void describe(QCommandLineParser& parser) {
    // Qt's own options are single-dash words (-style, -reverse): never read them as -s -t -y ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Zenvale: four-player Japanese riichi mahjong, you against three computer players."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("lang"),
        QStringLiteral(
            "Language of the windows: ja (Japanese) or en (English). Wins over the language chosen in the "
            "settings menu, which wins over the desktop's language."),
        QStringLiteral("language")));
}

QString languageOption(const QCommandLineParser& parser) {
    return parser.value(QStringLiteral("lang"));
}

}  // namespace

void answerHelpAndVersion(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    // Options of the window system are unknown here; check() reports what is really unknown.
    parser.parse(arguments);
    // --help-all lists the window system's options too, so it waits for the QApplication.
    const bool help = parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("help-all"));
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!help && !version) return;

    QCoreApplication app(argc, argv);  // the parser's texts name the program through it
    nameProgram();
    if (version) parser.showVersion();
    parser.showHelp();
}

void check(QApplication& app) {
    nameProgram();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    const QString lang = languageOption(parser);
    if (parser.isSet(QStringLiteral("lang")) && lang != QLatin1String("ja") && lang != QLatin1String("en")) {
        std::fprintf(stderr, "%s: --lang takes ja or en, not '%s'.\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(lang));
        std::exit(1);
    }
}

Language startLanguage(const QApplication& app, const records::SettingsStore& store) {
    QCommandLineParser parser;
    describe(parser);
    parser.parse(app.arguments());
    return chooseLanguage(messagesLocale(), store.language().toStdString(),
                          languageOption(parser).toStdString());
}

}  // namespace zenvale::command_line
