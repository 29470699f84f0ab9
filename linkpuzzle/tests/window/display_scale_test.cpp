// SPDX-License-Identifier: GPL-3.0-or-later
// The display scale: which scale fits a screen, how it is kept in the settings, and the menu that
// chooses the scale for the next start.
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "display_scale.h"
#include "window_rig.h"

using tessaro::testing::WindowRig;

namespace tessaro {

// Runs the scale checks as Qt test slots; each `_data` slot fills a table whose rows QTest feeds,
// one at a time, to the slot of the same name without the suffix.
class DisplayScaleTest : public QObject {
    Q_OBJECT

private slots:
    void largestScaleThatFitsIn80PercentOfTheScreen_data();
    void largestScaleThatFitsIn80PercentOfTheScreen();
    void keptScaleIsLoweredToTheLargestThatFitsTheScreen_data();
    void keptScaleIsLoweredToTheLargestThatFitsTheScreen();
    void menuMarksTheScalesTooLargeForTheScreen();
    void keptScaleIsReadBackAndOddValuesAreIgnored();
    void menuEntryFollowsTheBestScoresAndKeepsTheChoice();
};

// Each row is a free screen area and the largest scale whose window fits in 80 % of both sides; at
// 100 % the window is 542 x 408, so 150 % is 813 x 612 and 300 % is 1626 x 1224.
void DisplayScaleTest::largestScaleThatFitsIn80PercentOfTheScreen_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("percent");
    // Free areas of common screens (task bar taken off).
    QTest::newRow("640x480") << QSize(640, 480) << 100;         // not even 100 % fits: 100
    QTest::newRow("1366x728") << QSize(1366, 728) << 100;       // 150 %: 612 high > 582
    QTest::newRow("1280x1024") << QSize(1280, 984) << 150;      // 200 %: 1084 wide > 1024
    QTest::newRow("1920x1040") << QSize(1920, 1040) << 200;
    QTest::newRow("1080x1880 portrait") << QSize(1080, 1880) << 150;
    // 0.8 x 1400 is 1120, so 250 % (1020 high) fits and 300 % (1224 high) does not.
    QTest::newRow("2560x1400") << QSize(2560, 1400) << 250;
    QTest::newRow("3840x2120") << QSize(3840, 2120) << 300;
    QTest::newRow("7680x4280") << QSize(7680, 4280) << 300;     // nothing above 300 %
    // At the edge: 200 % is 1084 x 816, which fits 1355 x 1020 exactly and not one pixel less.
    QTest::newRow("exactly 200 %") << QSize(1355, 1020) << 200;
    QTest::newRow("a pixel short in width") << QSize(1354, 1020) << 150;
    QTest::newRow("a pixel short in height") << QSize(1355, 1019) << 150;
    QTest::newRow("unknown screen") << QSize() << 100;
}

void DisplayScaleTest::largestScaleThatFitsIn80PercentOfTheScreen() {
    QFETCH(QSize, available);
    QFETCH(int, percent);
    // The window size is passed in, so the same function serves any window.
    QCOMPARE(display::fittingScale(display::kWindowSize, available), percent);
}

// Unlike the rows above, these add the frame to the window and compare the sum with the whole
// screen, with no 80 % margin; 200 % needs 1084 + 12 by 816 + 36, which is 1096 x 852.
void DisplayScaleTest::keptScaleIsLoweredToTheLargestThatFitsTheScreen_data() {
    QTest::addColumn<int>("kept");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("percent");
    // The window with the window manager's frame: 542 x 408 at 100 %, and 12 across, 36 down.
    QTest::newRow("300 % on a laptop") << 300 << QSize(1366, 768) << 150;
    QTest::newRow("300 % on full HD") << 300 << QSize(1920, 1080) << 250;
    QTest::newRow("250 % on full HD") << 250 << QSize(1920, 1080) << 250;
    QTest::newRow("300 % on 4K") << 300 << QSize(3840, 2160) << 300;
    QTest::newRow("never raised") << 200 << QSize(3840, 2160) << 200;
    QTest::newRow("150 % on 800x600") << 150 << QSize(800, 600) << 100;
    QTest::newRow("nothing fits") << 100 << QSize(640, 400) << 100;
    QTest::newRow("unknown screen keeps the choice") << 250 << QSize() << 250;
    QTest::newRow("exactly 200 %") << 300 << QSize(1096, 852) << 200;
    QTest::newRow("a pixel short in height") << 300 << QSize(1096, 851) << 150;
    QTest::newRow("a pixel short in width") << 300 << QSize(1095, 852) << 150;
}

void DisplayScaleTest::keptScaleIsLoweredToTheLargestThatFitsTheScreen() {
    QFETCH(int, kept);
    QFETCH(QSize, available);
    QFETCH(int, percent);
    // The kept scale is the ceiling: a larger screen never raises it, and an unknown screen leaves
    // it as it is.
    QCOMPARE(display::scaleForScreen(display::kWindowSize, kept, available), percent);
}

void DisplayScaleTest::menuMarksTheScalesTooLargeForTheScreen() {
    WindowRig rig;
    // The eighth field gives the screen size, 1366 x 768; by the rows above, 150 % is the largest
    // scale that fits it, so only the entries above 150 % get the mark.
    frmMain window(WindowServices{rig.clock, rig.pump, *rig.dialogs, rig.random, false, rig.bestScoresPath,
                                  rig.folder.filePath(QStringLiteral("Tessaro.conf")), QSize(1366, 768)});
    QStringList entries;
    for (int percent : display::kScales)
        entries << window.findChild<QAction*>(QStringLiteral("mnuScale%1").arg(percent))->text();
    const QString mark = QStringLiteral(" （この画面に収まりません）");
    QCOMPARE(entries, QStringList({"100%", "150%", "200%" + mark, "250%" + mark, "300%" + mark}));
}

void DisplayScaleTest::keptScaleIsReadBackAndOddValuesAreIgnored() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tessaro.conf"));
    // A fresh settings object is opened for every read and write, so each value checked is the one
    // stored in the file.
    QCOMPARE(display::storedScale(*display::openSettings(path)), 0);  // nothing kept yet
    for (int percent : display::kScales) {
        display::storeScale(*display::openSettings(path), percent);
        QCOMPARE(display::storedScale(*display::openSettings(path)), percent);
    }
    // Values that are not one of the menu's scales, or not numbers at all, are each read back as
    // 0, the same as nothing kept.
    const char* odd[] = {"175", "0", "-100", "1000", "abc", "", "2"};
    for (const char* value : odd) {
        display::openSettings(path)->setValue(QStringLiteral("Display/Scale"), QString::fromLatin1(value));
        QCOMPARE(display::storedScale(*display::openSettings(path)), 0);
    }
    // The factor is the percent divided by 100, written without trailing zeros.
    QCOMPARE(display::scaleFactorText(100), QByteArray("1"));
    QCOMPARE(display::scaleFactorText(150), QByteArray("1.5"));
    QCOMPARE(display::scaleFactorText(250), QByteArray("2.5"));
}

void DisplayScaleTest::menuEntryFollowsTheBestScoresAndKeepsTheChoice() {
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("Tessaro.conf"));
    display::storeScale(*display::openSettings(conf), 150);
    // The rig keeps its settings in its own folder; point it at this one.
    WindowRig rig;
    // No screen size is given here, unlike the window above.
    frmMain window(WindowServices{rig.clock, rig.pump, *rig.dialogs, rig.random, false, rig.bestScoresPath, conf});

    QStringList names;
    for (QAction* a : window.findChild<QMenu*>(QStringLiteral("mnuGame"))->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // The order is checked only from mnuEnd on, so entries added earlier in the menu do not affect
    // this check.
    QCOMPARE(names.mid(names.indexOf(QStringLiteral("mnuEnd"))), QStringList({"mnuEnd", "-", "mnuBestScores", "mnuScale", "mnuLanguage"}));
    QAction* scale = window.findChild<QAction*>(QStringLiteral("mnuScale"));
    QCOMPARE(scale->text(), QStringLiteral("表示倍率"));
    QMenu* menu = scale->menu();
    QVERIFY(menu);
    QStringList entries, checked;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        entries << a->text();
        if (a->isChecked()) checked << a->text();
    }
    // The last entry is a note that the choice takes effect at the next start; separators are
    // skipped so they do not count as entries.
    QCOMPARE(entries, QStringList({"100%", "150%", "200%", "250%", "300%", "次回の起動から有効"}));
    // The checked entry comes from the 150 stored in the settings before the window was built.
    QCOMPARE(checked, QStringList({"150%"}));

    // The device pixel ratio is recorded before the choice, to show afterwards that choosing a
    // scale does not resize the running window.
    const qreal ratio = window.devicePixelRatioF();
    window.findChild<QAction*>(QStringLiteral("mnuScale250"))->trigger();
    QCOMPARE(display::storedScale(*display::openSettings(conf)), 250);
    QVERIFY(window.findChild<QAction*>(QStringLiteral("mnuScale250"))->isChecked());
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("mnuScale150"))->isChecked());
    QCOMPARE(window.devicePixelRatioF(), ratio);  // the running window keeps its size
}

}  // namespace tessaro

// QTEST_MAIN builds the application and runs every private slot of the test class in order.
QTEST_MAIN(tessaro::DisplayScaleTest)
#include "display_scale_test.moc"
