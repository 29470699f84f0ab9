// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of the record window 牌譜 on seeded half-games kept by the recorder: the list, the
// middle of a hand (every hand open, melds from each side, a riichi), a win with its score sheet
// and a draw. `save` writes one window under a name (the caller adds the scale suffix).

#include <QString>
#include <functional>

class QWidget;

bool shootRecordWindow(const std::function<bool(QWidget*, const QString&)>& save);
