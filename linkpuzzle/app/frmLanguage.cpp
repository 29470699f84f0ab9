// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmLanguage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessaro {

// The three radio buttons share one parent, so Qt makes them mutually exclusive without a button
// group.
frmLanguage::frmLanguage(const QString& kept, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLanguage"));
    setWindowTitle(tr("言語"));
    auto* layout = new QVBoxLayout(this);
    optDesktop_ = new QRadioButton(tr("デスクトップの言語に合わせる"), this);
    optDesktop_->setObjectName(QStringLiteral("optDesktop"));
    // Each language is named in itself, so that a player finds his own in either.
    optJapanese_ = new QRadioButton(QStringLiteral("日本語"), this);
    optJapanese_->setObjectName(QStringLiteral("optJapanese"));
    optEnglish_ = new QRadioButton(QStringLiteral("English"), this);
    optEnglish_->setObjectName(QStringLiteral("optEnglish"));
    // Any kept value other than "ja" or "en", including an empty one, checks the desktop option.
    for (QRadioButton* option : {optDesktop_, optJapanese_, optEnglish_}) layout->addWidget(option);
    (kept == QLatin1String("ja") ? optJapanese_ : kept == QLatin1String("en") ? optEnglish_ : optDesktop_)
        ->setChecked(true);

    auto* note = new QLabel(tr("次回の起動から有効になります。"), this);
    note->setObjectName(QStringLiteral("lblNote"));
    layout->addSpacing(6);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The desktop choice maps back to an empty setting, the same form the constructor reads as "follow
// the desktop".
QString frmLanguage::chosen() const {
    if (optJapanese_->isChecked()) return QStringLiteral("ja");
    if (optEnglish_->isChecked()) return QStringLiteral("en");
    return {};
}

}  // namespace tessaro
