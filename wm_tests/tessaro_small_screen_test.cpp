// SPDX-License-Identifier: GPL-3.0-or-later
// Tessaro started on a screen too small for the scale kept from a larger one (run under
// with_window_manager.sh -s 1366x768): the start lowers the scale for this run so that the
// window, frame included, lies on the screen; the kept choice stays as it was, and the scale
// menu marks the scales that do not fit this screen.

#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "display_scale.h"
#include "window_manager.h"
#include "window_rig.h"

using namespace tessaro;
using namespace wmtest;

namespace {
constexpr int kKeptScale = 300;
}

class TessaroSmallScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void windowLiesOnTheScreenAndTheChoiceIsKept() {
        testing::WindowRig rig;
        QVERIFY(waitFor([&] { return onScreen(rig.window.get()); }));
        const QRect free = rig.window->screen()->availableGeometry();
        QVERIFY2(waitFor([&] { return free.contains(rig.window->frameGeometry()); }),
                 "the window runs off the screen");
        QCOMPARE(display::storedScale(*display::openSettings()), kKeptScale);
    }

    void scaleMenuMarksTheScalesTooLargeForThisScreen() {
        testing::WindowRig rig;
        const QSize screen = display::startAvailableScreen();
        QVERIFY(!screen.isEmpty());
        int marked = 0;
        for (int percent : display::kScales) {
            const QAction* a = rig.action(qPrintable(QStringLiteral("mnuScale%1").arg(percent)));
            QVERIFY(a);
            const bool fits = display::scaleFitsScreen(display::kWindowSize, percent, screen);
            const QString plain = QStringLiteral("%1%").arg(percent);
            QCOMPARE(a->text(), fits ? plain : plain + QStringLiteral(" （この画面に収まりません）"));
            marked += fits ? 0 : 1;
        }
        QVERIFY(marked > 0);  // the kept 300 % among them
    }
};

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    display::storeScale(*display::openSettings(), kKeptScale);
    display::applyBeforeStart(argc, argv);
    QApplication app(argc, argv);
    TessaroSmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tessaro_small_screen_test.moc"
