// SPDX-License-Identifier: GPL-3.0-or-later
// The score window over score sheets of real wins scored by the engine: the fu formula of a
// self-drawn pinfu and of a closed ron, the pictures of sets, kans and special hands, seven pairs,
// a yakuman, and the OK.

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "frmScore.h"
#include "label_button.h"
#include "look.h"
#include "shadow_label.h"
#include "tile_image.h"
#include "twips.h"
#include "window_samples.h"

using namespace zenvale;

namespace {

// Returns a label's text, or the marker "<hidden>" when the label itself was hidden, so one
// comparison checks both visibility and text. isHidden looks only at the label's own hide flag, so
// this works while the window was never shown. A missing name stops the whole run through qFatal
// rather than failing one check, so a renamed label shows up at once.
QString shown(const frmScore& w, const char* name) {
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    if (!l) qFatal("no label %s", name);
    return l->isHidden() ? QStringLiteral("<hidden>") : l->text();
}

// Returns the picture a named tile image holds. An image that shows nothing compares equal to a
// default TilePicture(), which the tests use as the empty slot. A missing name stops the run, as
// in shown.
TilePicture picture(const frmScore& w, const QString& name) {
    auto* t = w.findChild<TileImage*>(name);
    if (!t) qFatal("no image %s", qPrintable(name));
    return t->picture();
}

// Expected value for picture comparisons: the upright picture of the parsed tile code.
TilePicture face(const char* code) { return uprightPicture(TileCode::parse(code)); }

// Riichi with a closed kan of 5P, won by ron on 9S from seat 2.
WinScenario closedKanRon() {
    WinScenario w;
    w.hand = samples::tilesOf("1M 2M 3M 4S 5S 6S 7S 8S 9M 9M");
    // The kan holds four tiles but stands for one set, so the ten hand tiles, this set and the win
    // tile give four sets and a pair: 1M 2M 3M, 4S 5S 6S, 7S 8S 9S with the win, the kan, and the
    // 9M pair.
    w.melds = {{samples::tilesOf("5P 5P 5P 5P"), {"1"}}};
    w.win = TileCode::parse("9S");
    // The win comes from seat 2 while seat 1 is the dealer and the only seat in riichi; the kan
    // test below reads only the kan's block and its fu from the result.
    w.from = 2;
    w.dealer = 1;
    w.riichi = true;
    w.riichiSeats = {1};
    w.dora = samples::tilesOf("1P 2P");
    w.ura = samples::tilesOf("3P 4P");
    return w;
}

}  // namespace

// Each private slot is one test. A slot ending in _data fills the table of rows, and QTest runs
// the slot of the same name once per row, with QFETCH and QTEST reading that row's columns.
class ScoreWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The columns pack the expected texts of several labels into lists, in the label order noted
    // beside each column, so one row checks the whole fu formula of one win. Kind 0 picks the
    // self-drawn pinfu sample and kind 1 the closed ron.
    void fuFormula_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("furikomi");
        QTest::addColumn<QStringList>("groupFu");  // lblAtama, lblKumi1..4, lblKumiTotalSum
        QTest::addColumn<QStringList>("names");    // lblOtherName, lblLastName
        QTest::addColumn<QStringList>("values");   // lblKumiTotal, lblAgariType, lblOther, lblLast
        QTest::addColumn<QStringList>("signs");    // lblPlus2(0..3)
        QTest::addColumn<QString>("kihon");
        QTest::addColumn<QString>("total");
        // Self-drawn pinfu: every group is 0 fu and the formula stops after its third term, so "="
        // sits in the third sign while lblLast and the fourth sign stay empty; 20 is already a
        // multiple of ten.
        QTest::newRow("self-drawn pinfu: 20 + 0 + 0 = 20")
            << 0 << "ツモ" << QStringList{"0", "0", "0", "0", "0", "0"} << QStringList{"計", ""}
            << QStringList{"0", "0", "20", ""} << QStringList{"+", "+", "=", ""} << "基本点(切り上げ) = 20点"
            << "総あがり点 1500";
        // Closed ron: the 8 fu of the first set go into lblKumi1 and its sum, lblOther holds 10,
        // and 20 + 8 + 0 + 10 = 38 is rounded up to the next ten, giving the 40 of the kihon
        // label.
        QTest::newRow("closed ron: 20 + 8 + 0 + 10 = 38")
            << 1 << "ロン(南家)" << QStringList{"0", "8", "0", "0", "0", "8"} << QStringList{"加符", "計"}
            << QStringList{"8", "0", "10", "38"} << QStringList{"+", "+", "+", "="} << "基本点(切り上げ) = 40点"
            << "総あがり点 2600";
    }
    // Each row builds a fresh window, so no text is left over from another row; the checks outside
    // QTEST hold for both samples.
    void fuFormula() {
        QFETCH(int, kind);
        frmScore w;
        w.showSheet(samples::scored(kind == 0 ? samples::selfDrawnPinfu() : samples::closedRon()));
        // Both samples are scored in the same round and seat, so these two labels are compared to
        // constants.
        QCOMPARE(shown(w, "lblBa"), QStringLiteral("東場"));
        QCOMPARE(shown(w, "lblHouse"), QStringLiteral("北家"));
        QTEST(shown(w, "lblFurikomi"), "furikomi");
        const QStringList groupFu{shown(w, "lblAtama"), shown(w, "lblKumi1"), shown(w, "lblKumi2"),
                                  shown(w, "lblKumi3"), shown(w, "lblKumi4"), shown(w, "lblKumiTotalSum")};
        QTEST(groupFu, "groupFu");
        // The three fu name labels are compared joined together; how the text is split between
        // them is not checked.
        QCOMPARE(shown(w, "lblFuName0") + shown(w, "lblFuName1") + shown(w, "lblFuName2"),
                 QStringLiteral("副底組み聴牌形"));
        QTEST((QStringList{shown(w, "lblOtherName"), shown(w, "lblLastName")}), "names");
        // The base term is 20 in both rows, before any group or win-type fu.
        QCOMPARE(shown(w, "lblFuValue0"), QStringLiteral("20"));
        QTEST((QStringList{shown(w, "lblKumiTotal"), shown(w, "lblAgariType"), shown(w, "lblOther"),
                           shown(w, "lblLast")}),
              "values");
        QTEST((QStringList{shown(w, "lblPlus2_0"), shown(w, "lblPlus2_1"), shown(w, "lblPlus2_2"),
                           shown(w, "lblPlus2_3")}),
              "signs");
        QTEST(shown(w, "lblKihonKiriage"), "kihon");
        // lblHanTemp holds only a fixed caption.
        QCOMPARE(shown(w, "lblHanTemp"), QStringLiteral("ﾊﾝ"));
        QTEST(shown(w, "lblLastAgariScore"), "total");
        // Neither score reaches a limit hand, so the limit name label is empty rather than hidden,
        // and the large yakuman caption stays hidden.
        QCOMPARE(shown(w, "lblManganName"), QString());
        QVERIFY(w.findChild<ShadowLabel*>(QStringLiteral("lblDekaYakuman"))->isHidden());
    }

    void standardHandShowsPairSetsAndYakuInOrder() {
        frmScore w;
        w.showSheet(samples::scored(samples::closedRon()));
        // The closed ron's pair is 5M, shown in both pair images.
        QCOMPARE(picture(w, QStringLiteral("imgAtama0")), face("5M"));
        QCOMPARE(picture(w, QStringLiteral("imgAtama1")), face("5M"));
        // Concealed sets in ascending order of their first tile; a set of three leaves its
        // fourth image empty.
        const char* sets[4][3] = {{"1M", "1M", "1M"}, {"4P", "5P", "6P"}, {"2S", "3S", "4S"}, {"6S", "7S", "8S"}};
        // Block k uses imgKumi(4k) to imgKumi(4k+3). For k = 2 the 2S 3S 4S set fills imgKumi8 to
        // imgKumi10, and imgKumi11 stays empty.
        for (int k = 0; k < 4; ++k) {
            for (int p = 0; p < 3; ++p)
                QCOMPARE(picture(w, QStringLiteral("imgKumi%1").arg(4 * k + p)), face(sets[k][p]));
            QCOMPARE(picture(w, QStringLiteral("imgKumi%1").arg(4 * k + 3)), TilePicture());
        }
        // The fourteen-image row used by seven pairs and the thirteen orphans stays empty for a
        // standard hand.
        for (int i = 0; i < 14; ++i) QCOMPARE(picture(w, QStringLiteral("imgKumi2_%1").arg(i)), TilePicture());
        // Each yaku cell is checked as name and han joined: 立直 with 1 han, then ドラ with 1.
        QCOMPARE(shown(w, "lblYaku0") + shown(w, "lblYakuHan0"), QStringLiteral("立直1"));
        QCOMPARE(shown(w, "lblYaku1") + shown(w, "lblYakuHan1"), QStringLiteral("ドラ1"));
        // The third cell is empty, so exactly two yaku are listed.
        QCOMPARE(shown(w, "lblYaku2") + shown(w, "lblYakuHan2"), QString());
        // lblHansuu is the total, 1 + 1 = 2.
        QCOMPARE(shown(w, "lblHansuu"), QStringLiteral("2"));
    }

    void kanFillsAllFourImagesOfItsBlock() {
        frmScore w;
        // The sheet is kept so the test can find the block the scorer put the kan in instead of
        // assuming a position.
        const ScoreSheet sheet = samples::scored(closedKanRon());
        w.showSheet(sheet);
        // -1 means no kan found until a set of four tiles turns up.
        int block = -1;
        // lstKumi indices 1 to 4 hold the sets and map to 0-based blocks. A kan in lstKumi[3]
        // gives block 2, imgKumi8 to imgKumi11 and lblKumi3.
        for (int k = 1; k <= 4; ++k)
            if (sheet.lstKumi[k].size() == 4) block = k - 1;
        QVERIFY(block >= 0);
        // All four images of the block show 5P, unlike a set of three, whose fourth image stays
        // empty.
        for (int p = 0; p < 4; ++p) QCOMPARE(picture(w, QStringLiteral("imgKumi%1").arg(4 * block + p)), face("5P"));
        // A concealed kan of 5P: the concealed triplet value 4 doubled.
        QCOMPARE(shown(w, qPrintable(QStringLiteral("lblKumi%1").arg(block + 1))), QStringLiteral("8"));
    }

    void sevenPairsShowOneRowAndTheFixedFiftyFu() {
        frmScore w;
        // Seven pairs have no sets, so the window puts all fourteen tiles in the single row and
        // hides the fu formula.
        w.showSheet(samples::scored(samples::sevenPairs()));
        // Expected row in hand order, each pair on two neighbouring images, with the honours last.
        const char* row[14] = {"1M", "1M", "3P", "3P", "5P", "5P", "7S", "7S", "9S", "9S", "白", "白", "南", "南"};
        for (int i = 0; i < 14; ++i) QCOMPARE(picture(w, QStringLiteral("imgKumi2_%1").arg(i)), face(row[i]));
        // The pair image and all sixteen set images stay empty.
        QCOMPARE(picture(w, QStringLiteral("imgAtama0")), TilePicture());
        for (int i = 0; i < 16; ++i) QCOMPARE(picture(w, QStringLiteral("imgKumi%1").arg(i)), TilePicture());
        // This sample covers every part of the fu formula, including the plus signs of both rows,
        // and all of it must be hidden.
        for (const char* hiddenLabel : {"lblAtama", "lblKumi1", "lblKumiTotalSum", "lblPlus1_0", "lblPlus1_4",
                                        "lblFuName0", "lblOtherName", "lblKumiTotal", "lblOther", "lblPlus2_0"})
            QCOMPARE(shown(w, hiddenLabel), QStringLiteral("<hidden>"));
        // The basic points read 50 with no rounding wording, unlike the 基本点(切り上げ) text of the
        // formula.
        QCOMPARE(shown(w, "lblKihonKiriage"), QStringLiteral("基本点 = 50点"));
        // Four han: seven pairs 2 plus dora 2.
        QCOMPARE(shown(w, "lblHansuu"), QStringLiteral("4"));
        QCOMPARE(shown(w, "lblYaku0") + shown(w, "lblYakuHan0"), QStringLiteral("七対子2"));
        QCOMPARE(shown(w, "lblYaku1") + shown(w, "lblYakuHan1"), QStringLiteral("ドラ2"));
        // At 4 han and 50 fu the limit name 満貫 is shown, with a total of 12000.
        QCOMPARE(shown(w, "lblManganName"), QStringLiteral("満貫"));
        QCOMPARE(shown(w, "lblLastAgariScore"), QStringLiteral("総あがり点 12000"));
    }

    void yakumanHidesTheFuDisplayAndShowsTheLargeCaption() {
        frmScore w;
        w.showSheet(samples::scored(samples::thirteenOrphans()));
        // The thirteen orphans sample is scored in 南場, unlike the fu samples.
        QCOMPARE(shown(w, "lblBa"), QStringLiteral("南場"));
        auto* big = w.findChild<ShadowLabel*>(QStringLiteral("lblDekaYakuman"));
        // The large caption is shown only for the yakuman.
        QVERIFY(!big->isHidden());
        QCOMPARE(big->text(), QStringLiteral("役満"));
        // Its shadow is a dark green (0, 64, 0), offset diagonally.
        QCOMPARE(big->shadowColor(), QColor(0, 64, 0));
        QCOMPARE(big->shadowOffset(), QPoint(7, 7));  // 105 twips
        // The fu, basic points and han labels are all hidden for a yakuman.
        for (const char* hiddenLabel : {"lblAtama", "lblKumiTotal", "lblOther", "lblKihonKiriage", "lblHansuu",
                                        "lblHanTemp"})
            QCOMPARE(shown(w, hiddenLabel), QStringLiteral("<hidden>"));
        // The only yaku cell shows 役満 in place of a han count.
        QCOMPARE(shown(w, "lblYaku0") + shown(w, "lblYakuHan0"), QStringLiteral("国士無双役満"));
        QCOMPARE(shown(w, "lblYaku1"), QString());
        // The limit name label stays empty, and the large caption takes its place.
        QCOMPARE(shown(w, "lblManganName"), QString());
        QCOMPARE(shown(w, "lblLastAgariScore"), QStringLiteral("総あがり点 32000"));
        // The thirteen orphans also use the single fourteen-image row, whose last image holds 北.
        QCOMPARE(picture(w, QStringLiteral("imgKumi2_13")), face("北"));
    }

    // Each result is shown on a window that showed another before: nothing of the last one stays.
    void nextResultLeavesNothingOfTheLast() {
        // One window shows three sheets in turn: yakuman, seven pairs, then pinfu. Each step
        // checks what the previous sheet had set.
        frmScore w;
        w.showSheet(samples::scored(samples::thirteenOrphans()));
        w.showSheet(samples::scored(samples::sevenPairs()));
        // The yakuman caption is hidden again once seven pairs follow.
        QVERIFY(w.findChild<ShadowLabel*>(QStringLiteral("lblDekaYakuman"))->isHidden());
        // The han label holds the seven pairs' 4, after being hidden for the yakuman.
        QCOMPARE(shown(w, "lblHansuu"), QStringLiteral("4"));
        w.showSheet(samples::scored(samples::selfDrawnPinfu()));
        // The seven pairs row is emptied for the standard pinfu hand.
        QCOMPARE(picture(w, QStringLiteral("imgKumi2_0")), TilePicture());
        // lblOther, hidden for seven pairs, shows the pinfu's 20 again.
        QCOMPARE(shown(w, "lblOther"), QStringLiteral("20"));
        QCOMPARE(shown(w, "lblManganName"), QString());
        // Yaku cells filled by earlier sheets are cleared.
        QCOMPARE(shown(w, "lblYaku2"), QString());
    }

    // The rows stand where the window's geometry puts them, in the window's colours.
    void rowsAndColours() {
        // No sheet is shown: the positions and colours are set when the window is built.
        frmScore w;
        auto top = [&](const QString& name) { return w.findChild<QWidget*>(name)->y(); };
        // Expected positions are given in twips and converted with twips::px before the
        // comparison.
        QCOMPARE(top(QStringLiteral("lblBa")), twips::px(240));
        QCOMPARE(top(QStringLiteral("imgAtama0")), twips::px(630));
        // The pair images and the last set image share the 630-twip row.
        QCOMPARE(top(QStringLiteral("imgKumi15")), twips::px(630));
        QCOMPARE(top(QStringLiteral("imgKumi2_0")), twips::px(840));
        QCOMPARE(top(QStringLiteral("lblAtama")), twips::px(1050));
        QCOMPARE(top(QStringLiteral("lblOtherName")), twips::px(1470));
        QCOMPARE(top(QStringLiteral("lblOther")), twips::px(1785));
        QCOMPARE(top(QStringLiteral("lblKihonKiriage")), twips::px(2205));
        QCOMPARE(top(QStringLiteral("lblHanTemp")), twips::px(2310));
        QCOMPARE(top(QStringLiteral("lblLastAgariScore")), twips::px(5880));
        // imgKumi2: one row, 210 twips apart.
        auto* row0 = w.findChild<TileImage*>(QStringLiteral("imgKumi2_0"));
        auto* row13 = w.findChild<TileImage*>(QStringLiteral("imgKumi2_13"));
        // The span 13 × 210 = 2730 twips is converted as one number, so the test checks the whole
        // span rather than each step.
        QCOMPARE(row13->x() - row0->x(), twips::px(13 * 210));
        // The yaku grid: cell n in row n div 2, left column for even n.
        for (int n = 0; n < 12; ++n) {
            auto* name = w.findChild<QLabel*>(QStringLiteral("lblYaku%1").arg(n));
            auto* han = w.findChild<QLabel*>(QStringLiteral("lblYakuHan%1").arg(n));
            QCOMPARE(name->y(), twips::px(2730 + 525 * (n / 2)));
            QCOMPARE(han->y(), name->y());
            QVERIFY(han->x() > name->x());
            // n ^ 1 flips the lowest bit to give the other cell of the same row, for example 4 and
            // 5, or 10 and 11.
            const int other = w.findChild<QLabel*>(QStringLiteral("lblYaku%1").arg(n ^ 1))->x();
            QVERIFY(n % 2 == 0 ? name->x() < other : name->x() > other);
            // Yaku names are yellow and han counts are white.
            QCOMPARE(name->palette().color(QPalette::WindowText), QColor(255, 255, 0));
            QCOMPARE(han->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        }
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblManganName"))->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        auto* big = w.findChild<ShadowLabel*>(QStringLiteral("lblDekaYakuman"));
        // The large caption's text is red, like the limit name.
        QCOMPARE(big->textColor(), QColor(255, 0, 0));
        QCOMPARE(big->font().pixelSize(), 96);  // 72 points
        // The window background is the felt green (0, 128, 0).
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 128, 0));
    }

    void okByClickOrEnterOnlyAndTheWindowManagerCannotClose() {
        frmScore w;
        w.showSheet(samples::scored(samples::selfDrawnPinfu()));
        w.show();
        // The window is shown and exposed so that the key and mouse clicks below go to a visible
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("点数計算"));
        QCOMPARE(w.size(), QSize(394, 433));
        QSignalSpy ok(&w, &frmScore::okClicked);
        // None of these keys counts as OK, Escape included.
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Y, Qt::Key_Escape, Qt::Key_N}) QTest::keyClick(&w, k);
        QCOMPARE(ok.count(), 0);
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(ok.count(), 1);
        // Keypad Enter works as Return does.
        QTest::keyClick(&w, Qt::Key_Enter);
        QCOMPARE(ok.count(), 2);
        // A left click on the OK label counts the same as the keys.
        QTest::mouseClick(w.lblOk(), Qt::LeftButton);
        QCOMPARE(ok.count(), 3);
        // QWidget::close returns false when the close is refused, so a close request leaves the
        // window on screen.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
    }

    // The OK is a framed label like the other windows' buttons: white text and frame on the
    // felt, no grey panel and no black text.
    void okIsWhiteOnTheFelt() {
        frmScore w;
        w.showSheet(samples::scored(samples::selfDrawnPinfu()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Only the OK label's area of the rendered window is examined.
        const QImage ok = w.grab(w.lblOk()->geometry()).toImage();
        // Each pixel counts as exact felt, exact text colour, or neither of these and no blend of
        // them.
        int felt = 0, white = 0, other = 0;
        for (int y = 0; y < ok.height(); ++y)
            for (int x = 0; x < ok.width(); ++x) {
                const QColor c = ok.pixelColor(x, y);
                // With the felt as the window's (0, 128, 0) and white text, a blend at share t is
                // (255t, 128 + 127t, 255t). Red equals blue and green is about 128 + red / 2, so
                // an antialiased edge such as (128, 192, 128) passes. Grey (192, 192, 192) fails
                // by 32 on green, and black fails by 128.
                if (c == look::kFelt)
                    ++felt;
                else if (c == look::kText)
                    ++white;
                else if (std::abs(c.red() - c.blue()) > 8 || std::abs(c.green() - (128 + c.red() / 2)) > 12)
                    ++other;  // not a blend of felt green and white: grey, black
            }
        // More than half the label must be bare felt, so no panel fills it.
        QVERIFY2(felt > ok.width() * ok.height() / 2, qPrintable(QStringLiteral("felt %1").arg(felt)));
        QVERIFY2(white > ok.width() * 2, qPrintable(QStringLiteral("white %1").arg(white)));  // frame and text
        // No pixel may be grey, black or any other colour outside the felt-to-white blend.
        QCOMPARE(other, 0);
    }
};

// QTEST_MAIN supplies main and creates the application object the widgets need. The .moc include
// is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ScoreWindowTest)
#include "score_window_test.moc"
