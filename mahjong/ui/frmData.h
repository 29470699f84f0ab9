// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window: the human's wins per yaku and per yakuman, hands and games played and
// the placings, in three columns; "戻る", Enter or Escape returns to the window that opened it.

#include <QWidget>
#include <map>

class QLabel;

namespace zenvale {

struct GameState;
class LabelButton;

class frmData : public QWidget {
    Q_OBJECT
public:
    explicit frmData(QWidget* parent = nullptr);

    // Opening from the title window: remember it, show this window centred, fill it, hide the opener.
    void openFrom(QWidget* opener, const GameState& st);

    // Fills the caption and the counts from the counters.
    void fnDispDataMain(const GameState& st);

    // Shows the window that opened this one and hides this one.
    void fnOkClick();

    // The count label of a yaku number (1..28, 50..62), and of the right column's rows 0..6
    // (hands, hands won, games, 1st..4th).
    QLabel* yakuCount(int yakuNo) const;
    QLabel* totalCount(int row) const;
    LabelButton* cmdOk() const { return cmdOk_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* addLabel(const QString& text, int left, int top, int width, Qt::Alignment align);

    std::map<int, QLabel*> yakuCounts_;
    QLabel* totals_[7] = {};
    LabelButton* cmdOk_;
    QWidget* opener_ = nullptr;
};

}  // namespace zenvale
