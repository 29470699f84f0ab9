// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar of the table window.

#include <QMenuBar>

#include "frmDisp.h"

namespace zenvale {

// Builds the table window's four menus and keeps their actions in members. In each text, "&" marks
// the Alt-key letter.
void frmDisp::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(tr("ファイル(&F)"));
    mnuReturnTitle_ = file->addAction(tr("タイトルに戻る(&T)"));
    file->addSeparator();
    mnuExit_ = file->addAction(tr("終了(&X)"));

    QMenu* view = bar->addMenu(tr("表示(&V)"));
    mnuEnemyOpen_ = view->addAction(tr("相手の手牌(&T)"));
    mnuEnemyFace_ = view->addAction(tr("相手の顔(&F)"));

    QMenu* options = bar->addMenu(tr("オプション(&O)"));
    mnuSystem_ = options->addAction(tr("システム設定(&S)"));
    // These three actions are created disabled, and nothing in this method enables them.
    for (QAction* never : {mnuEnemyOpen_, mnuEnemyFace_, mnuSystem_}) never->setEnabled(false);

    QMenu* help = bar->addMenu(tr("ヘルプ(&H)"));
    mnuHelpContents_ = help->addAction(tr("目次(&C)"));
    // F1 opens the contents while the table window is the active window, because the shortcut
    // context is WindowShortcut.
    mnuHelpContents_->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpContents_->setShortcutContext(Qt::WindowShortcut);
    help->addSeparator();
    mnuHelpTerms_ = help->addAction(tr("麻雀用語(&B)"));
    help->addSeparator();
    mnuVersion_ = help->addAction(tr("ﾊﾞｰｼﾞｮﾝ情報(&A)"));

    // The object names let the actions be found with findChild regardless of the translated texts.
    mnuReturnTitle_->setObjectName(QStringLiteral("mnuReturnTitle"));
    mnuExit_->setObjectName(QStringLiteral("mnuExit"));
    mnuEnemyOpen_->setObjectName(QStringLiteral("mnuEnemyOpen"));
    mnuEnemyFace_->setObjectName(QStringLiteral("mnuEnemyFace"));
    mnuSystem_->setObjectName(QStringLiteral("mnuSystem"));
    mnuHelpContents_->setObjectName(QStringLiteral("mnuHelpContents"));
    mnuHelpTerms_->setObjectName(QStringLiteral("mnuHelpTerms"));
    mnuVersion_->setObjectName(QStringLiteral("mnuVersion"));
}

}  // namespace zenvale
