// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: half-games through the real windows, one after another, with a random player who also
// uses the menus (return to the title, help, version, minimise) and starts again at the title,
// sometimes while the abandoned game is still unwinding. After every input: the table shows the
// state and every tile kind is there four times; at every hand start the points add up.
// ZENVALE_SOAK_GAMES sets the number of games (default 40).

#include <QtTest>

#include "invariants.h"
#include "random_player.h"
#include "table_check.h"

using namespace zenvale;
using namespace zenvale::testing;

class TableSoak : public QObject {
    Q_OBJECT
private slots:
    void randomGamesThroughTheWindows() {
        const int games = qEnvironmentVariableIsSet("ZENVALE_SOAK_GAMES") ? qEnvironmentVariableIntValue("ZENVALE_SOAK_GAMES") : 40;
        int inputs = 0, ended = 0, abandoned = 0;
        for (int g = 0; g < games; ++g) {
            const auto seed = static_cast<std::uint32_t>(1000 + g);
            TableRig rig(std::make_unique<MtRandom>(seed));
            RandomPlayer player(rig, seed, {true, true});
            QString problem;
            const auto check = [&] {
                if (!problem.isEmpty()) return;
                if (rig.shows(&rig.disp())) problem = checkTable(rig.disp(), rig.t());
                if (problem.isEmpty()) problem = QString::fromStdString(sim::checkTileKinds(rig.st()));
                // At the first discard of a hand the points and the sticks in the pot add up.
                if (problem.isEmpty() && rig.discardAwaited() && rig.st().lstSuteHai[1].empty() && fnReachCount(rig.st()) == 0 &&
                    !rig.st().bHanchanEnd)
                    problem = QString::fromStdString(sim::checkPoints(rig.st()));
                if (!problem.isEmpty()) problem = QStringLiteral("game %1: %2").arg(g).arg(problem);
            };
            rig.onWait = [&] {
                ++inputs;
                player.answer();
                check();
            };
            rig.clickStart();
            // Play until the game has ended at the title twice or the inputs run out.
            int atTitle = 0;
            for (int n = 0; n < 6000 && problem.isEmpty(); ++n) {
                ++inputs;
                if (rig.shows(&rig.title) && !rig.game->engineRunning()) {
                    if (rig.st().bHanchanEnd) ++ended;
                    if (++atTitle == 2) break;
                }
                if (!player.act(true)) break;
                check();
            }
            abandoned += player.returnsToTitle;
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QVERIFY(!rig.game->engineRunning());
        }
        qDebug() << games << "games," << inputs << "inputs," << ended << "ended at the final standings," << abandoned
                 << "abandoned";
    }
};

QTEST_MAIN(TableSoak)
#include "table_soak.moc"
