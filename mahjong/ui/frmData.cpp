// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmData.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <string>

#include "engine_texts.h"
#include "label_button.h"
#include "look.h"
#include "name_width.h"
#include "state.h"
#include "yaku_table.h"

namespace zenvale {

namespace {

// Geometry in twips (15 twips = 1 logical pixel).
constexpr int px(int twips) { return twips / 15; }
// The window is 7530 x 6345 twips, which px turns into 502 x 423 logical pixels; the integer
// division drops any remainder, so a twip value that is not a multiple of 15 rounds down.
constexpr int kWidth = 7530;
constexpr int kHeight = 6345;
constexpr int kRowHeight = 210;
constexpr int kNameWidth = 1065;
constexpr int kCountWidth = 435;
constexpr int kFirstRow = 315;
constexpr int kHeadingTop = 75;
// A count keeps the right edge of its 435-twip box; its label reaches a little further left so
// that five digits still fit.
constexpr int kCountSpill = 150;

// One column's name box and count box, each given by its left edge in twips; the count box's right
// edge is countLeft + 435.
struct Column {
    int nameLeft;
    int countLeft;
};
constexpr Column kYakuColumn{105, 1155};
constexpr Column kYakumanColumn{2100, 3150};
constexpr Column kTotalColumn{4515, 5565};

struct TotalRow {
    const char* name;
    int top;
};
// Labels and row tops of the right column, in the order fnDispDataMain fills its totals array row
// by row. The jump from 525 to 840 leaves 105 twips more between the hand rows and the game rows.
constexpr TotalRow kTotalRows[7] = {{QT_TRANSLATE_NOOP("zenvale::frmData", "総局数"), 315},
                                    {QT_TRANSLATE_NOOP("zenvale::frmData", "勝局数"), 525},
                                    {QT_TRANSLATE_NOOP("zenvale::frmData", "総半荘数"), 840},
                                    {QT_TRANSLATE_NOOP("zenvale::frmData", "１位"), 1050},
                                    {QT_TRANSLATE_NOOP("zenvale::frmData", "２位"), 1260},
                                    {QT_TRANSLATE_NOOP("zenvale::frmData", "３位"), 1470},
                                    {QT_TRANSLATE_NOOP("zenvale::frmData", "4位"), 1680}};

}  // namespace

frmData::frmData(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("個人データ"));
    look::feltWindow(this, px(kWidth), px(kHeight));

    addLabel(tr("通常役 和了回数"), kYakuColumn.nameLeft, kHeadingTop, kNameWidth + 600, Qt::AlignLeft);
    addLabel(tr("役満 和了回数"), kYakumanColumn.nameLeft, kHeadingTop, kNameWidth + 600, Qt::AlignLeft);
    for (const YakuDef& d : kYakuTable) {
        const bool yakuman = d.no >= 50;
        const Column c = yakuman ? kYakumanColumn : kYakuColumn;
        // Yaku 1 and yakuman 50 both land on the first row, at 315; yaku 3 lands at 315 + 2 × 210
        // = 735.
        const int top = kFirstRow + kRowHeight * (yakuman ? d.no - 50 : d.no - 1);
        addLabel(shownText(d.recordName), c.nameLeft, top, kNameWidth, Qt::AlignHCenter);
        // The count label starts 150 twips left of the count box and is 150 twips wider, so its
        // right edge stays put. For the yaku column it runs from 1155 − 150 = 1005 to 1005 + 585 =
        // 1590 = 1155 + 435. Labels are keyed by yaku number, and a repeated number would leave
        // only the last label in the map.
        yakuCounts_[d.no] =
            addLabel(QStringLiteral("0"), c.countLeft - kCountSpill, top, kCountWidth + kCountSpill, Qt::AlignRight);
    }
    for (int row = 0; row < 7; ++row) {
        addLabel(tr(kTotalRows[row].name), kTotalColumn.nameLeft, kTotalRows[row].top, kNameWidth,
                 Qt::AlignHCenter);
        totals_[row] = addLabel(QStringLiteral("0"), kTotalColumn.countLeft - kCountSpill, kTotalRows[row].top,
                                kCountWidth + kCountSpill, Qt::AlignRight);
    }

    cmdOk_ = new LabelButton(tr("戻る"), this);
    cmdOk_->setGeometry(px(6480), px(5880), px(885), px(330));
    connect(cmdOk_, &LabelButton::clicked, this, &frmData::fnOkClick);
}

// Every label is one row high (210 twips, 14 pixels) and vertically centred, whatever horizontal
// alignment is asked for.
QLabel* frmData::addLabel(const QString& text, int left, int top, int width, Qt::Alignment align) {
    auto* label = new QLabel(text, this);
    label->setFont(look::font(9));
    label->setAlignment(align | Qt::AlignVCenter);
    label->setGeometry(px(left), px(top), px(width), px(kRowHeight));
    return label;
}

QLabel* frmData::yakuCount(int yakuNo) const {
    const auto it = yakuCounts_.find(yakuNo);
    // A number with no entry in the yaku table gives nullptr, and the lookup adds nothing to the
    // map.
    return it == yakuCounts_.end() ? nullptr : it->second;
}

QLabel* frmData::totalCount(int row) const { return row >= 0 && row < 7 ? totals_[row] : nullptr; }

// The window is shown before the opener is hidden, so the two are never both hidden. The counts
// are filled once it is visible, and raise and activate then bring it to the front with focus.
void frmData::openFrom(QWidget* opener, const GameState& st) {
    opener_ = opener;
    look::centreOnScreen(this);
    show();
    fnDispDataMain(st);
    if (opener_) opener_->hide();
    raise();
    activateWindow();
}

void frmData::fnDispDataMain(const GameState& st) {
    // Seat 1's name goes into the caption. Each yaku label reads the counter of its own number, so
    // the state's yaku count array must reach the highest number in the table.
    setWindowTitle(tr("%1 さんの個人データ").arg(shortenedName(QString::fromStdString(st.sPlayerName[1]))));
    for (const auto& [no, label] : yakuCounts_) label->setText(QString::number(st.iYakuCount[no]));
    // Same order as kTotalRows: hands, hands won, games, then places 1 to 4 from rank counts 1..4
    // (index 0 is not read).
    const int totals[7] = {st.iTotalKyoku,   st.iWinKyoku,    st.iTotalHanchan, st.iRankCount[1],
                           st.iRankCount[2], st.iRankCount[3], st.iRankCount[4]};
    for (int row = 0; row < 7; ++row) totals_[row]->setText(QString::number(totals[row]));
}

void frmData::fnOkClick() {
    // The opener is shown before this window hides, for the same reason as in openFrom.
    if (opener_) opener_->show();
    hide();
}

// The window manager's close is the "戻る": the window that opened this one comes back, so the
// program is never left without a window.
void frmData::closeEvent(QCloseEvent* event) {
    fnOkClick();
    event->accept();
}

// Enter, Return and Escape act as the 戻る button only while it is visible; either way they are
// consumed and never reach QWidget.
void frmData::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            if (cmdOk_->isVisible()) fnOkClick();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace zenvale
