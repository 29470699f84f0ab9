// SPDX-License-Identifier: GPL-3.0-or-later
// The hand window: pictures read from the hand, drops onto the 70 x 100 grid (by the drop
// procedure and by real mouse drags), "牌の整列", double-click discards only while a discard is
// awaited, keys passed on, its place under the table window (taken when it first shows, kept
// where the player moves it).

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include "frmHand.h"
#include "table_rig.h"
#include "tile_image.h"
#include "twips.h"
#include "window_samples.h"

using namespace zenvale;

namespace {

HandList handOf(const char* text) {
    HandList h;
    for (TileCode c : samples::tilesOf(text)) h.push_back(c);
    return h;
}

struct HandRig {
    frmHand w;
    HandList hand = handOf("1M 2M 3M 5P 6P 7P 2S 3S 4S 6S 7S 9M 9M");
    bool discardAwaited = false;
    HandRig() {
        w.handSource = [this] { return hand; };
        w.discardAwaited = [this] { return discardAwaited; };
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) qFatal("hand window not shown");
        w.fnHandPaiRiPai();
    }
    QPoint centreOf(int i) const { return w.imgHandPai(i)->geometry().center(); }
};

}  // namespace

class HandWindowTest : public QObject {
    Q_OBJECT
private slots:
    void picturesFollowTheHandAndKeepTheirPlaces() {
        HandRig r;
        QCOMPARE(r.w.windowTitle(), QStringLiteral("手牌"));
        for (int i = 0; i < 13; ++i) {
            QVERIFY(r.w.imgHandPai(i)->isVisible());
            QCOMPARE(r.w.imgHandPai(i)->picture(), uprightPicture(r.hand[i]));
            QCOMPARE(r.w.imgHandPai(i)->geometry(), twips::rect(350 + 350 * i, 600, 360, 435));
        }
        QVERIFY(r.w.imgHandPai(13)->isHidden());  // 13 tiles held

        // A dragged tile keeps its place on the next read, which shows the drawn tile in the last
        // picture at its home.
        r.w.fnDropPai(2, 1400, 130, 0, 0);
        r.hand.push_back(TileCode::parse("8S"));
        r.w.fnReadPai();
        QCOMPARE(r.w.pictureLeft(2), 1400);
        QCOMPARE(r.w.pictureTop(2), 100);
        QVERIFY(r.w.imgHandPai(13)->isVisible());
        QCOMPARE(r.w.imgHandPai(13)->picture(), uprightPicture(TileCode::parse("8S")));
        QCOMPARE(r.w.pictureLeft(13), 350 + 350 * 13);

        // The hidden "読み込み" reads the hand again, places untouched.
        r.hand.removeAt(0);
        r.w.mnuRead()->trigger();
        QVERIFY(!r.w.mnuRead()->isVisible());
        QCOMPARE(r.w.imgHandPai(0)->picture(), uprightPicture(TileCode::parse("2M")));
        QVERIFY(r.w.imgHandPai(13)->isHidden());
        QCOMPARE(r.w.pictureLeft(2), 1400);
    }

    void dropsLandOnTheGrid_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("grabX");
        QTest::addColumn<int>("grabY");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("x 431, grab 0") << 431 << 600 << 0 << 0 << 420 << 600;
        QTest::newRow("x -10, grab 0") << -10 << 600 << 0 << 0 << -70 << 600;
        QTest::newRow("left of the grab point") << 100 << 50 << 180 << 120 << -140 << -100;
        QTest::newRow("exact grid") << 700 << 300 << 0 << 0 << 700 << 300;
        QTest::newRow("grab inside the tile") << 2000 << 899 << 200 << 300 << 1750 << 500;
    }
    void dropsLandOnTheGrid() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, grabX);
        QFETCH(int, grabY);
        HandRig r;
        r.w.fnDropPai(5, x, y, grabX, grabY);
        QTEST(r.w.pictureLeft(5), "left");
        QTEST(r.w.pictureTop(5), "top");
        QFETCH(int, left);
        QFETCH(int, top);
        QCOMPARE(r.w.imgHandPai(5)->pos(), twips::point(left, top));
    }

    // Real drags: the grab point is where the mouse went down inside the picture, the place
    // lands on the grid; a click without a move leaves the tile where it was; a drop outside the
    // window puts it back.
    void mouseDrags() {
        HandRig r;
        QWidget* area = r.w.tileArea();
        const QPoint start = r.centreOf(4);
        const int startLeft = r.w.pictureLeft(4);
        const int grabX = start.x() * 15 - startLeft;
        const int grabY = start.y() * 15 - r.w.pictureTop(4);

        QTest::mousePress(r.w.imgHandPai(4), Qt::LeftButton, {}, r.w.imgHandPai(4)->mapFrom(area, start));
        QTest::mouseRelease(r.w.imgHandPai(4), Qt::LeftButton, {}, r.w.imgHandPai(4)->mapFrom(area, start));
        QCOMPARE(r.w.pictureLeft(4), startLeft);
        QCOMPARE(r.w.pictureTop(4), 600);

        const QPoint target(40, 10);  // in the tile area, above the row
        TileImage* p = r.w.imgHandPai(4);
        QTest::mousePress(p, Qt::LeftButton, {}, p->mapFrom(area, start));
        QMouseEvent move(QEvent::MouseMove, QPointF(p->mapFrom(area, target)), p->mapToGlobal(p->mapFrom(area, target)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(p, &move);
        QTest::mouseRelease(p, Qt::LeftButton, {}, p->mapFrom(area, target));
        const int left = static_cast<int>(std::floor((target.x() * 15.0 - grabX) / 70)) * 70;
        const int top = static_cast<int>(std::floor((target.y() * 15.0 - grabY) / 100)) * 100;
        QCOMPARE(r.w.pictureLeft(4), left);
        QCOMPARE(r.w.pictureTop(4), top);
        QCOMPARE(p->pos(), twips::point(left, top));

        const QPoint outside(area->width() + 30, area->height() + 30);
        QTest::mousePress(p, Qt::LeftButton, {}, p->mapFrom(area, p->geometry().center()));
        QMouseEvent away(QEvent::MouseMove, QPointF(p->mapFrom(area, outside)), p->mapToGlobal(p->mapFrom(area, outside)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(p, &away);
        QTest::mouseRelease(p, Qt::LeftButton, {}, p->mapFrom(area, outside));
        QCOMPARE(r.w.pictureLeft(4), left);
        QCOMPARE(r.w.pictureTop(4), top);
    }

    void arrangeMenuPutsEveryTileBackInHandOrder() {
        HandRig r;
        r.w.fnDropPai(0, 3000, 0, 0, 0);
        r.w.fnDropPai(12, 100, 900, 0, 0);
        r.hand = handOf("1M 2M 3M 5P 6P 7P 2S 3S 4S 6S 7S 8S 9M 9M");
        QAction* arrange = r.w.mnuRiPai();
        QCOMPARE(arrange->text(), QStringLiteral("牌の整列"));
        QVERIFY(r.w.findChild<QMenuBar*>()->actions().contains(arrange));
        arrange->trigger();
        for (int i = 0; i < 14; ++i) {
            QCOMPARE(r.w.pictureLeft(i), 350 + 350 * i);
            QCOMPARE(r.w.pictureTop(i), 600);
            QCOMPARE(r.w.imgHandPai(i)->picture(), uprightPicture(r.hand[i]));
        }
    }

    void doubleClickDiscardsOnlyWhileADiscardIsAwaited() {
        HandRig r;
        QSignalSpy discard(&r.w, &frmHand::discardRequested);
        TileImage* p = r.w.imgHandPai(6);
        QTest::mouseDClick(p, Qt::LeftButton);  // e.g. while a pon is asked
        QCOMPARE(discard.count(), 0);
        QVERIFY(p->isVisible());

        r.discardAwaited = true;
        QTest::mouseDClick(p, Qt::LeftButton);
        QCOMPARE(discard.count(), 1);
        QCOMPARE(discard.at(0).at(0).toInt(), 7);  // 1-based hand position
        QVERIFY(p->isHidden());
    }

    void keysGoToTheTableAndTheWindowManagerCannotClose() {
        HandRig r;
        QSignalSpy keys(&r.w, &frmHand::keyPressed);
        QTest::keyClick(&r.w, Qt::Key_C);
        QTest::keyClick(&r.w, Qt::Key_Return);
        QTest::keyClick(&r.w, Qt::Key_Home);
        QCOMPARE(keys.count(), 3);
        QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_C));
        QCOMPARE(keys.at(1).at(0).toInt(), int(Qt::Key_Return));
        QCOMPARE(keys.at(2).at(0).toInt(), int(Qt::Key_Home));
        QVERIFY(!r.w.close());
        QVERIFY(r.w.isVisible());
    }

    void sitsUnderTheTableWindow() {
        QWidget table;
        table.setFixedSize(701, 389);
        table.move(100, 50);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        frmHand w;
        w.placeUnder(&table);
        QCOMPARE(w.frameGeometry().top(), table.frameGeometry().top() + table.frameGeometry().height());
        const QRect screen = table.screen()->geometry();
        QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 1);
        QCOMPARE(w.size(), QSize(387, 115));
    }

    void keepsThePlaceThePlayerGivesIt() {
        testing::TableRig rig;
        rig.onWait = [&rig] {
            if (rig.shows(rig.info().cmdOk()))
                rig.clickInfoOk();
            else if (rig.screen().controls.yesNo)
                rig.clickNo();
        };
        const auto playToTheDiscard = [&rig] {
            rig.clickStart();
            for (int i = 0; i < 200 && !rig.discardAwaited(); ++i) QTest::qWait(0);
            QVERIFY(rig.discardAwaited());
            QVERIFY(rig.shows(&rig.hand()));
        };
        playToTheDiscard();
        const QRect table = rig.disp().frameGeometry();
        QCOMPARE(rig.hand().frameGeometry().top(), table.top() + table.height());
        const QPoint moved = rig.hand().pos() + QPoint(-40, 30);
        rig.hand().move(moved);
        // Windows come and go: the table is minimised and restored, the game is given up, and the
        // next game's first hand shows the hand window again.
        rig.key(Qt::Key_Home);
        rig.disp().showNormal();
        QCOMPARE(rig.hand().pos(), moved);
        rig.menu(rig.disp().mnuReturnTitle());
        playToTheDiscard();
        QCOMPARE(rig.hand().pos(), moved);
    }
};

QTEST_MAIN(HandWindowTest)
#include "hand_window_test.moc"
