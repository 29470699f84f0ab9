// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings store: application "Zenvale", section "System". It keeps the player's
// name ("PlayerName"), the display scale ("Scale", a percentage), the language of the
// windows ("Language": "ja", "en", or none to follow the desktop) and the opponents' strength
// ("Strength": "standard" or "strong"). On Linux the store is
// ~/.config/Zenvale/Zenvale.conf; tests give a file of their own.

#include <QString>
#include <array>
#include <memory>

class QSettings;

namespace zenvale::records {

// The display scales the settings menu offers, in percent.
inline constexpr std::array<int, 5> kScalePercents = {100, 150, 200, 250, 300};

class SettingsStore {
public:
    SettingsStore();                                // the user's own store
    explicit SettingsStore(const QString& iniFile);  // a store in that file
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored name, or the empty text when there is none.
    QString playerName() const;
    void setPlayerName(const QString& name);

    // The stored scale when it is one of kScalePercents, else 0 (none chosen yet).
    int scalePercent() const;
    void setScalePercent(int percent);

    // The stored language code, or the empty text when the desktop decides; setting the empty
    // text removes the choice.
    QString language() const;
    void setLanguage(const QString& code);

    // The computer players chosen as the stronger ones; anything but "strong" stored reads as
    // the standard players.
    bool strongOpponents() const;
    void setStrongOpponents(bool strong);

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace zenvale::records
