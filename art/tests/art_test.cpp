// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the pictures as the programs load them: from the two resource lists, by the naming scheme.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {

QString numbered(const char *folder, int n)
{
    return QStringLiteral(":/art/%1/%2.svg").arg(QLatin1String(folder)).arg(n, 2, 10, QChar('0'));
}

// A picture drawn at twice its size on a white ground, as a high-DPI window shows it.
QImage rendered(const QString &path)
{
    QSvgRenderer svg(path);
    QImage image(svg.defaultSize() * 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

struct TileSet {
    const char *name;
    const char *folder;
    int count;
};

const TileSet kSets[] = {{"mahjong", "mahjong", 34}, {"puzzle", "puzzle", 36}};

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureLoadsAtItsSize_data();
    void everyPictureLoadsAtItsSize();
    void tileKindsAreDrawnDifferently_data();
    void tileKindsAreDrawnDifferently();
    void facesStayInsideTheTile_data();
    void facesStayInsideTheTile();
};

void ArtTest::everyPictureLoadsAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (int k = 0; k < 34; ++k)
        QTest::newRow(qPrintable(numbered("mahjong", k))) << numbered("mahjong", k) << QSize(20, 30);
    QTest::newRow("mahjong back") << QStringLiteral(":/art/mahjong/back.svg") << QSize(20, 30);
    for (int k = 0; k < 36; ++k)
        QTest::newRow(qPrintable(numbered("puzzle", k))) << numbered("puzzle", k) << QSize(20, 30);
    QTest::newRow("puzzle back") << QStringLiteral(":/art/puzzle/back.svg") << QSize(20, 30);
    QTest::newRow("title") << QStringLiteral(":/art/title.svg") << QSize(265, 132);
    for (int n = 2; n <= 4; ++n)
        QTest::newRow(qPrintable(QStringLiteral("face %1").arg(n)))
            << QStringLiteral(":/art/faces/%1.svg").arg(n) << QSize(48, 48);
    QTest::newRow("zenvale icon") << QStringLiteral(":/art/zenvale-icon.svg") << QSize(64, 64);
    QTest::newRow("tessaro icon") << QStringLiteral(":/art/tessaro-icon.svg") << QSize(64, 64);
}

void ArtTest::everyPictureLoadsAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QSvgRenderer svg(path);
    QVERIFY2(svg.isValid(), qPrintable(path));
    QCOMPARE(svg.defaultSize(), size);
    QCOMPARE(svg.viewBoxF().size(), QSizeF(size));
}

void ArtTest::tileKindsAreDrawnDifferently_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    for (const TileSet &set : kSets)
        QTest::newRow(set.name) << QString::fromLatin1(set.folder) << set.count;
}

// Two kinds that look alike on screen would make a hand or a board unplayable; the back must not
// pass for a face either.
void ArtTest::tileKindsAreDrawnDifferently()
{
    QFETCH(QString, folder);
    QFETCH(int, count);
    QList<QImage> images;
    QStringList paths;
    for (int k = 0; k < count; ++k)
        paths << numbered(qPrintable(folder), k);
    paths << QStringLiteral(":/art/%1/back.svg").arg(folder);
    for (const QString &path : paths)
        images << rendered(path);
    for (int a = 0; a < images.size(); ++a)
        for (int b = a + 1; b < images.size(); ++b)
            QVERIFY2(images[a] != images[b], qPrintable(paths[a] + " looks like " + paths[b]));
}

void ArtTest::facesStayInsideTheTile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    QTest::addColumn<QRect>("face");
    // Outside these rectangles (pixels at 2x) every tile of a set is the same: the mahjong tile's
    // outline and side, and the puzzle tile's edge, which the row below covers while it stands.
    QTest::newRow("mahjong") << QStringLiteral("mahjong") << 34 << QRect(2, 2, 34, 54);
    QTest::newRow("puzzle") << QStringLiteral("puzzle") << 36 << QRect(0, 0, 40, 45);
}

void ArtTest::facesStayInsideTheTile()
{
    QFETCH(QString, folder);
    QFETCH(int, count);
    QFETCH(QRect, face);
    const QImage first = rendered(numbered(qPrintable(folder), 0));
    for (int k = 1; k < count; ++k) {
        const QImage image = rendered(numbered(qPrintable(folder), k));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!face.contains(x, y) && image.pixel(x, y) != first.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1 draws outside its face at %2,%3")
                                         .arg(numbered(qPrintable(folder), k))
                                         .arg(x)
                                         .arg(y)));
    }
}

QTEST_MAIN(ArtTest)
#include "art_test.moc"
