// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score window "点数計算": the result of one win as the score sheet holds it. The winning hand
// in its pair and sets (or in one row for seven pairs and thirteen orphans), the fu of each group
// and the fu sum as a formula, the rounded fu, the han, the yaku grid, the limit name, the total
// and, for a yakuman, the large "役満". Its only input is the OK (a click on the framed "OK" or the
// Enter key), which the owner turns into the next hand.
//
// Every control carries its name as object name ("lblOtherName", "imgKumi5", "lblYaku3"), so
// tests find them the way the window names them.

#include <QWidget>
#include <array>

#include "score_sheet.h"

class QLabel;

namespace zenvale {

class LabelButton;
class ShadowLabel;
class TileImage;

class frmScore : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYakuCells = ScoreSheet::kGridCells;

    explicit frmScore(QWidget* parent = nullptr);

    // Shows what the sheet holds: the start of every scoring run (everything emptied, the window
    // centred) followed by what the scoring run wrote.
    void showSheet(const ScoreSheet& sheet);

    LabelButton* lblOk() const { return lblOk_; }

signals:
    // The OK, by click or by Enter while the OK shows.
    void okClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fnScoreDispIni();
    void fnScoreLabelIni(bool b1);
    void showFuRow(bool shown);

    QLabel *lblBa_, *lblHouse_, *lblFurikomi_;
    std::array<TileImage*, 2> imgAtama_{};
    std::array<TileImage*, 16> imgKumi_{};
    std::array<TileImage*, 14> imgKumi2_{};
    QLabel* lblAtama_;
    std::array<QLabel*, 5> lblKumi_{};   // 1..4
    std::array<QLabel*, 5> lblPlus1_{};  // 0..3 "+", 4 "="
    QLabel* lblKumiTotalSum_;
    std::array<QLabel*, 5> formulaNames_{};   // "副底", "組み", "聴牌形", lblOtherName, lblLastName
    std::array<QLabel*, 5> formulaValues_{};  // "20", lblKumiTotal, lblAgariType, lblOther, lblLast
    std::array<QLabel*, 4> lblPlus2_{};
    QLabel *lblKihonKiriage_, *lblHansuu_, *lblHanTemp_;
    std::array<QLabel*, kYakuCells> lblYaku_{};
    std::array<QLabel*, kYakuCells> lblYakuHan_{};
    QLabel *lblManganName_, *lblLastAgariScore_;
    LabelButton* lblOk_;
    ShadowLabel* lblDekaYakuman_;  // drawn with its shadow lblDekaYakumanShadow
};

}  // namespace zenvale
