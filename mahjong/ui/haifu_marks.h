// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the record window marks on the table beyond the pictures of play: a grey veil over each
// discard a call took, and a red dot on the red fives of logs from elsewhere (in hands and
// rivers). It lies on the table's felt in front of the tile pictures; clicks go through it.

#include <QRect>
#include <QWidget>
#include <vector>

#include "haifu_game.h"

namespace zenvale {

class frmDisp;

namespace haifu {

class TileMarks : public QWidget {
    Q_OBJECT
  public:
    explicit TileMarks(QWidget* felt);

    // The marks of step `step` of hand `hand`, placed over the window's pictures.
    void mark(const frmDisp& table, const OpenedGame& game, int hand, int step);

    const std::vector<QRect>& claimed() const { return claimed_; }
    const std::vector<QRect>& red() const { return red_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<QRect> claimed_;
    std::vector<QRect> red_;
};

}  // namespace haifu
}  // namespace zenvale
