// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures are taken in Japanese into the output folder, then once more in English into its
// subfolder en/: the program runs itself again with ZENVALE_SHOTS_LANG=en.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include "translations.h"

namespace zenvale::shots {

inline bool inEnglish() { return qEnvironmentVariable("ZENVALE_SHOTS_LANG") == QLatin1String("en"); }

// Installs the language of this run's pictures; false when the English translation is missing.
inline bool useLanguage() { return !inEnglish() || installTranslations(Language::English); }

// The same pictures in English, into <folder>/en.
inline bool shootInEnglish(const QString& folder) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZENVALE_SHOTS_LANG"), QStringLiteral("en"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("ZENVALE_SHOTS_SUFFIX"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {folder + QStringLiteral("/en")});
    return child.waitForFinished(240000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// A name as a player of that language would type it.
inline std::string playerName() { return inEnglish() ? "Taro Yamada" : "山田太郎"; }

}  // namespace zenvale::shots
