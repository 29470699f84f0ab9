// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zenvale's command line, in the usual form: --help, --version and --lang ja|en.

#include "language_choice.h"

class QApplication;

namespace zenvale::records {
class SettingsStore;
}

namespace zenvale::command_line {

// Before the QApplication exists: answers --help or --version on standard output and ends the
// program. Opens no window and needs no display, so both work from any terminal.
void answerHelpAndVersion(int argc, char** argv);

// Once the QApplication has taken out the window system's own options (-platform, -style, ...):
// names the program for the desktop and ends it, with the usual message and exit status 1, on
// any option it does not know or a --lang it cannot speak.
void check(QApplication& app);

// The language of the windows: --lang, else the stored setting, else the desktop's locale.
Language startLanguage(const QApplication& app, const records::SettingsStore& store);

}  // namespace zenvale::command_line
