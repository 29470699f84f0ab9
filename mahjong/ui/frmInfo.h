// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings window "得点表": after every hand the points of the four players in turn order
// from the first dealer, the dealer mark of the coming hand and the change of the last hand; at
// the end of the game "成績" and "半荘終了" with the placings and each player's result against the
// 30000-point return. Below them the message line and the OK, shown only when it is to be
// pressed; Enter presses it while it shows.
//
// Controls carry their names as object names ("lblBa", "lblName3", "cmdOk").

#include <QWidget>
#include <array>

#include "screen.h"

class QLabel;
class QPushButton;

namespace zenvale {

class frmInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    // Copies the standings the engine keeps onto the window.
    void sync(const InfoBoard& info);

    QPushButton* cmdOk() const { return cmdOk_; }

signals:
    // The OK, by click or by Enter while the OK shows.
    void okClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel *lblBa_, *lblKyoku_, *lblHonba_;
    std::array<QLabel*, 5> lblOya_{};  // rows 1..4
    std::array<QLabel*, 5> lblName_{};
    std::array<QLabel*, 5> lblScore_{};
    std::array<QLabel*, 5> lblPlusMinus_{};
    QLabel* lblMessage_;
    QPushButton* cmdOk_;
};

}  // namespace zenvale
