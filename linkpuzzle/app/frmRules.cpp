// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmRules.h"

namespace tessaro {

// A plain information box with only OK; its title and rules text both go through tr, so they
// appear in the installed language.
frmRules::frmRules(QWidget* parent)
    : QMessageBox(QMessageBox::Information, tr("Tessaro の遊び方"),
                  tr("同じ絵の牌を二つ選ぶと、二つを結ぶ線が三本以内の直線で引ければ、その二枚を取れます。"
                     "線は空いた升目だけを通り、牌の並びの外側も通れます。\n\n"
                     "取った二枚の離れ具合(列の差と行の差の和)が得点です。前の組から約四秒以内に取ると連鎖になり、"
                     "得点に連鎖の数と一を掛けます。\n\n"
                     "持ち時間は十分です。144枚すべてを取れば勝ちで、時間切れは GAME OVER です。"
                     "「投了」はヒントで、取れる組を一つ示します。取れる組がなければ手詰まりです。"
                     "「掻混」は一局に一度、残りの牌を混ぜます。\n\n"
                     "F2 で新しいｹﾞｰﾑ、F3 でｹﾞｰﾑ番号を選べます(同じ番号はいつも同じ並びになります)。"),
                  QMessageBox::Ok, parent) {
    // The object name lets the window be found by name once it is open.
    setObjectName(QStringLiteral("frmRules"));
}

}  // namespace tessaro
