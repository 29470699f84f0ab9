// SPDX-License-Identifier: GPL-3.0-or-later
// The small pieces every Zenvale window is built from: the twip conversion, the tile picture
// cache, the shadowed label, the tile image view and the label button in its two looks.

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include "label_button.h"
#include "look.h"
#include "shadow_label.h"
#include "tile_image.h"
#include "tile_pictures.h"
#include "twips.h"

using namespace zenvale;

namespace {
// Number of pixels of `image` within a small distance of `colour`.
int pixelsNear(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) < 30)
                ++n;
        }
    return n;
}

// Largest difference of one channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
        }
    return worst;
}
}  // namespace

class SharedPiecesTest : public QObject {
    Q_OBJECT
private slots:
    void twipsRoundToTheNearestPixelAndNeighboursTouch() {
        QCOMPARE(twips::px(100), 7);  // 6.67: rounded, not cut
        QCOMPARE(twips::px(90), 6);
        QCOMPARE(twips::px(2415), 161);
        QCOMPARE(twips::px(-100), -7);
        // Two rectangles that touch in twips touch in pixels, whatever the rounding of each.
        const QRect a = twips::rect(3450, 4680, 310, 450), b = twips::rect(3760, 4680, 310, 450);
        QCOMPARE(a.right() + 1, b.left());
        QCOMPARE(twips::rect(150, 150, 300, 450), QRect(10, 10, 20, 30));
    }

    void picturesAreRenderedOnceAtTheDeviceSize() {
        TilePictures cache;
        const QPixmap& upright = cache.pixmap(uprightPicture(TileCode::fromPos(5)), QSize(20, 30), 2.0);
        QCOMPARE(upright.size(), QSize(40, 60));
        QCOMPARE(upright.devicePixelRatio(), 2.0);
        const qint64 key = upright.cacheKey();
        const int renders = cache.renders();
        QCOMPARE(cache.pixmap(uprightPicture(TileCode::fromPos(5)), QSize(20, 30), 2.0).cacheKey(), key);
        QCOMPARE(cache.renders(), renders);
        // Another size or ratio is another picture; 1.5 rounds 15 x 22 to 23 x 33 device pixels.
        QCOMPARE(cache.pixmap(uprightPicture(TileCode::fromPos(5)), QSize(15, 22), 1.5).size(), QSize(23, 33));
        QCOMPARE(cache.pixmap(backPicture(), QSize(20, 30), 1.0).size(), QSize(20, 30));
        QCOMPARE(cache.renders(), renders + 2);
        // No picture for the empty code or a kind outside the table.
        QVERIFY(cache.pixmap(TilePicture(), QSize(20, 30), 1.0).isNull());
        QVERIFY(cache.pixmap(TilePicture{TileCode(), Face::upright, false}, QSize(20, 30), 1.0).isNull());
    }

    void sidewaysIsTheUprightFaceTurnedToTheLeft() {
        TilePictures cache;
        for (int pos : {1, 14, 31}) {
            const TileCode code = TileCode::fromPos(pos);
            const QImage upright = cache.pixmap(uprightPicture(code), QSize(20, 30), 2.0).toImage();
            const QImage sideways = cache.pixmap({code, Face::sideways, false}, QSize(30, 20), 2.0).toImage();
            QCOMPARE(sideways.size(), QSize(60, 40));
            const QImage turned = upright.transformed(QTransform().rotate(-90));
            QVERIFY2(largestDifference(turned.convertToFormat(sideways.format()), sideways) < 40,
                     qPrintable(QString::number(pos)));
            // A face is not symmetric under the quarter turn the other way.
            const QImage wrongWay = upright.transformed(QTransform().rotate(90)).convertToFormat(sideways.format());
            QVERIFY(largestDifference(wrongWay, sideways) > 40);
        }
    }

    void shadowLabelDrawsTheTextTwice() {
        QWidget felt;
        felt.setStyleSheet(QStringLiteral("background: rgb(0,128,0)"));
        felt.resize(200, 60);
        ShadowLabel label(&felt);
        label.setGeometry(0, 0, 200, 60);
        label.setFont(QFont(QStringLiteral("IPAPGothic"), 28, QFont::Bold));
        label.setTextColor(QColor(255, 0, 0));
        label.setShadowColor(QColor(0, 64, 0));
        label.setShadowOffset(QPoint(3, 3));
        label.setText(QStringLiteral("ロン"));
        const QImage shot = felt.grab().toImage();
        QVERIFY(pixelsNear(shot, QColor(255, 0, 0)) > 50);
        QVERIFY(pixelsNear(shot, QColor(0, 64, 0)) > 20);
        QVERIFY(label.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void tileImageReportsTheButtonAndTakesNoClicksWhenDisabled() {
        QWidget felt;
        felt.resize(100, 100);
        TileImage image(&felt);
        image.setGeometry(10, 10, 20, 30);
        image.setTile(TileCode::fromPos(1));
        felt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&felt));
        QSignalSpy down(&image, &TileImage::mouseDown);
        QTest::mousePress(&image, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        image.setEnabled(false);
        QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(down.count(), 1);
        // The picture is drawn stretched over the whole view.
        const QImage shot = image.grab().toImage();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(20, 30));
        QVERIFY(pixelsNear(shot, QColor(0xf5, 0xee, 0xd7)) > shot.width() * shot.height() / 4);  // the ivory face
        image.clear();
        QCOMPARE(pixelsNear(image.grab().toImage(), QColor(0xf5, 0xee, 0xd7)), 0);
    }

    // A click is a left press and a left release on the same widget: a press alone, a press
    // dragged off and let go outside, and the right button are none. The same for the tile image
    // and both looks of the label button.
    void clicksArePressAndReleaseOnTheSameWidget() {
        QWidget felt;
        felt.resize(200, 100);
        TileImage image(&felt);
        image.setGeometry(10, 10, 20, 30);
        image.setTile(TileCode::fromPos(1));
        LabelButton framed(QStringLiteral("戻る"), &felt);
        framed.setGeometry(40, 10, 60, 22);
        LabelButton raised(QStringLiteral("はい (&Y)"), &felt, LabelButton::Look::raised);
        raised.setGeometry(110, 10, 70, 22);
        felt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&felt));
        const std::pair<QWidget*, QSignalSpy*> cases[] = {
            {&image, new QSignalSpy(&image, &TileImage::clicked)},
            {&framed, new QSignalSpy(&framed, &LabelButton::clicked)},
            {&raised, new QSignalSpy(&raised, &LabelButton::clicked)},
        };
        for (const auto& [w, spy] : cases) {
            const std::unique_ptr<QSignalSpy> owned(spy);
            const QPoint inside(5, 5), outside(w->width() + 30, 5);
            QTest::mousePress(w, Qt::LeftButton, {}, inside);
            QCOMPARE(spy->count(), 0);  // not on the press
            QTest::mouseRelease(w, Qt::LeftButton, {}, outside);
            QCOMPARE(spy->count(), 0);  // let go elsewhere
            QTest::mouseClick(w, Qt::RightButton, {}, inside);
            QCOMPARE(spy->count(), 0);
            QTest::mouseClick(w, Qt::LeftButton, {}, inside);
            QCOMPARE(spy->count(), 1);
        }
        // The two looks: white bold text in a thin frame on the felt; black on a grey raised panel
        // with the access letter underlined.
        QCOMPARE(framed.palette().color(QPalette::WindowText), look::kText);
        QVERIFY(!framed.autoFillBackground());
        QCOMPARE(framed.frameShape(), QFrame::Box);
        QVERIFY(framed.font().bold());
        QCOMPARE(raised.palette().color(QPalette::WindowText), look::kButtonText);
        QVERIFY(raised.autoFillBackground());
        QCOMPARE(raised.frameShadow(), QFrame::Raised);
        QCOMPARE(raised.text(), QStringLiteral("はい (<u>Y</u>)"));
        QCOMPARE(raised.caption(), QStringLiteral("はい (&Y)"));
    }
};

QTEST_MAIN(SharedPiecesTest)
#include "shared_pieces_test.moc"
