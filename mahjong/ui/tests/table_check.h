// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that the table window shows what the game state and the screen model hold: the hands
// (face up or down), the discards with the riichi tile sideways and lowered, the meld pictures
// with the claimed tile where its source seat says, the labels and the buttons. Each returns an
// empty text when the window agrees, else what differs.

#include <QString>
#include <algorithm>
#include <array>

#include "frmDisp.h"
#include "table.h"
#include "table_geometry.h"
#include "label_button.h"
#include "table_widgets.h"
#include "twips.h"

namespace zenvale::testing {

inline QString pictureText(const TilePicture& p) {
    const char* face = p.face == Face::blank ? "blank" : p.face == Face::upright ? "up" : p.face == Face::back ? "back" : "side";
    return QString::fromLatin1(face) + QLatin1Char(' ') + QString::fromUtf8(p.code.text().data(), qsizetype(p.code.text().size()));
}

// Where the claimed tile of a meld lies, seen from its owner: 0 the leftmost for the previous
// seat, the middle one (or the third of four) for the seat opposite, the last for the next seat;
// -1 for a kan from the own hand.
inline int sidewaysPosition(int owner, int source, int tiles) {
    if (source == owner) return -1;
    if (source == wrapSeat(owner - 1)) return 0;
    if (source == wrapSeat(owner + 2)) return tiles == 3 ? 1 : 2;
    return tiles == 3 ? 2 : 3;
}

inline QString checkHands(frmDisp& w, const Table& t) {
    for (int s = 1; s <= 4; ++s) {
        const bool faceUp = s == 1 || t.screen.seats[s].handFaceUp;
        for (int i = 1; i <= 14; ++i) {
            const TileCode c = t.st.lstHaiPai[s][i - 1];
            TileImage* img = w.seat(s).imgTehai[static_cast<std::size_t>(i)];
            if (img->isVisibleTo(w.client()) != c.isTile())
                return QStringLiteral("seat %1 hand image %2 visibility").arg(s).arg(i);
            if (!c.isTile()) continue;
            const TilePicture want = faceUp ? uprightPicture(c) : backPicture();
            if (img->picture() != want)
                return QStringLiteral("seat %1 hand image %2 shows %3").arg(s).arg(i).arg(pictureText(img->picture()));
        }
    }
    return {};
}

inline QString checkDiscards(frmDisp& w, const Table& t) {
    using namespace table;
    for (int s = 1; s <= 4; ++s) {
        const RiverList& river = t.st.lstSuteHai[s];
        const int reach = t.screen.seats[s].reachDiscard;
        for (int j = 0; j < kDiscards; ++j) {
            TileImage* img = w.seat(s).imgSutehai[static_cast<std::size_t>(j)];
            const TileCode c = river[j];
            const int top = j < kDiscardsPerRow ? kSeat[s].discardRow1 : kSeat[s].discardRow2;
            TilePicture want = c.isTile() ? uprightPicture(c) : TilePicture();
            QRect at = twips::rect(discardLeft(j), top, kSmallWidth, kSmallHeight);
            if (j == reach && c.isTile()) {
                want = {c, Face::sideways, true};
                at = twips::rect(discardLeft(j), top + kReachDrop, kSmallWidth, kSidewaysHeight);
            }
            if (img->picture() != want)
                return QStringLiteral("seat %1 discard %2 shows %3").arg(s).arg(j).arg(pictureText(img->picture()));
            if (img->geometry() != at) return QStringLiteral("seat %1 discard %2 out of place").arg(s).arg(j);
        }
    }
    return {};
}

// The meld pictures against the meld lists: every tile shown, the claimed tile sideways at its
// place (lowered, 225 twips high), the outer tiles of a kan from the own hand face down, a chi with
// its claimed tile first and the others ascending.
inline QString checkMelds(frmDisp& w, const Table& t) {
    using namespace table;
    for (int s = 1; s <= 4; ++s) {
        for (int k = 1; k <= 4; ++k) {
            const MeldList& meld = t.st.lstNaki[k][s];
            if (meld.empty()) continue;
            const std::string& type = t.st.lstNakiType[k][s][0];
            const int source = type.empty() ? 0 : type[0] - '0';
            const int n = meld.size();
            const int side = sidewaysPosition(s, source, n);
            std::array<TileCode, 4> order{meld[0], meld[1], meld[2], meld[3]};
            if (const auto open = type.find('('); open != std::string::npos) {
                const TileCode claimed = TileCode::parse(type.substr(open + 1, type.find(')') - open - 1));
                std::array<TileCode, 3> run{meld[0], meld[1], meld[2]};
                std::sort(run.begin(), run.end());
                order = {claimed, TileCode(), TileCode(), TileCode()};
                int o = 1;
                for (TileCode c : run)
                    if (c != claimed) order[static_cast<std::size_t>(o++)] = c;
            }
            for (int i = 0; i < n; ++i) {
                const int p = 4 * (k - 1) + i;
                TileImage* img = w.seat(s).imgNaki[static_cast<std::size_t>(p)];
                const int rowTop = p < 8 ? kSeat[s].meldRow1 : kSeat[s].meldRow2;
                const TileCode c = order[static_cast<std::size_t>(i)];
                TilePicture want = uprightPicture(c);
                QRect at = twips::rect(meldLeft(p), rowTop, kSmallWidth, kSmallHeight);
                if (side < 0 && (i == 0 || i == 3)) want = backPicture();
                if (i == side) {
                    want = {c, Face::sideways, true};
                    at = twips::rect(meldLeft(p), rowTop + kMeldDrop, kSmallWidth, kSidewaysHeight);
                }
                if (img->picture().face != want.face || (want.face != Face::back && img->picture().code != want.code))
                    return QStringLiteral("seat %1 meld %2 tile %3 shows %4").arg(s).arg(k).arg(i).arg(pictureText(img->picture()));
                if (img->geometry() != at) return QStringLiteral("seat %1 meld %2 tile %3 out of place").arg(s).arg(k).arg(i);
            }
        }
    }
    return {};
}

inline QString checkLabels(frmDisp& w, const Table& t) {
    const Screen& sc = t.screen;
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    if (w.lblKyoku()->text() != q(sc.table.lblKyoku)) return QStringLiteral("hand label");
    if (w.lblPaiRest()->text() != q(sc.table.lblPaiRest)) return QStringLiteral("tiles left");
    if (w.lblTebanInfo()->text() != q(sc.table.lblTebanInfo)) return QStringLiteral("prompt");
    for (int s = 1; s <= 4; ++s) {
        if (w.seat(s).lblScore->text() != q(sc.seats[s].lblScore)) return QStringLiteral("score of seat %1").arg(s);
        if (w.seat(s).lblHouse->text() != q(sc.seats[s].lblHouse)) return QStringLiteral("wind of seat %1").arg(s);
        if (w.seat(s).imgReach->isVisibleTo(w.client()) != t.st.bReach[s]) return QStringLiteral("stick of seat %1").arg(s);
        const bool yellow = w.compass()->lblYamaHouse(s)->textColor() == QColor(255, 255, 0);
        if (yellow != (sc.table.turnSeat == s)) return QStringLiteral("compass letter of seat %1").arg(s);
    }
    const Controls& c = sc.controls;
    if (w.lblReachi()->isVisibleTo(w.client()) != c.reach || w.lblKan()->isVisibleTo(w.client()) != c.kan ||
        w.lblYes()->isVisibleTo(w.client()) != c.yesNo || w.lblNo()->isVisibleTo(w.client()) != c.yesNo ||
        w.lblOk()->isVisibleTo(w.client()) != c.ok)
        return QStringLiteral("buttons");
    if (w.seat(1).imgTehai[1]->isEnabled() != c.handTiles) return QStringLiteral("hand tiles enabled");
    return {};
}

inline QString checkTable(frmDisp& w, const Table& t) {
    for (const QString& problem : {checkHands(w, t), checkDiscards(w, t), checkMelds(w, t), checkLabels(w, t)})
        if (!problem.isEmpty()) return problem;
    return {};
}

}  // namespace zenvale::testing
