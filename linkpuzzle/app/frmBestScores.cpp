// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmBestScores.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "dialog_look.h"
#include "game.h"
#include "geometry.h"

namespace tessaro {

namespace {

// Twips, as the version window.
constexpr int kWidth = 6600;
// The header row's top; rows below it step by kRowPitch while each is only kRowHeight tall, so
// neighbouring rows keep a 15-twip gap between them.
constexpr int kHeaderTop = 900;
constexpr int kRowPitch = 300;
constexpr int kRowHeight = 285;
// The buttons sit one 240-twip margin below the last row, counting the header as one row; for ten
// kept games that is 900 + 11 × 300 + 240 = 4440.
constexpr int kButtonTop = kHeaderTop + (kBestScoresKept + 1) * kRowPitch + 240;
// The height is the button height (375, as in the button geometries below) plus a bottom margin of
// 240, so ten rows give 4440 + 615 = 5055.
constexpr int kHeight = kButtonTop + 375 + 240;
struct Column {
    int left, width;
    const char* header;
};
// QT_TRANSLATE_NOOP only marks each header in the dialog's context, so that tr(c.header) in the
// constructor finds its translation; the entries must number kColumns.
constexpr Column kColumnsAt[frmBestScores::kColumns] = {
    {240, 540, QT_TRANSLATE_NOOP("tessaro::frmBestScores", "順位")},
    {840, 960, QT_TRANSLATE_NOOP("tessaro::frmBestScores", "得点")},
    {1860, 960, QT_TRANSLATE_NOOP("tessaro::frmBestScores", "最大連鎖")},
    {2880, 960, QT_TRANSLATE_NOOP("tessaro::frmBestScores", "残り時間")},
    {3900, 960, QT_TRANSLATE_NOOP("tessaro::frmBestScores", "ｹﾞｰﾑ番号")},
    {4920, 1440, QT_TRANSLATE_NOOP("tessaro::frmBestScores", "日付")},
};

// The transparent background lets the dark band show through the cells of the highlighted row.
const QString kWhite = QStringLiteral("color: white; background: transparent;");  // as look::textLine
const QString kYellow = QStringLiteral("color: #ffff00; background: transparent;");

// Row 0 sits one pitch below the header, so rowTop(0) is 1200 and rowTop(3) is 2100.
int rowTop(int row) { return kHeaderTop + (row + 1) * kRowPitch; }

}  // namespace

using look::textLine;

// The rank is 1-based, and every '-' of the stored date becomes '/', so "2024-05-01" shows as
// "2024/05/01".
std::vector<QString> bestScoreRowTexts(int row, const BestScore& game) {
    QString date = QString::fromStdString(game.date);
    date.replace(QChar('-'), QChar('/'));
    return {QString::number(row + 1),
            QString::number(game.score),
            QString::number(game.longestChain),
            QString::fromStdString(clockText(game.timeLeft)),
            QString::number(game.gameNo),
            date};
}

// Every label for every row is made here, whatever the table holds; fill only changes texts,
// styles and visibility, so clearing the table reuses the same widgets.
frmBestScores::frmBestScores(const BestScoreTable& table, int highlighted, std::function<bool()> clearTable,
                                   QWidget* parent)
    : QDialog(parent), clearTable_(std::move(clearTable)), highlighted_(highlighted) {
    setObjectName(QStringLiteral("frmBestScores"));
    setWindowTitle(tr("Tessaro の ﾊｲｽｺｱ"));
    look::makeGreenDialog(this, geo::rect(0, 0, kWidth, kHeight).size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setGeometry(geo::rect(240, 180, 480, 480));
    // The pixmap is drawn at the label's width and the dialog's device pixel ratio, so it stays
    // sharp on a scaled screen.
    icon->setPixmap(look::programIcon(icon->width(), devicePixelRatioF()));
    textLine(this, tr("Tessaro  ﾊｲｽｺｱ"), geo::rect(960, 180, 5400, 330), 16, true)
        ->setObjectName(QStringLiteral("lblTitle"));
    textLine(this, tr("勝った対局のうち得点の高い十局"), geo::rect(960, 510, 5400, 270), 12, false)
        ->setObjectName(QStringLiteral("lblSubtitle"));

    // The dark band behind the game just won lies under the texts of its row.
    band_ = new QWidget(this);
    band_->setObjectName(QStringLiteral("shpHighlight"));
    band_->setStyleSheet(QStringLiteral("background: #004000;"));
    // Shown by fill only when the highlighted row holds a game.
    band_->hide();

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // The headers are kept in header_ so that text() can read them back as row -1.
    for (const Column& c : kColumnsAt)
        header_.push_back(textLine(this, tr(c.header), geo::rect(c.left, kHeaderTop, c.width, kRowHeight),
                                   12, true, centred));
    for (int row = 0; row < kBestScoresKept; ++row) {
        std::vector<QLabel*> line;
        for (const Column& c : kColumnsAt)
            line.push_back(textLine(this, QString(), geo::rect(c.left, rowTop(row), c.width, kRowHeight), 12, false, centred));
        cells_.push_back(line);
    }
    // The note spans two row heights from row 3 down, over cells that are blank while the table is
    // empty.
    empty_ = textLine(this, tr("まだ記録がありません"),
                      geo::rect(240, rowTop(3), kWidth - 480, kRowHeight * 2), 12, false, centred);
    empty_->setObjectName(QStringLiteral("lblEmpty"));

    clear_ = new QPushButton(tr("消去"), this);
    clear_->setObjectName(QStringLiteral("cmdClear"));
    clear_->setGeometry(geo::rect(1905, kButtonTop, 1095, 375));
    // Without this the clear button could become the default on Enter while it has focus; OK stays
    // the default.
    clear_->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(geo::rect(3600, kButtonTop, 1095, 375));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(clear_, &QPushButton::clicked, this, &frmBestScores::pressClear);

    fill(table);
}

// Rows past the table's end get kColumns empty texts, so the labels from an earlier, longer table
// are blanked.
void frmBestScores::fill(const BestScoreTable& table) {
    const auto& rows = table.rows();
    for (int row = 0; row < kBestScoresKept; ++row) {
        const bool shown = row < static_cast<int>(rows.size());
        const std::vector<QString> texts = shown ? bestScoreRowTexts(row, rows[row]) : std::vector<QString>(kColumns);
        for (int c = 0; c < kColumns; ++c) {
            cells_[row][c]->setText(texts[c]);
            cells_[row][c]->setStyleSheet(row == highlighted_ ? kYellow : kWhite);
        }
    }
    // An out-of-range highlight, such as 4 in a table of 3 games, is reset to -1, so
    // highlightedRow() then reports none.
    if (highlighted_ >= 0 && highlighted_ < static_cast<int>(rows.size())) {
        band_->setGeometry(geo::rect(180, rowTop(highlighted_), kWidth - 360, kRowHeight));
        band_->show();
    } else {
        highlighted_ = -1;
        band_->hide();
    }
    empty_->setVisible(rows.empty());
    // Clearing is offered only while there is something to clear.
    clear_->setEnabled(!rows.empty());
}

void frmBestScores::pressClear() {
    // An absent callback, or one that reports it did not clear, leaves the window as it was.
    if (!clearTable_ || !clearTable_()) return;
    highlighted_ = -1;
    // After a clear the window shows an empty table without reading the caller's table again.
    fill(BestScoreTable());
}

QString frmBestScores::text(int row, int column) const {
    // Row -1 is the header; any other row or column outside the grid gives an empty string.
    if (column < 0 || column >= kColumns || row < -1 || row >= kBestScoresKept) return {};
    return row < 0 ? header_[column]->text() : cells_[row][column]->text();
}

QString frmBestScores::emptyNote() const {
    return empty_->isHidden() ? QString() : empty_->text();
}

void frmBestScores::showEvent(QShowEvent* e) {
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

}  // namespace tessaro
