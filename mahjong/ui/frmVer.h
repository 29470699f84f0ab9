// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version window "ﾊﾞｰｼﾞｮﾝ情報": the program's icon, its title with a black shadow and its
// version with a dark green shadow, and an OK. The OK, Enter and Esc close it. Shown modal by the
// table window's help menu.

#include <QDialog>

namespace zenvale {

class LabelButton;
class ShadowLabel;

class frmVer : public QDialog {
    Q_OBJECT
public:
    explicit frmVer(QWidget* parent = nullptr);

    ShadowLabel* lblTitle() const { return lblTitle_; }
    ShadowLabel* lblVersion() const { return lblVersion_; }
    LabelButton* lblOk() const { return lblOk_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ShadowLabel* lblTitle_;
    ShadowLabel* lblVersion_;
    LabelButton* lblOk_;
};

}  // namespace zenvale
