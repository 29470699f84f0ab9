// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language window ("言語 / Language" in the game menu): Japanese, English, or the desktop's
// language, kept in the settings for the next start.

#include <QDialog>

class QRadioButton;

namespace tessaro {

class frmLanguage final : public QDialog {
    Q_OBJECT
public:
    // `kept` is the setting as it stands: "ja", "en", or empty to follow the desktop.
    explicit frmLanguage(const QString& kept, QWidget* parent = nullptr);

    // The choice as a setting: "ja", "en", or empty.
    QString chosen() const;

private:
    QRadioButton* optDesktop_ = nullptr;
    QRadioButton* optJapanese_ = nullptr;
    QRadioButton* optEnglish_ = nullptr;
};

}  // namespace tessaro
