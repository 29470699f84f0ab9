// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small controls of the table window: the riichi stick picture, the wind compass and the felt
// with its panel and lines.

#include <QLabel>
#include <QWidget>
#include <array>

#include "shadow_label.h"

namespace zenvale {

// The riichi stick: a white stick with a red dot in its middle.
class ReachStick : public QWidget {
    Q_OBJECT
public:
    explicit ReachStick(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The wind compass: a square frame of four orange bars with a darker shadow, the wind letter of
// each seat outside one side (seat 1 below, seat 2 right, seat 3 above, seat 4 left) with a black
// shadow, the seat whose turn it is in yellow, and the tiles-left label inside.
class WindCompass : public QWidget {
    Q_OBJECT
public:
    explicit WindCompass(QWidget* parent = nullptr);

    ShadowLabel* lblYamaHouse(int s) const { return letters_[static_cast<std::size_t>(s)]; }
    QLabel* lblPaiRest() const { return paiRest_; }
    // Marks seat s (1..4) as the one whose turn it is; 0 marks none.
    void setTurn(int s);
    int turn() const { return turn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<ShadowLabel*, 5> letters_{};
    QLabel* paiRest_ = nullptr;
    int turn_ = 0;
};

// The felt of the table window: green, the dark green left panel, the light green lines.
class TableFelt : public QWidget {
    Q_OBJECT
public:
    explicit TableFelt(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zenvale
