// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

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
}

}  // namespace zenvale::command_line
