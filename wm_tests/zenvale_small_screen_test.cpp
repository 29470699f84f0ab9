// SPDX-License-Identifier: GPL-3.0-or-later
// Zenvale started on a screen too small for the scale kept from a larger one (run under
// with_window_manager.sh -s 1366x768, or 1920x1080): the start lowers the scale for this run so
// that the table and the hand window below it lie on the screen, frames included, and the kept
// choice stays as it was for the next start on a larger screen.

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "display_scale.h"
#include "settings_store.h"
#include "table_rig.h"
#include "window_manager.h"

using namespace zenvale;
using namespace zenvale::testing;
using namespace wmtest;

namespace {
constexpr int kKeptScale = 300;
}

class ZenvaleSmallScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void tableAndHandWindowLieOnTheScreen() {
        QVERIFY(startScalePercent() < kKeptScale);
        QCOMPARE(records::SettingsStore().scalePercent(), kKeptScale);

        TableRig rig(std::make_unique<MtRandom>(99u));
        rig.onWait = [&] {
            if (rig.shows(rig.info().cmdOk())) QTest::keyClick(&rig.info(), Qt::Key_Return);
        };
        QVERIFY(waitFor([&] { return onScreen(&rig.title); }));
        rig.clickStart();
        QVERIFY(
            waitFor([&] { return rig.discardAwaited() && onScreen(&rig.disp()) && onScreen(&rig.hand()); }));
        const QRect free = rig.disp().screen()->availableGeometry();
        QVERIFY2(waitFor([&] { return free.contains(rig.disp().frameGeometry()); }),
                 "the table runs off the screen");
        QVERIFY2(waitFor([&] { return free.contains(rig.hand().frameGeometry()); }),
                 "the hand window runs off the screen");
    }
};

int main(int argc, char** argv) {
    // The settings of this run only, with a scale kept from a larger screen.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    records::SettingsStore().setScalePercent(kKeptScale);
    applyDisplayScale(argc, argv);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ZenvaleSmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zenvale_small_screen_test.moc"
