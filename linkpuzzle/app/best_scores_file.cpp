// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_scores_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tessaro {

namespace {
// Ten lines of at most about 40 characters; anything much longer is not ours, and only its
// beginning is looked at.
constexpr qint64 kMostBytesRead = 64 * 1024;
}  // namespace

QString defaultBestScoresPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("best_scores.txt"));
}

// An unopenable or missing file gives an empty table; at most 64 KiB is read, and the parsing is
// left to fromText.
BestScoreTable readBestScores(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(kMostBytesRead);
    return BestScoreTable::fromText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool writeBestScores(const QString& path, const BestScoreTable& table, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath succeeds when the folder already exists too.
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("%1: cannot create the folder").arg(folder);
        return false;
    }
    // QSaveFile writes to a temporary file, and only commit() puts it in place of `path`.
    QSaveFile file(path);
    const std::string text = table.toText();
    // The && chain stops at the first failure, so a short write never reaches commit() and the old
    // file stays as it was.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
                         file.commit();
    // `error` may be null; the reason comes from the QSaveFile's own error text.
    if (!written && error) *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return written;
}

}  // namespace tessaro
