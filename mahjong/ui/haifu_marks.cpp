// SPDX-License-Identifier: GPL-3.0-or-later
#include "haifu_marks.h"

#include <QPainter>

#include "frmDisp.h"
#include "look.h"

namespace zenvale::haifu {

TileMarks::TileMarks(QWidget* felt) : QWidget(felt) {
    // Mouse events pass through to the tiles underneath, and only painted marks show over the
    // felt.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(felt->rect());
    raise();
}

void TileMarks::mark(const frmDisp& table, const OpenedGame& game, int hand, int step) {
    std::vector<QRect> claimed, red;
    const records::TableState& state = game.state(hand, step);
    for (int r = 0; r < 4; ++r) {
        const records::SeatState& seat = state.seats[static_cast<std::size_t>(r)];
        // The record's seat r is drawn at the table seat that tableSeat maps it to.
        const frmDisp::Seat& band = table.seat(records::tableSeat(game.record, r));
        // Limited by both counts, so river tiles with no picture get no mark.
        for (std::size_t j = 0; j < seat.river.size() && j < band.imgSutehai.size(); ++j) {
            const QRect at = band.imgSutehai[j]->geometry();
            if (seat.river[j].claimed) claimed.push_back(at);
            if (seat.river[j].tile.red) red.push_back(at);
        }
        // Hand pictures start at index 1; with 13 hand tiles in 1..13, the drawn tile's mark goes
        // on picture 14.
        std::size_t k = 1;
        for (const records::RecordTile& c : seat.hand) {
            if (k < band.imgTehai.size() && c.red) red.push_back(band.imgTehai[k]->geometry());
            ++k;
        }
        if (seat.drawn && seat.drawn->red && k < band.imgTehai.size())
            red.push_back(band.imgTehai[k]->geometry());
    }
    // Unchanged marks cause no raise and no repaint.
    if (claimed == claimed_ && red == red_) return;
    claimed_ = std::move(claimed);
    red_ = std::move(red);
    raise();
    update();
}

void TileMarks::paintEvent(QPaintEvent*) {
    if (claimed_.empty() && red_.empty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A grey fill with alpha 120 of 255 lets the tile show through.
    for (const QRect& r : claimed_) p.fillRect(r, QColor(30, 30, 30, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(look::kRed);
    // A 2-pixel-radius dot centred 3 pixels in from the tile's top-right corner.
    for (const QRect& r : red_) p.drawEllipse(QPoint(r.right() - 3, r.top() + 3), 2, 2);
}

}  // namespace zenvale::haifu
