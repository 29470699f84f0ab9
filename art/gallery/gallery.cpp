// SPDX-License-Identifier: GPL-3.0-or-later
#include "gallery.h"

#include <QFont>
#include <QPainter>
#include <QSvgRenderer>

namespace {

const QColor kFelt(0, 128, 0);
const QColor kText(255, 255, 255);

// Sizes in logical pixels, as the windows show the pictures (15 twips to the pixel).
const QSizeF kTile(20, 30);           // upright mahjong face, 300 x 450 twips
const QSizeF kDiscard(15, 22);        // discard and ura-dora images, 225 x 330 twips
const QSizeF kSideways(15, 15);       // the sideways bank, 225 x 225 twips
const QSizeF kPuzzle(400.0 / 15, 40); // puzzle cell picture, 400 x 600 twips
const qreal kPuzzleRow = 30;          // puzzle rows step 450 twips: each covers the edge above

const QStringList kMahjongNames = {
    "1M", "2M", "3M", "4M", "5M", "6M", "7M", "8M", "9M", "1P", "2P", "3P",
    "4P", "5P", "6P", "7P", "8P", "9P", "1S", "2S", "3S", "4S", "5S", "6S",
    "7S", "8S", "9S", "白", "發", "中", "東", "南", "西", "北"};

// Zero-pads the index to two digits, so 7 loads ":/art/mahjong/07.svg" and 30 loads "30.svg";
// index i matches kMahjongNames[i].
QString mahjong(int index) { return QStringLiteral(":/art/mahjong/%1.svg").arg(index, 2, 10, QChar('0')); }
QString puzzle(int kind) { return QStringLiteral(":/art/puzzle/%1.svg").arg(kind, 2, 10, QChar('0')); }

// Draws onto a borrowed painter and records failed loads in a borrowed list, so both must outlive
// the Sheet.
class Sheet {
public:
    Sheet(QPainter &painter, QStringList &missing) : p(painter), missing(missing) {}

    // Loads the SVG anew on every call; a path that fails is appended each time it is drawn and
    // its place is filled red so the gap shows on the sheet.
    void picture(const QString &path, const QRectF &rect)
    {
        QSvgRenderer svg(path);
        if (!svg.isValid()) {
            missing << path;
            p.fillRect(rect, Qt::red);
            return;
        }
        // The picture is stretched to fill `rect`, whatever its own size.
        svg.render(&p, rect);
    }

    // The picture turned a quarter left, filling `rect` (stretched when rect is not 3 : 2).
    void sideways(const QString &path, const QRectF &rect)
    {
        p.save();
        // Moving the origin to the bottom-left corner and rotating -90 makes the local x axis run
        // up the screen and the local y axis run right.
        p.translate(rect.left(), rect.bottom());
        p.rotate(-90);
        // Width and height are swapped, so the rotated picture covers `rect` exactly: for a 30 x
        // 20 rect the picture is drawn 20 wide and 30 tall, which becomes 30 across and 20 up.
        picture(path, QRectF(0, 0, rect.height(), rect.width()));
        // Restoring drops the rotation, which would otherwise turn everything drawn later.
        p.restore();
    }

    void label(const QString &text, qreal centreX, qreal top, int pixels = 9)
    {
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(pixels);
        p.setFont(font);
        p.setPen(kText);
        // An 80-pixel box from centreX - 40 centres the text on centreX; the box is 4 pixels
        // taller than the font.
        p.drawText(QRectF(centreX - 40, top, 80, pixels + 4), Qt::AlignHCenter | Qt::AlignTop, text);
    }

    void heading(const QString &text, qreal left, qreal top)
    {
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kText);
        // drawText at a point places the baseline, so top + 12 puts the baseline of the 12-pixel
        // face 12 below `top`.
        p.drawText(QPointF(left, top + 12), text);
    }

private:
    QPainter &p;
    QStringList &missing;
};

void mahjongSection(Sheet &s, qreal top)
{
    s.heading("Zenvale — 牌 20 x 30, 捨て牌 15 x 22, 横 15 x 15", 12, top);
    const qreal pitch = 26, row = 46;
    for (int i = 0; i < 34; ++i) {
        // The 27 numbered faces fill three rows of nine and the seven others fill row 3: i = 20
        // gives row 2, column 2; i = 30 gives row 3, column 3.
        const int r = i < 27 ? i / 9 : 3, c = i < 27 ? i % 9 : i - 27;
        // A 26-pixel pitch leaves 6 pixels between 20-pixel tiles; a 46-pixel row leaves room for
        // the 30-pixel tile and its label at y + 31.
        const qreal x = 12 + c * pitch, y = top + 20 + r * row;
        s.picture(mahjong(i), QRectF(QPointF(x, y), kTile));
        s.label(kMahjongNames[i], x + kTile.width() / 2, y + 31);
    }
    const qreal y3 = top + 20 + 3 * row;
    // The back takes column 7 of row 3, just after the seven faces in columns 0 to 6.
    s.picture(":/art/mahjong/back.svg", QRectF(QPointF(12 + 7 * pitch, y3), kTile));
    s.label("裏", 12 + 7 * pitch + 10, y3 + 31);
    // A 30 x 20 rect keeps the 3 : 2 shape unstretched; starting 10 lower puts its bottom at y3 +
    // 30, level with the upright tiles.
    s.sideways(mahjong(0), QRectF(QPointF(12 + 8 * pitch + 4, y3 + 10), QSizeF(30, 20)));
    s.label("1M 横", 12 + 8 * pitch + 19, y3 + 31);
    // The 15 x 15 rect is not 3 : 2, so this face is stretched; y3 + 15 + 15 again ends at the
    // tiles' bottom.
    s.sideways(mahjong(30), QRectF(QPointF(12 + 10 * pitch + 10, y3 + 15), kSideways));
    s.label("東 15x15", 12 + 10 * pitch + 17, y3 + 31);

    // Every face at the discard size, where the numbers must still read.
    const qreal yd = top + 20 + 4 * row + 4;
    for (int i = 0; i < 34; ++i)
        s.picture(mahjong(i), QRectF(QPointF(12 + i * 17, yd), kDiscard));
    // At a 17-pixel step (15 wide plus a 2-pixel gap) the back lands at x = 12 + 578 = 590 and
    // ends at 605, inside the 640-pixel sheet.
    s.picture(":/art/mahjong/back.svg", QRectF(QPointF(12 + 34 * 17, yd), kDiscard));
}

void puzzleSection(Sheet &s, qreal top)
{
    s.heading("Tessaro — 牌 400 x 600 twips", 12, top);
    const qreal pitch = 30, row = 54;
    for (int k = 0; k < 36; ++k) {
        // Nine kinds per row: k = 13 is column 4 of row 1; the 54-pixel row holds the 40-pixel
        // picture and its label.
        const qreal x = 12 + (k % 9) * pitch, y = top + 20 + (k / 9) * row;
        s.picture(puzzle(k), QRectF(QPointF(x, y), kPuzzle));
        s.label(QString::number(k), x + kPuzzle.width() / 2, y + 41);
    }
    // 12 + 9 * 30 + 6 = 288, just right of the ninth column.
    const qreal bx = 12 + 9 * pitch + 6;
    s.picture(":/art/puzzle/back.svg", QRectF(QPointF(bx, top + 20), kPuzzle));
    s.label("裏", bx + kPuzzle.width() / 2, top + 61);

    // A corner of the board: rows overlap so that each covers the edge of the row above; two
    // removed tiles show the edges of the tiles above them.
    const qreal ox = bx + 44, oy = top + 20;
    // -1 marks a removed cell, which the loop below skips; the other values are puzzle kinds.
    const int kinds[4][6] = {{0, 9, 18, 27, 34, 35}, {30, -1, 28, 13, 22, 4}, {29, 31, 7, -1, 35, 16},
                             {33, 2, 25, 11, 32, 34}};
    // Rows are drawn top first, so each row's picture paints over the bottom 10 pixels of the row
    // above.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            if (kinds[r][c] >= 0)
                s.picture(puzzle(kinds[r][c]), QRectF(QPointF(ox + c * kPuzzle.width(), oy + r * kPuzzleRow), kPuzzle));
    // The last board row ends at oy + 3 * 30 + 40 = oy + 130, so the backs start 14 pixels below
    // it.
    const qreal backY = oy + 4 * kPuzzleRow + 24;
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 2; ++r)
            s.picture(":/art/puzzle/back.svg", QRectF(QPointF(ox + c * kPuzzle.width(), backY + r * kPuzzleRow), kPuzzle));
}

void pictureSection(Sheet &s, qreal top)
{
    s.heading("題字 265 x 132, 顔 48 x 48, アイコン", 12, top);
    const qreal y = top + 20;
    s.picture(":/art/title.svg", QRectF(12, y, 265, 132));
    const QStringList names = {"Orvena", "Lusvenna", "Pimmra"};
    for (int k = 0; k < 3; ++k) {
        const qreal x = 292 + k * 60;
        // The face pictures are numbered from 2, so k + 2 loads 2, 3 and 4, matched to `names` by
        // k.
        s.picture(QStringLiteral(":/art/faces/%1.svg").arg(k + 2), QRectF(x, y, 48, 48));
        s.label(names[k], x + 24, y + 50);
    }
    qreal x = 292;
    for (const QString icon : {"zenvale", "tessaro"}) {
        const QString path = QStringLiteral(":/art/%1-icon.svg").arg(icon);
        s.picture(path, QRectF(x, y + 68, 64, 64));
        // The 32-pixel copy sits 4 pixels right of the 64-pixel one, and the 16-pixel copy 4
        // pixels under it at y + 104.
        s.picture(path, QRectF(x + 68, y + 68, 32, 32));
        s.picture(path, QRectF(x + 68, y + 104, 16, 16));
        s.label(icon, x + 32, y + 134);
        // 112 = 64 + 4 + 32 + 12, so the second icon group starts clear of the first.
        x += 112;
    }
}

} // namespace

QImage renderGallery(qreal devicePixelRatio, QStringList &missing)
{
    const QSize logical(640, 720);
    // The buffer is counted in device pixels (1280 x 1440 at 2x); setting the ratio lets the
    // painter keep working in the 640 x 720 logical pixels the sections use.
    QImage image(logical * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(kFelt);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Sheet sheet(painter, missing);
    mahjongSection(sheet, 8);
    puzzleSection(sheet, 262);
    pictureSection(sheet, 540);
    // Ending the painter before the return finishes all drawing into the image.
    painter.end();
    return image;
}
