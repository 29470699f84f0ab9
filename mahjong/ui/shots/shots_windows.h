// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screenshots of the windows around the table: standings, score window, version window and the
// hand window. `save` writes one window under a name (the caller adds the scale suffix).

#include <QString>
#include <functional>

class QWidget;

bool shootWindowsAroundTheTable(const std::function<bool(QWidget*, const QString&)>& save);
