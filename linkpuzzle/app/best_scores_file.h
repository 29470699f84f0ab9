// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file that keeps the best scores of Tessaro, in the player's data folder. Reading never
// fails: a missing, short or damaged file gives the games that can still be read. Writing goes
// to a temporary file that replaces the old one only once it is complete.

#include <QString>

#include "best_scores.h"

namespace tessaro {

// "best_scores.txt" in the per-user data folder (~/.local/share/Tessaro on Linux).
QString defaultBestScoresPath();

BestScoreTable readBestScores(const QString& path);

// Writes the table; on failure returns false and says why in `error`.
bool writeBestScores(const QString& path, const BestScoreTable& table, QString* error);

}  // namespace tessaro
