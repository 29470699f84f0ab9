// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings menu: "プレイヤー名 変更" asks for a new name, "表示倍率" chooses the display
// scale for the next start, "言語 / Language" the language of the windows for the next start,
// "相手の強さ" the computer players of the next half-game (標準, the game's own, or 強い, the
// stronger ones); "戻る", the hidden "CANSEL", Enter or Escape return to the window that opened
// the menu.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "player_name.h"

class QInputDialog;
class QPushButton;

namespace zenvale {

class LabelButton;

class frmSetup : public QWidget {
    Q_OBJECT
public:
    frmSetup(GameState& st, records::SettingsStore& store, QWidget* parent = nullptr);

    // Opening from the title window: remember it, show the menu centred, hide the opener.
    void openFrom(QWidget* opener);
    // Shows the window that opened the menu and hides the menu.
    void closeMenu();

    // The name question; replaced in tests so no modal dialog blocks them.
    AskText askText;
    // The scale question: given the question text and the scale shown as chosen, returns the
    // chosen percent, or 0 when cancelled. Replaced in tests.
    std::function<int(const QString& question, int current)> askScale;
    // The language question: given the stored code ("ja", "en", or empty for the desktop's
    // language), returns the chosen code, or nothing when cancelled. Replaced in tests.
    std::function<std::optional<QString>(const QString& current)> askLanguage;
    // The strength question: given the strength shown as chosen (true: 強い), returns 1 for 標準,
    // 2 for 強い, or 0 when cancelled. Replaced in tests.
    std::function<int(bool strong)> askStrength;

    QPushButton* cmdPlayerNameSet() const { return cmdPlayerNameSet_; }
    QPushButton* cmdScale() const { return cmdScale_; }
    QPushButton* cmdLanguage() const { return cmdLanguage_; }
    QPushButton* cmdStrength() const { return cmdStrength_; }
    QPushButton* cmdCansel() const { return cmdCansel_; }
    LabelButton* cmdOk() const { return cmdOk_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdPlayerNameSet_Click();
    void cmdScale_Click();
    void cmdLanguage_Click();
    void cmdStrength_Click();

    GameState& st_;
    records::SettingsStore& store_;
    QPushButton* cmdPlayerNameSet_;
    QPushButton* cmdScale_;
    QPushButton* cmdLanguage_;
    QPushButton* cmdStrength_;
    QPushButton* cmdCansel_;
    LabelButton* cmdOk_;
    QWidget* opener_ = nullptr;
};

// The modal scale question of the settings menu (a list of 100 % .. 300 %; the scales at which
// the table and hand windows would not fit the screen measured at start are marked).
int askScalePercent(QWidget* parent, const QString& question, int current);
// Its dialog, built but not shown (for pictures of it), with the marks for a screen whose free
// area is `available` (none for an empty size).
std::unique_ptr<QInputDialog> makeScaleDialog(QWidget* parent, const QString& question, int current,
                                              QSize available = {});
// The modal strength question (標準 or 強い): 1, 2, or 0 when cancelled; and its dialog.
int askStrengthChoice(QWidget* parent, bool strong);
std::unique_ptr<QInputDialog> makeStrengthDialog(QWidget* parent, bool strong);

// The modal language question of the settings menu: 日本語, English, or the desktop's language.
std::optional<QString> askLanguageCode(QWidget* parent, const QString& current);
// Its dialog, built but not shown (for pictures of it).
std::unique_ptr<QInputDialog> makeLanguageDialog(QWidget* parent, const QString& current);

}  // namespace zenvale
