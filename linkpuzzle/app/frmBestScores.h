// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best-scores window: the ten best won games (rank, score, longest chain, time left, game
// number, date), the game just won picked out in yellow on a dark band, the button that clears
// the table and OK. A fixed green dialog in the look of the version window, centred on the
// screen.

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "best_scores.h"

class QLabel;
class QPushButton;
class QWidget;

namespace tessaro {

class frmBestScores final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kColumns = 6;

    // `highlighted` is the row of the game just won, or -1. `clearTable` asks the player, clears
    // and keeps the table, and says whether it did.
    frmBestScores(const BestScoreTable& table, int highlighted, std::function<bool()> clearTable,
                     QWidget* parent = nullptr);

    // What the window shows: the header (row -1) and the rows 0..9, column by column; an empty
    // text for a row without a game.
    QString text(int row, int column) const;
    int highlightedRow() const { return highlighted_; }
    QString emptyNote() const;  // shown while the table holds no game, else empty

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fill(const BestScoreTable& table);
    void pressClear();

    std::function<bool()> clearTable_;
    int highlighted_ = -1;
    std::vector<QLabel*> header_;
    std::vector<std::vector<QLabel*>> cells_;  // [row][column]
    QWidget* band_ = nullptr;
    QLabel* empty_ = nullptr;
    QPushButton* clear_ = nullptr;
};

// The texts of one row: rank, score, longest chain, time left (mm:ss), game number and date
// (YYYY/MM/DD).
std::vector<QString> bestScoreRowTexts(int row, const BestScore& game);

}  // namespace tessaro
