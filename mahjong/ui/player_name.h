// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's name: read from the settings store at start, asked for by the greeting when
// there is none, changed from the settings menu.

#include <QString>
#include <functional>

#include "settings_store.h"
#include "state.h"

namespace zenvale {

// Asks for one line of text: prompt, title, default answer. The empty text means cancelled.
using AskText = std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)>;

// The titles and prompts of the two name questions, in the language of the windows.
QString greetingTitle();
QString nameChangeTitle();
QString nameChangePrompt();
inline const QString kDefaultName = QStringLiteral("Player");

// The greeting's prompt, its lines separated by carriage returns.
QString greetingPrompt();

// Program start: sPlayerName(1) := the stored name ("Player" counts as none); when there is
// none, the greeting asks for it. An answer is stored, no longer than a name may be (a longer
// one keeps its first 10 half-width units, name_width.h); a cancel leaves the name empty for
// this run and stores nothing.
void fnPlayerNameGet(GameState& st, records::SettingsStore& store, const AskText& ask);

// The settings menu's "プレイヤー名 変更": a non-empty answer becomes the name and is stored
// (cut to the name's length as above); an empty answer or a cancel changes nothing.
void changePlayerName(GameState& st, records::SettingsStore& store, const AskText& ask);

}  // namespace zenvale
