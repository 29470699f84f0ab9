// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version window: the program's icon, its name and version, the systems line, credits and
// contact, and OK. A fixed green dialog, centred on the screen.

#include <QDialog>

namespace tessaro {

class frmVer final : public QDialog {
    Q_OBJECT
public:
    explicit frmVer(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace tessaro
