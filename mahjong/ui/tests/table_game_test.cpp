// SPDX-License-Identifier: GPL-3.0-or-later
// Whole half-games through the real windows: a player who uses only clicks and keys, at random
// but reproducibly. After every input the table shows what the state holds and every tile kind is
// there four times; the game runs from "スタート(&S)" to the final standings and back to the title.

#include <QTemporaryDir>
#include <algorithm>
#include <QtTest>

#include "frmSetup.h"
#include "invariants.h"
#include "random_player.h"
#include "settings_store.h"
#include "table_check.h"

using namespace zenvale;
using namespace zenvale::testing;

namespace {

// Plays one game to the title window; returns the first problem seen, or empty.
QString playToTheTitle(TableRig& rig, RandomPlayer& player, int* inputs = nullptr) {
    QString problem;
    const auto check = [&] {
        if (!problem.isEmpty()) return;
        if (rig.shows(&rig.disp())) problem = checkTable(rig.disp(), rig.t());
        if (problem.isEmpty()) problem = QString::fromStdString(sim::checkTileKinds(rig.st()));
    };
    rig.onWait = [&] {
        player.answer();
        check();
    };
    rig.clickStart();
    int n = 0;
    while (problem.isEmpty() && ++n < 20000) {
        check();
        if (!player.act(false)) break;
    }
    if (inputs) *inputs = n;
    if (problem.isEmpty() && !rig.shows(&rig.title)) problem = QStringLiteral("the game did not end at the title");
    return problem;
}

}  // namespace

class TableGameTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameByClicksAndKeys() {
        // A game and a player in which every kind of question but the kans comes up (those
        // are in the dealt scenes).
        TableRig rig(std::make_unique<MtRandom>(12u));
        RandomPlayer player(rig, 12u, {});
        int inputs = 0;
        QCOMPARE(playToTheTitle(rig, player, &inputs), QString());
        QVERIFY(rig.st().bHanchanEnd);
        QCOMPARE(rig.screen().info.lblHonba, std::string("半荘終了"));
        QCOMPARE(rig.screen().info.lblBa, std::string("成績"));
        // Every kind of question came up and was answered through the windows.
        for (Question q : {Question::discard, Question::tsumo, Question::ron, Question::pon, Question::chi,
                           Question::chiChoice, Question::ok})
            QVERIFY2(player.questionsSeen.count(q), questionText(q));
        qDebug() << "inputs" << inputs;
    }

    void wholeGameAgainstTheStrongerPlayersChosenInTheMenu() {
        QTemporaryDir dir;
        records::SettingsStore store(dir.filePath(QStringLiteral("Zenvale.conf")));
        TableRig rig(std::make_unique<MtRandom>(5u));
        rig.game->strongOpponents = [&store] { return store.strongOpponents(); };
        // 設定 → 相手の強さ → 強い.
        frmSetup setup(rig.st(), store);
        bool shownStrong = true;
        setup.askStrength = [&](bool strong) {
            shownStrong = strong;
            return 2;
        };
        setup.cmdStrength()->click();
        QVERIFY(!shownStrong);  // 標準 was the choice shown first
        QVERIFY(store.strongOpponents());

        RandomPlayer player(rig, 5u, {});
        QCOMPARE(playToTheTitle(rig, player), QString());
        QVERIFY(rig.st().bHanchanEnd);
        for (int s = 2; s <= 4; ++s) QCOMPARE(rig.st().strength[s], Strength::strong);
        QCOMPARE(rig.disp().caption(), QStringLiteral("Zenvale（強い）"));
        QVERIFY(player.questionsSeen.count(Question::discard));
        // The game's record notes the three strong seats; the human's seat names none.
        const auto& strength = rig.game->logWriter()->record().strength;
        QVERIFY(strength.has_value());
        QCOMPARE(std::count(strength->begin(), strength->end(), std::string("strong")), 3);
        QCOMPARE(std::count(strength->begin(), strength->end(), std::string()), 1);

        // Back to 標準: the next half-game has the game's own players and its plain caption.
        setup.askStrength = [](bool) { return 1; };
        setup.cmdStrength()->click();
        rig.clickStart();
        for (int s = 2; s <= 4; ++s) QCOMPARE(rig.st().strength[s], Strength::standard);
        QCOMPARE(rig.disp().caption(), QStringLiteral("Zenvale"));
    }

    void wholeGameWithTheKeyboardAlone() {
        TableRig rig(std::make_unique<MtRandom>(99u));
        rig.onWait = [&] {
            if (rig.shows(rig.info().cmdOk()))
                QTest::keyClick(&rig.info(), Qt::Key_Return);
            else if (rig.screen().controls.yesNo)
                rig.key(Qt::Key_Return);
            else if (isCombinationChoice(rig.question()))
                QFAIL("Enter declines every call, so no combination is asked");
        };
        rig.clickStart();
        int steps = 0;
        while (!rig.shows(&rig.title) && ++steps < 5000) {
            QCOMPARE(checkTable(rig.disp(), rig.t()), QString());
            if (!rig.pressEnterAtWait()) QFAIL("the game waits for nothing the player can do");
        }
        QVERIFY(rig.shows(&rig.title));
        QVERIFY(rig.st().bHanchanEnd);
    }

    void homeMinimisesTheTableUntilTheNextHandIsShown() {
        TableRig rig(std::make_unique<MtRandom>(99u));
        bool minimisedSeen = false;
        bool restoredAtNextHand = false;
        rig.onWait = [&] {
            if (rig.shows(rig.info().cmdOk())) {
                QTest::keyClick(&rig.info(), Qt::Key_Return);
                if (minimisedSeen && !restoredAtNextHand && rig.st().iTotalKyoku >= 2)
                    restoredAtNextHand = !(rig.disp().windowState() & Qt::WindowMinimized) &&
                                         rig.shows(&rig.hand());
            } else if (rig.screen().controls.yesNo) {
                rig.key(Qt::Key_Return);
            }
        };
        rig.clickStart();
        for (int steps = 0; !restoredAtNextHand && !rig.shows(&rig.title) && steps < 2000; ++steps) {
            if (rig.discardAwaited() && !minimisedSeen) {
                rig.key(Qt::Key_Home);
                QVERIFY(rig.disp().windowState() & Qt::WindowMinimized);
                QVERIFY(!rig.shows(&rig.hand()));
                minimisedSeen = true;
            }
            if (rig.discardAwaited() || rig.shows(rig.disp().lblOk()))
                rig.key(Qt::Key_Return);
            else if (rig.shows(&rig.score()))
                QTest::keyClick(&rig.score(), Qt::Key_Return);
            else if (rig.shows(rig.info().cmdOk()))
                QTest::keyClick(&rig.info(), Qt::Key_Return);
        }
        QVERIFY(minimisedSeen);
        QVERIFY(restoredAtNextHand);
    }
};

QTEST_MAIN(TableGameTest)
#include "table_game_test.moc"
