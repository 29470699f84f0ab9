// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the windows speak. Zenvale's texts are written in Japanese; for English the
// program's own translation (built into the program) and Qt's (OK, Cancel, the file dialogs) are
// installed. Qt's Japanese translation is installed for Japanese.

#include "language_choice.h"

namespace zenvale {

// Installs the translations of the language in the running application, replacing those of an
// earlier call. Returns false when the program's own translation could not be loaded (the
// windows then stay Japanese); a missing Qt translation only leaves Qt's dialogs in English.
bool installTranslations(Language language);

// The language of the last installTranslations (Japanese before any).
Language uiLanguage();

}  // namespace zenvale
