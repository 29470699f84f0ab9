// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real Tessaro window on a fake clock, for window tests and the soak: the countdown passes at
// once and the clock ticks only when the test says so.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "board_view.h"
#include "fake_qt_pump.h"
#include "frmMain.h"
#include "geometry.h"
#include "moves.h"
#include "qt_platform.h"

namespace tessaro::testing {

struct WindowRig {
    FakeClock clock{10 * 3600.0};
    FakeClockQtPump pump{clock};
    std::unique_ptr<Dialogs> dialogs;
    MtRandom random;
    QTemporaryDir folder;  // holds the best scores unless the test names a file
    QString bestScoresPath;
    std::unique_ptr<frmMain> window;

    explicit WindowRig(std::unique_ptr<Dialogs> d = std::make_unique<QtDialogs>(), QString bestScoresFile = {})
        : dialogs(std::move(d)),
          bestScoresPath(bestScoresFile.isEmpty() ? folder.filePath(QStringLiteral("best_scores.txt")) : bestScoresFile) {
        window = std::make_unique<frmMain>(WindowServices{clock, pump, *dialogs, random, false, bestScoresPath,
                                                             folder.filePath(QStringLiteral("Tessaro.conf"))});
        if (auto* qt = dynamic_cast<QtDialogs*>(dialogs.get())) qt->setParent(window.get());
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    TessaroGame& game() { return window->game(); }
    BoardView* board() { return window->boardView(); }
    QString text(const char* name) {
        if (auto* l = window->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        if (auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name))) return b->text();
        return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    // The middle of the visible face of cell k (the part no lower row covers).
    static QPoint faceOf(int k) {
        const int x = columnOf(k), y = rowOf(k);
        return QPointF(geo::px(geo::cellLeft(x) + 200), geo::px(geo::cellTop(y) + 225)).toPoint();
    }
    void clickCell(int k) { QTest::mouseClick(board(), Qt::LeftButton, {}, faceOf(k)); }

    // Takes the pairs the hint search finds, one after another with no tick between (one chain),
    // until `tilesLeft` tiles are left or no pair links.
    void takePairsUntil(int tilesLeft) {
        while (game().board().tileCount() > tilesLeft) {
            const auto [a, b] = linkablePair();
            if (a < 0) return;
            clickCell(a);
            clickCell(b);
        }
    }

    // The pair the hint search would find now, from a copy of the board.
    std::pair<int, int> linkablePair() {
        Board copy = game().board();
        copy.bHintSearch = true;
        if (!fnPick(copy)) return {-1, -1};
        return {copy.iFirstIndex, fnGetIndexCode(copy.linkPath.end.x, copy.linkPath.end.y)};
    }
};

}  // namespace tessaro::testing
