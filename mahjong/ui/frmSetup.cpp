// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSetup.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPushButton>

#include "display_scale.h"
#include "label_button.h"
#include "look.h"
#include "qt_platform.h"

namespace zenvale {

namespace {
// Integer division drops the rest: 3525 twips give 235 pixels, 3135 give 209.
constexpr int px(int twips) { return twips / 15; }

// 125 becomes "125 %".
QString percentText(int percent) { return QString::number(percent) + QStringLiteral(" %"); }

// The entries of the scale list: each percent, marked when the windows would not fit `available`.
QStringList scaleEntries(QSize available) {
    QStringList entries;
    for (const int percent : records::kScalePercents) {
        // With an empty available size nothing is marked; the entry texts depend on available, so
        // askScalePercent builds the same list with the same size to find the chosen entry again.
        const bool tooLarge = !available.isEmpty() && !scaleFitsScreen(percent, available);
        entries << percentText(percent) +
                       (tooLarge ? QLatin1Char(' ') + frmSetup::tr("（この画面に収まりません）") : QString());
    }
    return entries;
}
}  // namespace

frmSetup::frmSetup(GameState& st, records::SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), st_(st), store_(store) {
    setWindowTitle(tr("設定メニュー"));
    // 3525 by 3135 twips, 235 by 209 pixels.
    look::feltWindow(this, px(3525), px(3135));

    cmdPlayerNameSet_ = new QPushButton(tr("プレイヤー名 変更"), this);
    cmdPlayerNameSet_->setFont(look::font(10.5));
    cmdPlayerNameSet_->setGeometry(px(600), px(1155), px(2415), px(495));

    // One more button below the name, for the display scale of the next start.
    cmdScale_ = new QPushButton(tr("表示倍率"), this);
    cmdScale_->setFont(look::font(10.5));
    cmdScale_->setGeometry(px(600), px(1755), px(2415), px(495));

    // Above the name, the language of the next start; its caption reads in both languages, so
    // that a player who cannot read the one shown still finds it.
    cmdLanguage_ = new QPushButton(QStringLiteral("言語 / Language"), this);
    cmdLanguage_->setFont(look::font(10.5));
    cmdLanguage_->setGeometry(px(600), px(555), px(2415), px(495));

    // Below the scale, beside 戻る: the computer players of the next half-game.
    cmdStrength_ = new QPushButton(tr("相手の強さ"), this);
    cmdStrength_->setFont(look::font(10.5));
    cmdStrength_->setGeometry(px(600), px(2355), px(1815), px(495));

    cmdOk_ = new LabelButton(tr("戻る"), this);
    cmdOk_->setGeometry(px(2520), px(2640), px(885), px(330));

    // Below the visible area, as the menu's cancel button.
    cmdCansel_ = new QPushButton(QStringLiteral("CANSEL"), this);
    cmdCansel_->setGeometry(px(1200), px(3240), px(1215), px(375));
    // With no focus, Tab never lands on the button, which the window's height of 3135 twips leaves
    // below its edge at 3240.
    cmdCansel_->setFocusPolicy(Qt::NoFocus);

    // Each prompt is a replaceable member, bound here to the real dialogs with this menu as their
    // parent.
    askText = [this](const QString& prompt, const QString& title, const QString& defaultText) {
        return zenvale::askName(this, prompt, title, defaultText);
    };
    askScale = [this](const QString& question, int current) { return askScalePercent(this, question, current); };
    askLanguage = [this](const QString& current) { return askLanguageCode(this, current); };
    askStrength = [this](bool strong) { return askStrengthChoice(this, strong); };

    connect(cmdPlayerNameSet_, &QPushButton::clicked, this, &frmSetup::cmdPlayerNameSet_Click);
    connect(cmdScale_, &QPushButton::clicked, this, &frmSetup::cmdScale_Click);
    connect(cmdLanguage_, &QPushButton::clicked, this, &frmSetup::cmdLanguage_Click);
    connect(cmdStrength_, &QPushButton::clicked, this, &frmSetup::cmdStrength_Click);
    connect(cmdOk_, &LabelButton::clicked, this, &frmSetup::closeMenu);
    connect(cmdCansel_, &QPushButton::clicked, this, &frmSetup::closeMenu);
}

// The menu is shown before its opener is hidden, so one window is on screen at every step; the
// opener is kept for closeMenu and may be null.
void frmSetup::openFrom(QWidget* opener) {
    opener_ = opener;
    look::centreOnScreen(this);
    show();
    if (opener_) opener_->hide();
    raise();
    activateWindow();
    cmdPlayerNameSet_->setFocus();
}

void frmSetup::closeMenu() {
    // The opener comes back before the menu hides, for the same reason as in openFrom.
    if (opener_) opener_->show();
    hide();
}

void frmSetup::cmdPlayerNameSet_Click() { changePlayerName(st_, store_, askText); }

void frmSetup::cmdScale_Click() {
    const int stored = store_.scalePercent();
    // A stored 0 counts as no choice; then the scale of this start is offered, and if that is 0
    // too, 100.
    const int current = stored ? stored : (startScalePercent() ? startScalePercent() : 100);
    const int chosen = askScale(scaleQuestion(), current);
    // 0 means the question was cancelled or its answer not found; the stored scale is then left as
    // it was.
    if (chosen > 0) store_.setScalePercent(chosen);
}

void frmSetup::cmdLanguage_Click() {
    // An empty optional (cancel) leaves the stored language; any chosen code, the desktop one
    // included, is stored.
    if (const auto chosen = askLanguage(store_.language())) store_.setLanguage(*chosen);
}

void frmSetup::cmdStrength_Click() {
    const int chosen = askStrength(store_.strongOpponents());
    // 0 is a cancel, 1 standard and 2 strong, so only 2 stores strong opponents.
    if (chosen > 0) store_.setStrongOpponents(chosen == 2);
}

// The window manager's close is the "戻る": the window that opened the menu comes back, so the
// program is never left without a window.
void frmSetup::closeEvent(QCloseEvent* event) {
    closeMenu();
    event->accept();
}

void frmSetup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // The three keys are consumed even while the OK is not visible; they just do nothing
            // then.
            if (cmdOk_->isVisible()) closeMenu();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

std::unique_ptr<QInputDialog> makeScaleDialog(QWidget* parent, const QString& question, int current,
                                              QSize available) {
    const QStringList items = scaleEntries(available);
    int currentIndex = 0;
    // Where current is not among the percents, the first entry is preselected.
    for (int i = 0; i < static_cast<int>(records::kScalePercents.size()); ++i)
        if (records::kScalePercents[i] == current) currentIndex = i;
    QString label = question;
    // A "\r\n" break becomes two line breaks.
    label.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(frmSetup::tr("表示倍率"));
    dialog->setLabelText(label);
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(false);
    dialog->setTextValue(items[currentIndex]);
    return dialog;
}

std::unique_ptr<QInputDialog> makeStrengthDialog(QWidget* parent, bool strong) {
    const QStringList items = {frmSetup::tr("標準"), frmSetup::tr("強い")};
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(frmSetup::tr("相手の強さ"));
    dialog->setLabelText(frmSetup::tr("次の半荘から、コンピュータの相手の強さを選んで下さい。"));
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(false);
    dialog->setTextValue(items[strong ? 1 : 0]);
    return dialog;
}

int askStrengthChoice(QWidget* parent, bool strong) {
    const auto dialog = makeStrengthDialog(parent, strong);
    if (dialog->exec() != QDialog::Accepted) return 0;
    // The chosen text's index plus one: "標準" gives 1, "強い" gives 2; a text not found gives -1 + 1
    // = 0, the same as a cancel.
    return dialog->comboBoxItems().indexOf(dialog->textValue()) + 1;
}

int askScalePercent(QWidget* parent, const QString& question, int current) {
    // The screen size is read once and used for both the dialog's entries and the lookup of the
    // answer, so the marked texts match.
    const QSize available = startAvailableScreen();
    const auto dialog = makeScaleDialog(parent, question, current, available);
    if (dialog->exec() != QDialog::Accepted) return 0;
    const qsizetype chosen = scaleEntries(available).indexOf(dialog->textValue());
    return chosen < 0 ? 0 : records::kScalePercents[static_cast<std::size_t>(chosen)];
}

namespace {
// The codes of the language question's items, in their order; the empty code follows the desktop.
const QString kLanguageCodes[] = {QStringLiteral("ja"), QStringLiteral("en"), QString()};

QStringList languageItems() {
    // Each language named in itself, so that it reads whatever the windows speak now.
    return {QStringLiteral("日本語"), QStringLiteral("English"),
            frmSetup::tr("デスクトップの言語に合わせる")};
}
}  // namespace

std::unique_ptr<QInputDialog> makeLanguageDialog(QWidget* parent, const QString& current) {
    const QStringList items = languageItems();
    // Where the stored code matches neither Japanese nor English, the desktop item is preselected.
    int currentIndex = 2;
    for (int i = 0; i < 3; ++i)
        if (kLanguageCodes[i] == current) currentIndex = i;
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(QStringLiteral("言語 / Language"));
    dialog->setLabelText(
        frmSetup::tr("表示する言語を選んで下さい。\n次に起動したときから、この言語で表示します。\n"
                     "(起動時に --lang が指定されているときは、そちらが優先されます。)"));
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(false);
    dialog->setTextValue(items[currentIndex]);
    return dialog;
}

std::optional<QString> askLanguageCode(QWidget* parent, const QString& current) {
    const auto dialog = makeLanguageDialog(parent, current);
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    // The answer is found by its text among the same items, and its place gives the code of
    // kLanguageCodes.
    const qsizetype chosen = languageItems().indexOf(dialog->textValue());
    if (chosen < 0) return std::nullopt;
    return kLanguageCodes[chosen];
}

}  // namespace zenvale
