// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_store.h"

#include <QSettings>
#include <algorithm>

namespace zenvale::records {

namespace {
// Keeps four values of section System in one QSettings object: each setter writes its key and
// calls sync at once, and each getter falls back instead of failing, to empty text for name and
// language, to 0 for a scale outside kScalePercents and to the standard opponents for anything but
// "strong".
const QString kPlayerNameKey = QStringLiteral("System/PlayerName");
const QString kScaleKey = QStringLiteral("System/Scale");
const QString kLanguageKey = QStringLiteral("System/Language");
const QString kStrengthKey = QStringLiteral("System/Strength");
}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zenvale"),
                                            QStringLiteral("Zenvale"))) {}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

// Defined here, where QSettings is a complete type, so the unique_ptr can delete it.
SettingsStore::~SettingsStore() = default;

QString SettingsStore::playerName() const { return settings_->value(kPlayerNameKey).toString(); }

void SettingsStore::setPlayerName(const QString& name) {
    settings_->setValue(kPlayerNameKey, name);
    settings_->sync();
}

int SettingsStore::scalePercent() const {
    bool ok = false;
    const int percent = settings_->value(kScaleKey).toInt(&ok);
    // A missing key or a non-number fails toInt; a number off the list, such as 175, also reads as
    // 0.
    if (!ok) return 0;
    return std::find(kScalePercents.begin(), kScalePercents.end(), percent) != kScalePercents.end() ? percent : 0;
}

// Stores any value unchecked; scalePercent filters it when reading.
void SettingsStore::setScalePercent(int percent) {
    settings_->setValue(kScaleKey, percent);
    settings_->sync();
}

QString SettingsStore::language() const {
    return settings_->value(kLanguageKey).toString();
}

void SettingsStore::setLanguage(const QString& code) {
    // Removing the key rather than storing empty text leaves language() empty either way.
    if (code.isEmpty())
        settings_->remove(kLanguageKey);
    else
        settings_->setValue(kLanguageKey, code);
    settings_->sync();
}

bool SettingsStore::strongOpponents() const { return settings_->value(kStrengthKey).toString() == QLatin1String("strong"); }

void SettingsStore::setStrongOpponents(bool strong) {
    settings_->setValue(kStrengthKey, strong ? QStringLiteral("strong") : QStringLiteral("standard"));
    settings_->sync();
}

}  // namespace zenvale::records
