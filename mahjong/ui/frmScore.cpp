// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmScore.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "engine_texts.h"
#include "label_button.h"
#include "look.h"
#include "shadow_label.h"
#include "tile_image.h"
#include "twips.h"

namespace zenvale {

namespace {

using look::label;

// The window and its rows, in twips.
constexpr int kWidth = 5910;
constexpr int kHeight = 6495;
constexpr int kHeaderTop = 240;
constexpr int kSetsTop = 630;
constexpr int kRowTop = 840;
constexpr int kGroupFuTop = 1050;
constexpr int kFormulaNamesTop = 1470;
constexpr int kFormulaValuesTop = 1785;
constexpr int kKihonTop = 2205;
constexpr int kHanTempTop = 2310;
constexpr int kGridTop = 2730;
constexpr int kGridRow = 525;
constexpr int kBottomTop = 5880;

// Tiles of a standard hand: the pair, then four blocks of four small tiles.
constexpr int kTileWidth = 225;
constexpr int kTileHeight = 330;
constexpr int kPairLeft = 240;
constexpr int kBlockWidth = 4 * kTileWidth;
constexpr int kBlockGap = 150;
// Each block is 900 twips wide with 150 between blocks: block 1 starts at 930, block 2 at 1980,
// block 4 at 4080 and ends at 4980, inside the 5910 of the window.
constexpr int blockLeft(int k) { return 930 + (k - 1) * (kBlockWidth + kBlockGap); }  // k = 1..4
// Tiles of seven pairs and thirteen orphans: one row, 210 twips apart, centred.
constexpr int kRowStep = 210;
constexpr int kRowTileHeight = 315;
// (5910 - 14 * 210) / 2 = 1485, so the row of fourteen runs from 1485 to 4425.
constexpr int kRowLeft = (kWidth - 14 * kRowStep) / 2;

// Fu formula: five columns with a sign between each two.
constexpr int kFormulaColumn = 720;
constexpr int kFormulaSign = 330;
// (5910 - 5 * 720 - 4 * 330) / 2 = 495; formulaLeft gives 495 for column 0, 1545 for column 1 and
// 4695 for column 4, whose column ends at 5415.
constexpr int kFormulaLeft = (kWidth - 5 * kFormulaColumn - 4 * kFormulaSign) / 2;
constexpr int formulaLeft(int c) { return kFormulaLeft + c * (kFormulaColumn + kFormulaSign); }

// Yaku grid: two columns of a name and its han.
constexpr int kYakuNameWidth = 1920;
constexpr int kYakuHanWidth = 480;
// Even cells go left and odd cells right, so cells 0 and 1 share the first grid row and cells 2
// and 3 the second; the han of a left cell sits from 2280 to 2760, that of a right cell from 5070
// to 5550.
constexpr int yakuLeft(int n) { return n % 2 == 0 ? 360 : 3150; }

const QColor kYellow{255, 255, 0};

// Every text of the sheet is the engine's: numbers, and captions the window translates.
QString text(std::string_view s) { return shownText(s); }

// QLabel draws its text in the WindowText role, so only that colour of the label's own palette is
// changed.
void setColor(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

// The tiles take no mouse events, so a click on a tile reaches the window beneath it.
TileImage* tile(QWidget* parent, const QString& name, QRect geometry) {
    auto* t = new TileImage(parent);
    t->setObjectName(name);
    t->setGeometry(geometry);
    t->setAttribute(Qt::WA_TransparentForMouseEvents);
    return t;
}

}  // namespace

// The title hint without the other hints gives a title bar with no close, minimise or maximise
// button, and closeEvent refuses the window manager's close as well, so the OK is the only way out
// of the window.
frmScore::frmScore(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("点数計算"));
    look::feltWindow(this, twips::px(kWidth), twips::px(kHeight));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    lblBa_ = label(this, "lblBa", twips::rect(360, kHeaderTop, 960, 330), 12, left, true);
    lblHouse_ = label(this, "lblHouse", twips::rect(1320, kHeaderTop, 960, 330), 12, left, true);
    lblFurikomi_ = label(this, "lblFurikomi", twips::rect(2400, kHeaderTop, 2400, 330), 12, left, true);

    for (int j = 0; j < 2; ++j)
        imgAtama_[j] = tile(this, QStringLiteral("imgAtama%1").arg(j),
                            twips::rect(kPairLeft + j * kTileWidth, kSetsTop, kTileWidth, kTileHeight));
    // Tile i belongs to block i / 4 + 1 at place i % 4; tile 5, for example, is the second tile of
    // block 2, at 1980 + 225 = 2205.
    for (int i = 0; i < 16; ++i)
        imgKumi_[i] = tile(this, QStringLiteral("imgKumi%1").arg(i),
                           twips::rect(blockLeft(i / 4 + 1) + (i % 4) * kTileWidth, kSetsTop, kTileWidth, kTileHeight));
    // These tiles are 210 twips wide, narrower than the 225 of the set tiles, so that fourteen fit
    // in one centred row.
    for (int i = 0; i < 14; ++i)
        imgKumi2_[i] = tile(this, QStringLiteral("imgKumi2_%1").arg(i),
                            twips::rect(kRowLeft + i * kRowStep, kRowTop, kRowStep, kRowTileHeight));

    // Group fu: under the pair and under each block, "+" between them, "=" and the sum at the end.
    lblAtama_ = label(this, "lblAtama", twips::rect(kPairLeft, kGroupFuTop, 2 * kTileWidth, 300), 11.25, centre);
    // The first "+" fills the gap between the pair and block 1: from 240 + 450 = 690 to 930, 240
    // twips.
    lblPlus1_[0] = label(this, "lblPlus1_0", twips::rect(kPairLeft + 2 * kTileWidth, kGroupFuTop,
                                                         blockLeft(1) - kPairLeft - 2 * kTileWidth, 300),
                         11.25, centre);
    // lblKumi_ is used from 1 to 4 only; element 0 stays null, and showFuRow and showSheet loop
    // from 1 for that reason.
    for (int k = 1; k <= 4; ++k) {
        lblKumi_[k] = label(this, QStringLiteral("lblKumi%1").arg(k),
                            twips::rect(blockLeft(k), kGroupFuTop, kBlockWidth, 300), 11.25, centre);
        if (k < 4)
            lblPlus1_[k] = label(this, QStringLiteral("lblPlus1_%1").arg(k),
                                 twips::rect(blockLeft(k) + kBlockWidth, kGroupFuTop, kBlockGap, 300), 11.25, centre);
    }
    // The "=" takes the 240 twips after block 4 (4980 to 5220); the sum follows from 5220 to 5700.
    lblPlus1_[4] = label(this, "lblPlus1_4", twips::rect(blockLeft(4) + kBlockWidth, kGroupFuTop, 240, 300), 11.25,
                         centre);
    lblKumiTotalSum_ = label(this, "lblKumiTotalSum",
                             twips::rect(blockLeft(4) + kBlockWidth + 240, kGroupFuTop, 480, 300), 11.25, left);
    for (int i = 0; i < 4; ++i) lblPlus1_[i]->setText(QStringLiteral("+"));
    lblPlus1_[4]->setText(QStringLiteral("="));

    // Fu formula: names above, values below, signs between the values.
    static const char* const kNameObjects[5] = {"lblFuName0", "lblFuName1", "lblFuName2", "lblOtherName",
                                                "lblLastName"};
    static const char* const kValueObjects[5] = {"lblFuValue0", "lblKumiTotal", "lblAgariType", "lblOther", "lblLast"};
    for (int c = 0; c < 5; ++c) {
        formulaNames_[c] = label(this, kNameObjects[c], twips::rect(formulaLeft(c), kFormulaNamesTop, kFormulaColumn, 300),
                                 9.75, centre);
        formulaValues_[c] = label(this, kValueObjects[c],
                                  twips::rect(formulaLeft(c), kFormulaValuesTop, kFormulaColumn, 330), 12, centre);
        // Each sign of the formula fills the 330 twips between one value column and the next; only
        // the values row has signs, the names row has none.
        if (c < 4)
            lblPlus2_[c] = label(this, QStringLiteral("lblPlus2_%1").arg(c),
                                 twips::rect(formulaLeft(c) + kFormulaColumn, kFormulaValuesTop, kFormulaSign, 330), 12,
                                 centre);
    }
    // These three names and the "20" of column 0 are set once here; fnScoreDispIni clears only
    // columns 3 and 4, and showSheet writes values 1 to 4, so they stay for every sheet.
    formulaNames_[0]->setText(tr("副底"));
    formulaNames_[1]->setText(tr("組み"));
    formulaNames_[2]->setText(tr("聴牌形"));
    formulaValues_[0]->setText(QStringLiteral("20"));

    lblKihonKiriage_ = label(this, "lblKihonKiriage", twips::rect(360, kKihonTop, 3300, 420), 12, left);
    // The han number is larger and starts 90 twips higher than the basic-points line, so its
    // bottom (2655) ends near that line's bottom (2625).
    lblHansuu_ = label(this, "lblHansuu", twips::rect(3720, kKihonTop - 90, 1140, 540), 21.75, right | Qt::AlignBottom,
                       true);
    // The alignment is set again to right and bottom alone, since the value passed above also
    // carries the vertical centring of `right`.
    lblHansuu_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    lblHanTemp_ = label(this, "lblHanTemp", twips::rect(4920, kHanTempTop, 600, 330), 12, left);
    lblHanTemp_->setText(tr("ﾊﾝ"));

    for (int n = 0; n < kYakuCells; ++n) {
        const int top = kGridTop + kGridRow * (n / 2);
        lblYaku_[n] = label(this, QStringLiteral("lblYaku%1").arg(n),
                            twips::rect(yakuLeft(n), top, kYakuNameWidth, 375), 12, left);
        setColor(lblYaku_[n], kYellow);
        lblYakuHan_[n] = label(this, QStringLiteral("lblYakuHan%1").arg(n),
                               twips::rect(yakuLeft(n) + kYakuNameWidth, top, kYakuHanWidth, 375), 12, right);
    }

    // The limit name starts 120 twips above the bottom row and is taller than it, for its larger
    // font.
    lblManganName_ = label(this, "lblManganName", twips::rect(240, kBottomTop - 120, 1920, 540), 18, left, true);
    setColor(lblManganName_, look::kRed);
    lblLastAgariScore_ = label(this, "lblLastAgariScore", twips::rect(2220, kBottomTop, 2400, 360), 12, left);
    lblOk_ = new LabelButton(QStringLiteral("OK"), this);
    lblOk_->setObjectName(QStringLiteral("lblOk"));
    lblOk_->setGeometry(twips::rect(4800, kBottomTop - 30, 870, 420));
    // A click on the framed OK emits this window's okClicked directly; the owner acts on that
    // signal.
    connect(lblOk_, &LabelButton::clicked, this, &frmScore::okClicked);

    // The large "役満" over the fu area, its dark green shadow 105 twips lower right.
    lblDekaYakuman_ = new ShadowLabel(this);
    lblDekaYakuman_->setObjectName(QStringLiteral("lblDekaYakuman"));
    lblDekaYakuman_->setFont(look::font(72, true));
    lblDekaYakuman_->setTextColor(look::kRed);
    lblDekaYakuman_->setShadowColor(look::kPanel);
    lblDekaYakuman_->setShadowOffset(QPoint(twips::px(105), twips::px(105)));
    lblDekaYakuman_->setAlignment(Qt::AlignCenter);
    // From 600 to 4710 across and 1200 to 2700 down, the large text covers the fu formula and the
    // basic-points line; it stays hidden unless a sheet sets bDekaYakuman.
    lblDekaYakuman_->setGeometry(twips::rect(600, 1200, kWidth - 1200, 1500));
    lblDekaYakuman_->setText(shownText("役満"));
    lblDekaYakuman_->hide();

    // Window load.
    fnScoreDispIni();
    lblBa_->clear();
    lblHouse_->clear();
}

// Empties the tiles, the yaku grid, formula columns 3 and 4 and the limit name, hides the large
// yakuman and shows the fu and basic rows again; the header and the total are not touched here,
// showSheet overwrites them.
void frmScore::fnScoreDispIni() {
    look::centreOnScreen(this);
    for (TileImage* t : imgAtama_) t->clear();
    for (TileImage* t : imgKumi_) t->clear();
    for (TileImage* t : imgKumi2_) t->clear();
    for (int n = 0; n < kYakuCells; ++n) {
        lblYaku_[n]->clear();
        lblYakuHan_[n]->clear();
    }
    formulaNames_[3]->clear();
    formulaNames_[4]->clear();
    formulaValues_[3]->clear();
    formulaValues_[4]->clear();
    lblManganName_->clear();
    lblDekaYakuman_->hide();
    fnScoreLabelIni(true);
}

// Every label of the group-fu row and of the formula is shown or hidden together.
void frmScore::showFuRow(bool shown) {
    lblAtama_->setVisible(shown);
    for (QLabel* l : lblPlus1_) l->setVisible(shown);
    for (int k = 1; k <= 4; ++k) lblKumi_[k]->setVisible(shown);
    lblKumiTotalSum_->setVisible(shown);
    for (QLabel* l : formulaNames_) l->setVisible(shown);
    for (QLabel* l : formulaValues_) l->setVisible(shown);
    for (QLabel* l : lblPlus2_) l->setVisible(shown);
}

// With true, the fu rows, the basic points and the han are all shown, which is the state every
// sheet starts from.
void frmScore::fnScoreLabelIni(bool b1) {
    showFuRow(b1);
    lblKihonKiriage_->setVisible(b1);
    lblHansuu_->setVisible(b1);
    lblHanTemp_->setVisible(b1);
}

// The reset comes first so that nothing of the previous win stays, and the visibility comes last
// so that the sheet's flags decide over the reset's showing of every row.
void frmScore::showSheet(const ScoreSheet& s) {
    fnScoreDispIni();

    lblBa_->setText(text(s.lblBa));
    lblHouse_->setText(text(s.lblHouse));
    lblFurikomi_->setText(text(s.lblFurikomi));

    // Blank leaves every tile as the reset cleared it; Sets fills the pair and the sixteen set
    // tiles, Row the fourteen of the single row.
    switch (s.paiDisplay) {
        case ScoreSheet::PaiDisplay::Blank: break;
        case ScoreSheet::PaiDisplay::Sets:
            for (int j = 0; j < 2; ++j) imgAtama_[j]->setTile(s.lstAtama[j]);
            for (int k = 1; k <= 4; ++k)
                for (int p = 0; p < 4; ++p) imgKumi_[4 * (k - 1) + p]->setTile(s.lstKumi[k][p]);
            break;
        case ScoreSheet::PaiDisplay::Row:
            for (int i = 0; i < 14; ++i) imgKumi2_[i]->setTile(s.lstHaiPai[i]);
            break;
    }

    lblAtama_->setText(text(s.lblAtamaText()));
    for (int k = 1; k <= 4; ++k) lblKumi_[k]->setText(text(s.lblKumiText(k)));
    lblKumiTotalSum_->setText(text(s.lblKumiTotalText()));
    formulaNames_[3]->setText(text(s.lblOtherName));
    formulaNames_[4]->setText(text(s.lblLastName));
    // The second formula value is the same group sum as the one after the "=" above it.
    formulaValues_[1]->setText(text(s.lblKumiTotalText()));
    formulaValues_[2]->setText(text(s.lblAgariTypeText()));
    formulaValues_[3]->setText(text(s.lblOtherText()));
    formulaValues_[4]->setText(text(s.lblLastText()));
    // Unlike the fixed "+" and "=" of the group row, the formula's signs come from the sheet.
    for (int i = 0; i < 4; ++i) lblPlus2_[i]->setText(text(s.lblPlus2[i]));
    lblKihonKiriage_->setText(text(s.lblKihonKiriage()));
    lblHansuu_->setText(QString::number(s.lblHansuu));

    for (int n = 0; n < kYakuCells; ++n) {
        lblYaku_[n]->setText(text(s.lblYaku(n)));
        lblYakuHan_[n]->setText(text(s.lblYakuHan(n)));
    }
    lblManganName_->setText(text(s.lblManganName));
    lblLastAgariScore_->setText(text(s.lblLastAgariScore()));

    showFuRow(s.bFuRowShown);
    lblKihonKiriage_->setVisible(s.bKihonShown);
    lblHansuu_->setVisible(s.bKihonShown);
    lblHanTemp_->setVisible(s.bKihonShown);
    lblDekaYakuman_->setVisible(s.bDekaYakuman);
}

// isHidden reads this button's own hidden flag, so Enter counts while the OK has not been hidden
// itself.
void frmScore::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !lblOk_->isHidden()) {
        emit okClicked();
        return;
    }
    // Accepting the other keys keeps them from passing on to the parent widget.
    event->accept();  // other keys do nothing
}

// The window manager's close would leave the game waiting on a window nobody sees: it is refused,
// the OK is the way on.
void frmScore::closeEvent(QCloseEvent* event) { event->ignore(); }

// The window is centred again each time it is shown, not only when it is created.
void frmScore::showEvent(QShowEvent* event) {
    look::centreOnScreen(this);
    QWidget::showEvent(event);
}

}  // namespace zenvale
