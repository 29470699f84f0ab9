// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules window (ﾍﾙﾌﾟ → 遊び方): how to play Tessaro, in short, with OK.

#include <QMessageBox>

namespace tessaro {

class frmRules final : public QMessageBox {
    Q_OBJECT
public:
    explicit frmRules(QWidget* parent = nullptr);
};

}  // namespace tessaro
