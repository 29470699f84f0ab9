// SPDX-License-Identifier: GPL-3.0-or-later
// Hands dealt from a chosen wall and played through the real windows with clicks and keys: what
// the table shows at the moments the rules describe, every kind of question, and the menus.
//
// The human is the first dealer. The computer seats hold single tiles with no neighbours, so each
// throws its last such tile in table order (北, then 西...), never calls and never waits.

#include <QMenuBar>
#include <QTimer>
#include <QtTest>

#include "invariants.h"
#include "look.h"
#include "stacked_wall.h"
#include "table_check.h"
#include "table_rig.h"

using namespace zenvale;
using namespace zenvale::testing;

namespace {

using Tiles = std::vector<std::string>;

Tiles tilesOf(const char* text) {
    Tiles out;
    for (const QString& s : QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) out.push_back(s.toStdString());
    return out;
}

// Seats 2, 3, 4 in most scenes.
const char* const kSeat2 = "1M 4M 7M 1P 4P 7P 1S 4S 7S 白 發 中 北";
const char* const kSeat3 = "2M 5M 8M 2P 5P 8P 2S 5S 8S 東 南 西 白";
const char* const kSeat4 = "3M 6M 9M 3P 6P 9P 3S 6S 9S 東 南 西 發";

struct Deal {
    const char* human;
    const char* draws;  // from position 53 on: the human, seat 2, seat 3, seat 4, the human...
    const char* seat2 = kSeat2;
    const char* seat3 = kSeat3;
    const char* seat4 = kSeat4;
    const char* deadWall = "";  // ending at position 136 (the first dora indicator)
};

std::unique_ptr<Random> dealt(const Deal& d) {
    Tiles front;
    for (const char* part : {d.human, d.seat2, d.seat3, d.seat4, d.draws}) {
        const Tiles t = tilesOf(part);
        front.insert(front.end(), t.begin(), t.end());
    }
    return std::make_unique<ScriptedRandom>(stackedStart(wallOf(front, tilesOf(d.deadWall)), 1), 0.0);
}

TileCode tile(const char* text) { return TileCode::parse(text); }

QString shownOn(QWidget& w, const char* name) {
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    if (!l) return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    return l->isHidden() ? QStringLiteral("<hidden>") : l->text();
}

// Starts the game and presses the standings OK; any other question is left to `answer`.
void start(TableRig& rig, std::function<void()> answer = {}) {
    rig.onWait = [&rig, answer] {
        if (rig.shows(rig.info().cmdOk()))
            rig.clickInfoOk();
        else if (answer)
            answer();
    };
    rig.clickStart();
}

}  // namespace

class TableScenesTest : public QObject {
    Q_OBJECT
private slots:
    void dealerFirstDrawIsSortedAndEnterDiscardsTheRightmost() {
        TableRig rig(dealt({"9M 1M 5P 3S 北 2M 7P 7P 東 1S 6S 6S 中", "3M 9S 9S 9S"}));
        start(rig);
        QVERIFY(rig.shows(&rig.disp()));
        QVERIFY(rig.discardAwaited());
        QCOMPARE(rig.prompt(), QStringLiteral("打牌して下さい"));
        const char* sorted[] = {"1M", "2M", "3M", "9M", "5P", "7P", "7P", "1S", "3S", "6S", "6S", "中", "東", "北"};
        for (int i = 1; i <= 14; ++i) QCOMPARE(rig.handTile(1, i), tile(sorted[i - 1]));
        QCOMPARE(rig.disp().lblPaiRest()->text(), QStringLiteral("残69牌"));
        QCOMPARE(rig.disp().lblKyoku()->text(), QStringLiteral("東場  1局"));
        QCOMPARE(rig.disp().seat(1).lblOya->text(), QStringLiteral("親"));
        QCOMPARE(rig.disp().seat(1).lblHouse->text(), QStringLiteral("東家"));
        QVERIFY(rig.shows(rig.disp().lblReachi()));
        // The computer hands lie face down.
        QCOMPARE(rig.disp().seat(3).imgTehai[1]->picture(), backPicture());
        QCOMPARE(checkTable(rig.disp(), rig.t()), QString());

        rig.key(Qt::Key_Return);
        QCOMPARE(rig.st().lstSuteHai[1][0], tile("北"));
        QCOMPARE(rig.disp().seat(1).imgSutehai[0]->picture(), uprightPicture(tile("北")));
        // The computer seats played one turn each and it is the human's turn again.
        QVERIFY(rig.discardAwaited());
        QCOMPARE(rig.st().lstSuteHai[2].size(), 1);
        QCOMPARE(rig.st().lstSuteHai[4].size(), 1);
        QCOMPARE(checkTable(rig.disp(), rig.t()), QString());
    }

    void aTwentyFifthDiscardStaysInTheStateWithoutAPicture() {
        TableRig rig(dealt({"9M 1M 5P 3S 北 2M 7P 7P 東 1S 6S 6S 中", "3M 9S 9S 9S"}));
        start(rig);
        for (int i = 0; i < 24; ++i) rig.st().lstSuteHai[1].append(tile(i % 2 ? "白" : "發"));
        rig.key(Qt::Key_Return);  // the 25th discard of the seat: 北
        QCOMPARE(rig.st().lstSuteHai[1].size(), 25);
        QCOMPARE(rig.st().lstSuteHai[1][24], tile("北"));
        QCOMPARE(rig.disp().seat(1).imgSutehai[23]->picture(), uprightPicture(tile("白")));
        QCOMPARE(checkDiscards(rig.disp(), rig.t()), QString());
        QVERIFY(rig.discardAwaited());
    }

    void heavenlyHandAskedOnTheFirstDrawIsAYakumanWithY() {
        TableRig rig(dealt({"1M 2M 3M 4P 5P 6P 7S 8S 9S 東 東 中 中", "中"}));
        int asked = 0;
        start(rig, [&] {
            if (rig.question() == Question::tsumo) {
                ++asked;
                QCOMPARE(rig.prompt(), QStringLiteral("和了しますか？"));
                QVERIFY(rig.shows(rig.disp().lblYes()));
                rig.key(Qt::Key_Y);
            }
        });
        QCOMPARE(asked, 1);
        QVERIFY(rig.shows(&rig.score()));
        QVERIFY(rig.disp().seat(1).lblDekaMoji->isVisible());
        QCOMPARE(rig.disp().seat(1).lblDekaMoji->text(), QStringLiteral("ツモ"));
        QCOMPARE(shownOn(rig.score(), "lblYaku0"), QStringLiteral("天和"));
        QCOMPARE(shownOn(rig.score(), "lblYakuHan0"), QStringLiteral("役満"));
        QVERIFY(rig.score().findChild<ShadowLabel*>(QStringLiteral("lblDekaYakuman"))->isVisible());
        QCOMPARE(shownOn(rig.score(), "lblLastAgariScore"), QStringLiteral("総あがり点 48000"));
        // Enter on the score window is its OK: the standings show the next hand being dealt.
        // Enter on the score window is its OK: the dealer plays again with one more honba.
        QTest::keyClick(&rig.score(), Qt::Key_Return);
        QVERIFY(!rig.shows(&rig.score()));
        QVERIFY(rig.shows(&rig.disp()));
        QCOMPARE(rig.disp().lblHonba()->text(), QStringLiteral("1本場"));
    }

    void riichiByRightClickInTheSecondRowThenSelfDrawnPinfuWithUraDora() {
        TableRig rig(dealt({"2M 3M 4M 5P 6P 7P 8P 8P 3S 4S 5S 6S 7S", "1P 9S 9M 9P 8S", kSeat2, kSeat3, kSeat4,
                            "南 6M 6M 6M 西"}));
        start(rig, [&] {
            if (rig.question() == Question::tsumo) rig.key(Qt::Key_Return);
        });
        QVERIFY(rig.discardAwaited());
        QCOMPARE(rig.handTile(1, 4), tile("1P"));  // the first draw sorted in
        // Twelve discards already lie in the first row.
        for (const char* c : {"東", "東", "西", "北", "白", "白", "發", "發", "中", "中", "北", "北"})
            rig.st().lstSuteHai[1].append(tile(c));
        // A right click on a tile while the riichi button shows declares riichi and does not discard.
        rig.mouseDownOnTile(4, Qt::RightButton);
        QVERIFY(rig.st().bReach[1]);
        QVERIFY(rig.disp().seat(1).imgReach->isVisible());
        QCOMPARE(rig.st().lstSuteHai[1].size(), 12);
        rig.mouseDownOnTile(4);
        // The declaring discard is the 13th: the first of the second row, sideways and lowered.
        TileImage* declared = rig.disp().seat(1).imgSutehai[12];
        QCOMPARE(declared->picture(), (TilePicture{tile("1P"), Face::sideways, true}));
        QCOMPARE(declared->geometry(), twips::rect(3675, 4200 + 100, 225, 225));
        QCOMPARE(rig.disp().seat(1).imgSutehai[0]->geometry(), twips::rect(3675, 3885, 225, 330));
        // The riichi went round; the next draw completes the hand and Enter declares it.
        QVERIFY(rig.shows(&rig.score()));
        QCOMPARE(rig.disp().imgUraDora(1)->picture(), uprightPicture(tile("南")));
        QCOMPARE(rig.disp().imgDora(1)->picture(), uprightPicture(tile("西")));
        QCOMPARE(shownOn(rig.score(), "lblFurikomi"), QStringLiteral("ツモ"));
        // 20 + 0 + 0 = 20: a self-drawn pinfu has no extra.
        QCOMPARE(shownOn(rig.score(), "lblKumiTotal"), QStringLiteral("0"));
        QCOMPARE(shownOn(rig.score(), "lblAgariType"), QStringLiteral("0"));
        QCOMPARE(shownOn(rig.score(), "lblOtherName"), QStringLiteral("計"));
        QCOMPARE(shownOn(rig.score(), "lblOther"), QStringLiteral("20"));
        QCOMPARE(shownOn(rig.score(), "lblLastName"), QString());
        QCOMPARE(shownOn(rig.score(), "lblKihonKiriage"), QStringLiteral("基本点(切り上げ) = 20点"));
        QStringList yaku;
        for (int n = 0; n < 12; ++n) yaku << shownOn(rig.score(), qPrintable(QStringLiteral("lblYaku%1").arg(n)));
        QVERIFY2(yaku.contains(QStringLiteral("立直")) && yaku.contains(QStringLiteral("平和")), qPrintable(yaku.join(',')));
        QCOMPARE(checkTable(rig.disp(), rig.t()), QString());
    }

    void closedRonShowsTheExtraFuAndEnterSaysYes() {
        TableRig rig(dealt({"中 中 中 2M 3M 4M 6P 7P 8P 3S 4S 5S 北", "9M"}));
        QString asked;
        start(rig, [&] {
            if (rig.question() == Question::ron) {
                asked = rig.prompt();
                rig.key(Qt::Key_Return);
            }
        });
        QCOMPARE(rig.handTile(1, 4), tile("9M"));
        QTest::keyClick(&rig.disp(), Qt::Key_D);
        QCOMPARE(asked, QStringLiteral("南家の捨て牌をロンしますか？"));
        QVERIFY(rig.shows(&rig.score()));
        QCOMPARE(rig.disp().seat(1).lblDekaMoji->text(), QStringLiteral("ロン"));
        QCOMPARE(rig.disp().seat(2).lblDekaMoji->text(), QStringLiteral("放銃"));
        QCOMPARE(shownOn(rig.score(), "lblFurikomi"), QStringLiteral("ロン(南家)"));
        QCOMPARE(shownOn(rig.score(), "lblOtherName"), QStringLiteral("加符"));
        QCOMPARE(shownOn(rig.score(), "lblOther"), QStringLiteral("10"));
        QCOMPARE(shownOn(rig.score(), "lblLastName"), QStringLiteral("計"));
    }

    void sevenPairsAfterAnEarlyYThatIsForgotten() {
        TableRig rig(dealt({"1M 1M 3M 3M 5P 5P 7P 7P 2S 2S 9S 9S 南", "白 9M 1P 1S 南"}));
        int waitsOnTheQuestion = 0;
        start(rig, [&] {
            if (rig.question() != Question::tsumo) return;
            if (++waitsOnTheQuestion == 3) rig.key(Qt::Key_Y);
        });
        QCOMPARE(rig.handTile(1, 13), tile("白"));
        rig.key(Qt::Key_Y);  // no question open: forgotten by the next one
        QTest::keyClick(&rig.disp(), Qt::Key_M);
        QCOMPARE(waitsOnTheQuestion, 3);
        QVERIFY(rig.shows(&rig.score()));
        QCOMPARE(shownOn(rig.score(), "lblKihonKiriage"), QStringLiteral("基本点 = 50点"));
        QCOMPARE(shownOn(rig.score(), "lblAtama"), QStringLiteral("<hidden>"));
        auto* row = rig.score().findChild<TileImage*>(QStringLiteral("imgKumi2_13"));
        QVERIFY(row);
        QCOMPARE(row->picture(), uprightPicture(tile("南")));
    }

    void enterDeclinesAPon() {
        TableRig rig(dealt({"北 北 2M 3M 4M 6P 7P 8P 3S 4S 5S 9M 9P", "1S"}));
        QString asked;
        start(rig, [&] {
            if (rig.question() == Question::pon && asked.isEmpty()) {
                asked = rig.prompt();
                rig.key(Qt::Key_Return);
            }
        });
        QTest::keyClick(&rig.disp(), Qt::Key_I);  // 1S
        QCOMPARE(asked, QStringLiteral("南家の捨て牌をポンしますか？"));
        QVERIFY(rig.st().lstNaki[1][1].empty());
        QVERIFY(rig.discardAwaited());
        QCOMPARE(rig.st().lstSuteHai[4].size(), 1);  // play went on round the table
    }

    void ponThenDiscardLeavesTenPackedThenGapsAndTheDrawnTileAtTheRight() {
        TableRig rig(dealt({"北 北 2M 3M 4M 6P 7P 8P 3S 4S 5S 9M 9P", "1S 6M 6S 6P 1P 1P"}));
        start(rig, [&] {
            if (rig.question() == Question::pon) rig.key(Qt::Key_Y);
        });
        QTest::keyClick(&rig.disp(), Qt::Key_I);  // 1S; seat 2 throws 北 and the human pons it
        QCOMPARE(rig.st().lstNaki[1][1].size(), 3);
        QCOMPARE(rig.st().lstNakiType[1][1][0], std::string("2"));
        // Claimed from the next seat: the rightmost picture lies sideways.
        QCOMPARE(rig.disp().seat(1).imgNaki[2]->picture(), (TilePicture{tile("北"), Face::sideways, true}));
        QCOMPARE(rig.disp().seat(1).imgNaki[0]->picture(), uprightPicture(tile("北")));
        QVERIFY(rig.discardAwaited());
        QVERIFY(!rig.shows(rig.disp().lblReachi()));  // the hand is open now
        rig.mouseDownOnTile(1);                       // 2M, without a draw
        // Ten tiles packed from the left... (checked as the hand stood after the discard)
        QCOMPARE(rig.st().lstSuteHai[1][1], tile("2M"));
        QVERIFY(rig.discardAwaited());
        // ...and after the next draw the ten, three gaps and the drawn tile at position 14.
        for (int i = 1; i <= 10; ++i) QVERIFY(rig.handTile(1, i).isTile());
        for (int i = 11; i <= 13; ++i) QVERIFY(!rig.disp().seat(1).imgTehai[static_cast<std::size_t>(i)]->isVisible());
        QCOMPARE(rig.handTile(1, 14), tile("1P"));
        QCOMPARE(checkTable(rig.disp(), rig.t()), QString());
    }

    void returnToTheTitleDuringAPonQuestion() {
        TableRig rig(dealt({"北 北 2M 3M 4M 6P 7P 8P 3S 4S 5S 9M 9P", "1S"}));
        int questions = 0;
        start(rig, [&] {
            if (rig.question() == Question::pon && ++questions == 1) rig.menu(rig.disp().mnuReturnTitle());
        });
        rig.confirmAnswer = true;
        QTest::keyClick(&rig.disp(), Qt::Key_I);
        QCOMPARE(rig.confirmations, QStringList{QStringLiteral("現在の対局を放棄してタイトル画面に戻りますか？")});
        QCOMPARE(questions, 1);
        QVERIFY(rig.shows(&rig.title));
        QVERIFY(!rig.shows(&rig.disp()));
        QVERIFY(!rig.shows(&rig.hand()));
        // The pon was not made and no further turn was played.
        QVERIFY(rig.st().lstNaki[1][1].empty());
        QVERIFY(rig.st().lstSuteHai[3].empty());
        QVERIFY(rig.st().lstSuteHai[4].empty());

        // A fresh game: 25000 each, East 1, the standings first.
        rig.st().lScore = {0, 100, 200, 300, 400};
        rig.st().iKyoku = 6;
        QString message;
        rig.onWait = [&] {
            if (!rig.shows(rig.info().cmdOk())) return;
            message = QString::fromStdString(rig.screen().info.lblMessage);
            QVERIFY(!rig.shows(&rig.title));
            rig.clickInfoOk();
        };
        rig.clickStart();
        QCOMPARE(message, QStringLiteral("OKを押して下さい。"));
        for (int s = 1; s <= 4; ++s) QCOMPARE(rig.st().lScore[s], 25000);
        QCOMPARE(rig.disp().lblKyoku()->text(), QStringLiteral("東場  1局"));
        QVERIFY(rig.shows(&rig.disp()));
        QVERIFY(rig.st().lstSuteHai[3].empty() || rig.st().lstSuteHai[3].size() <= 1);
    }

    void startPressedWhileTheAbandonedGameUnwindsWaitsForIt() {
        TableRig rig(dealt({"北 北 2M 3M 4M 6P 7P 8P 3S 4S 5S 9M 9P", "1S"}));
        bool pressed = false, engineWasRunning = false;
        start(rig, [&] {
            if (rig.question() != Question::pon || pressed) return;
            pressed = true;
            rig.menu(rig.disp().mnuReturnTitle());
            rig.clickStart();
            engineWasRunning = rig.game->engineRunning();
            QVERIFY(rig.shows(&rig.title));  // nothing started yet
        });
        QTest::keyClick(&rig.disp(), Qt::Key_I);
        QVERIFY(pressed && engineWasRunning);
        // The new game started once the old one had left: a fresh table, the old discards gone.
        QVERIFY(!rig.shows(&rig.title));
        QVERIFY(rig.shows(&rig.disp()));
        QVERIFY(rig.st().lstNaki[1][1].empty());
        QVERIFY(rig.st().lstSuteHai[2].size() <= 1);
        QCOMPARE(QString::fromStdString(sim::checkTileKinds(rig.st())), QString());
        QCOMPARE(checkTable(rig.disp(), rig.t()), QString());
    }

    void cancelInTheReturnQuestionKeepsTheGame() {
        TableRig rig(dealt({"北 北 2M 3M 4M 6P 7P 8P 3S 4S 5S 9M 9P", "1S"}));
        rig.confirmAnswer = false;
        start(rig, [&] {
            if (rig.question() != Question::pon) return;
            rig.menu(rig.disp().mnuReturnTitle());
            rig.key(Qt::Key_N);
        });
        QTest::keyClick(&rig.disp(), Qt::Key_I);
        QCOMPARE(rig.confirmations.size(), 1);
        QVERIFY(!rig.shows(&rig.title));
        QVERIFY(rig.discardAwaited());
        QCOMPARE(rig.st().lstSuteHai[4].size(), 1);
    }

    void chiWithTwoCombinationsTakesTheClickedPicture() {
        TableRig rig(dealt({"4M 6M 7M 4P 5P 6P 白 白 東 東 南 南 北", "9M 9S 2M 1P", kSeat2, kSeat3,
                            "1P 1P 2S 3S 5S 6S 8S 9S 2P 3P 7P 8P 5M"}));
        QString asked;
        QList<TilePicture> rows[2];
        bool triedYesNo = false;
        start(rig, [&] {
            if (rig.question() == Question::chi) {
                asked = rig.prompt();
                rig.clickYes();
            } else if (rig.question() == Question::chiChoice) {
                if (rows[0].isEmpty())
                    for (int r = 0; r < 2; ++r)
                        for (int c = 1; c <= 3; ++c) rows[r] << rig.disp().imgTiiSelect(c, r)->picture();
                QCOMPARE(rig.prompt(), QStringLiteral("組み合わせを選択して下さい"));
                QVERIFY(!rig.disp().imgTiiSelect(1, 2)->isVisible());
                // Yes and no are no answer to a choice: the first time round they are tried, and the
                // question is still open the next time.
                if (!triedYesNo) {
                    triedYesNo = true;
                    rig.clickYes();
                    rig.key(Qt::Key_Y);
                    rig.key(Qt::Key_N);
                    rig.key(Qt::Key_Return);
                    return;
                }
                rig.clickChoice(1, 2);
            }
        });
        QTest::keyClick(&rig.disp(), Qt::Key_D);  // 9M
        QCOMPARE(asked, QStringLiteral("北家の捨て牌をチーしますか？"));
        QCOMPARE(rows[0], (QList<TilePicture>{uprightPicture(tile("4M")), uprightPicture(tile("5M")), uprightPicture(tile("6M"))}));
        QCOMPARE(rows[1], (QList<TilePicture>{uprightPicture(tile("5M")), uprightPicture(tile("6M")), uprightPicture(tile("7M"))}));
        QVERIFY(triedYesNo);
        QCOMPARE(rig.st().lstNakiType[1][1][0], std::string("4(5M)"));
        // Claimed from the previous seat: the claimed tile first and sideways, then 6M and 7M.
        QCOMPARE(rig.disp().seat(1).imgNaki[0]->picture(), (TilePicture{tile("5M"), Face::sideways, true}));
        QCOMPARE(rig.disp().seat(1).imgNaki[1]->picture(), uprightPicture(tile("6M")));
        QCOMPARE(rig.disp().seat(1).imgNaki[2]->picture(), uprightPicture(tile("7M")));
        QVERIFY(!rig.disp().imgTiiSelect(1, 0)->isVisible());
        QVERIFY(rig.discardAwaited());
        QVERIFY(rig.handTile(1, 1) == tile("4M"));  // 4M stays in the hand
        QCOMPARE(checkTable(rig.disp(), rig.t()), QString());
    }

    // The keys 1, 2, 3 pick a chi combination, on the table and in the hand window alike; the
    // digit stands under each row offered. A key without a row, and a press on a picture that is
    // let go elsewhere, are no answer.
    void chiCombinationPickedByItsDigitKey_data() {
        QTest::addColumn<bool>("inHandWindow");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("kept");  // the tile left at hand position 1
        QTest::newRow("2 on the table: 5M 6M 7M") << false << int(Qt::Key_2) << QStringLiteral("4M");
        QTest::newRow("1 in the hand window: 4M 5M 6M") << true << int(Qt::Key_1) << QStringLiteral("7M");
    }

    void chiCombinationPickedByItsDigitKey() {
        QFETCH(bool, inHandWindow);
        QFETCH(int, key);
        QFETCH(QString, kept);
        TableRig rig(dealt({"4M 6M 7M 4P 5P 6P 白 白 東 東 南 南 北", "9M 9S 2M 1P", kSeat2, kSeat3,
                            "1P 1P 2S 3S 5S 6S 8S 9S 2P 3P 7P 8P 5M"}));
        QWidget* keys = inHandWindow ? static_cast<QWidget*>(&rig.hand()) : &rig.disp();
        int choiceWaits = 0;
        QStringList digits;
        start(rig, [&] {
            if (rig.question() == Question::chi) rig.key(Qt::Key_Y);
            if (rig.question() != Question::chiChoice) return;
            ++choiceWaits;
            if (choiceWaits == 1) {
                for (int r = 0; r < 3; ++r)
                    digits << (rig.shows(rig.disp().lblChoiceKey(r)) ? rig.disp().lblChoiceKey(r)->text() : QString());
                QTest::keyClick(keys, Qt::Key_3);
                TileImage* picture = rig.disp().imgTiiSelect(2, 1);
                QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(4, 4));
                QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(picture->width() + 40, 4));
            } else if (choiceWaits == 2) {
                QTest::keyClick(keys, Qt::Key(key));
            } else {
                rig.clickChoice(0);  // the key did not answer: leave the question
            }
        });
        QTest::keyClick(&rig.disp(), Qt::Key_D);  // 9M
        QCOMPARE(digits, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QString()}));
        QCOMPARE(choiceWaits, 2);
        QVERIFY(rig.handTile(1, 1) == tile(kept.toLatin1().constData()));
        QVERIFY(rig.discardAwaited());
        for (int r = 0; r < 3; ++r) QVERIFY(!rig.shows(rig.disp().lblChoiceKey(r)));
        QCOMPARE(checkTable(rig.disp(), rig.t()), QString());
    }

    void kanCandidatePickedByItsDigitKey() {
        TableRig rig(dealt({"9P 9P 9P 9P 東 東 東 東 2M 3M 4M 6S 8S", "7S 1S 6P 6P",
                            "1M 4M 7M 1P 4P 7P 1S 4S 7S 白 發 中 北", "2M 5M 8M 2P 5P 8P 2S 5S 8S 白 發 中 西",
                            "3M 6M 9M 3P 6P 3S 6S 9S 白 發 中 西 北", "8M 2P 西 南"}));
        int choiceWaits = 0;
        QStringList digits;
        start(rig, [&] {
            if (rig.question() != Question::kanChoice) return;
            if (++choiceWaits > 1) return rig.clickChoice(0);  // the key did not answer
            for (int r = 0; r < 3; ++r)
                digits << (rig.shows(rig.disp().lblChoiceKey(r)) ? rig.disp().lblChoiceKey(r)->text() : QString());
            rig.key(Qt::Key_2);
        });
        rig.key(Qt::Key_Z);
        QCOMPARE(digits, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QString()}));
        QCOMPARE(choiceWaits, 1);
        QCOMPARE(rig.disp().seat(1).imgNaki[1]->picture(), uprightPicture(tile("東")));
        QVERIFY(rig.discardAwaited());
    }

    // During a call question the offered tile is a picture of choice row 0: a click on it ends
    // the wait, and its answer declines the pon. The digit keys ask for a combination only.
    void clickOnTheOfferedTileDeclinesThePon() {
        TableRig rig(dealt({"北 北 2M 3M 4M 6P 7P 8P 3S 4S 5S 9M 9P", "1S"}));
        int ponWaits = 0;
        bool digitShown = true;
        start(rig, [&] {
            if (rig.question() != Question::pon) return;
            switch (++ponWaits) {
                case 1:
                    digitShown = rig.shows(rig.disp().lblChoiceKey(0));
                    rig.key(Qt::Key_1);
                    break;
                case 2: rig.clickChoice(0, 4); break;
                default: rig.key(Qt::Key_N);  // the click did not answer: leave the question
            }
        });
        QTest::keyClick(&rig.disp(), Qt::Key_I);  // 1S
        QVERIFY(!digitShown);
        QCOMPARE(ponWaits, 2);
        QVERIFY(rig.st().lstNaki[1][1].empty());
        QVERIFY(!rig.shows(rig.disp().imgTiiSelect(4, 0)));
        QVERIFY(rig.discardAwaited());
        QCOMPARE(rig.st().lstSuteHai[4].size(), 1);  // play went on round the table
    }

    // The exhaustive-draw banner stands across the middle of the whole window, not of the seat
    // bands right of the panel.
    void drawBannerStandsAcrossTheMiddleOfTheWindow() {
        TableRig rig;
        frmDisp& w = rig.disp();
        w.lblRyuuKyoku()->show();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.client()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        int left = shot.width(), right = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == look::kRed) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right > left);
        const qreal middle = (left + right + 1) / 2.0 / ratio;
        QVERIFY2(std::abs(middle - w.client()->width() / 2.0) <= 4, qPrintable(QString::number(middle)));
    }

    // A stored name longer than a name may be is shortened with "…" on the table and in the
    // standings, never running past its label; the others show whole.
    void aLongNameIsShortenedWhereItDoesNotFit() {
        TableRig rig(dealt({"北 北 2M 3M 4M 6P 7P 8P 3S 4S 5S 9M 9P", "1S"}));
        const QString longName = QStringLiteral("寿限無寿限無五劫の擦り切れ海砂利水魚");
        rig.st().sPlayerName[1] = longName.toStdString();
        start(rig);
        QVERIFY(rig.discardAwaited());
        const auto fits = [](QLabel* l) {
            return QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width();
        };
        QLabel* seatName = rig.disp().seat(1).lblPlayerName;
        QVERIFY2(seatName->text().endsWith(QStringLiteral("…")), qPrintable(seatName->text()));
        QVERIFY(longName.startsWith(seatName->text().chopped(1)));
        QVERIFY(fits(seatName));
        QCOMPARE(seatName->toolTip(), longName);
        for (int s = 2; s <= 4; ++s)
            QCOMPARE(rig.disp().seat(s).lblPlayerName->text(), QString::fromStdString(rig.st().sPlayerName[s]));
        int shortened = 0;
        for (int j = 1; j <= 4; ++j) {
            auto* row = rig.info().findChild<QLabel*>(QStringLiteral("lblName%1").arg(j));
            QVERIFY(fits(row));
            if (row->toolTip() == longName) {
                ++shortened;
                QVERIFY(row->text().endsWith(QStringLiteral("…")));
            }
        }
        QCOMPARE(shortened, 1);
    }

    void kanChosenAmongTwoThenNDiscardsTheReplacementAndTheKanDoraShows() {
        TableRig rig(dealt({"9P 9P 9P 9P 東 東 東 東 2M 3M 4M 6S 8S", "7S 1S 6P 6P",
                            "1M 4M 7M 1P 4P 7P 1S 4S 7S 白 發 中 北", "2M 5M 8M 2P 5P 8P 2S 5S 8S 白 發 中 西",
                            "3M 6M 9M 3P 6P 3S 6S 9S 白 發 中 西 北", "8M 2P 西 南"}));
        QList<TilePicture> rows[3];
        start(rig, [&] {
            if (rig.question() != Question::kanChoice) return;
            for (int r = 0; r < 3; ++r)
                for (int c = 1; c <= 4; ++c)
                    rows[r] << (rig.disp().imgTiiSelect(c, r)->isVisible() ? rig.disp().imgTiiSelect(c, r)->picture() : TilePicture());
            rig.clickChoice(1, 3);
        });
        QVERIFY(rig.shows(rig.disp().lblKan()));
        rig.key(Qt::Key_Z);
        const TilePicture p9 = uprightPicture(tile("9P")), east = uprightPicture(tile("東"));
        QCOMPARE(rows[0], (QList<TilePicture>{p9, p9, p9, p9}));
        QCOMPARE(rows[1], (QList<TilePicture>{east, east, east, east}));
        QCOMPARE(rows[2], (QList<TilePicture>{{}, {}, {}, {}}));
        // The kan of 東 from the own hand: the outer tiles face down.
        QCOMPARE(rig.st().lstNakiType[1][1][0], std::string("1"));
        QCOMPARE(rig.disp().seat(1).imgNaki[0]->picture().face, Face::back);
        QCOMPARE(rig.disp().seat(1).imgNaki[1]->picture(), east);
        QCOMPARE(rig.disp().seat(1).imgNaki[3]->picture().face, Face::back);
        // The replacement tile stands at the right; the other kan is offered again.
        QVERIFY(rig.discardAwaited());
        QCOMPARE(rig.handTile(1, 14), tile("1S"));
        QVERIFY(rig.shows(rig.disp().lblKan()));
        QCOMPARE(rig.disp().lblPaiRest()->text(), QStringLiteral("残69牌"));
        rig.key(Qt::Key_N);  // answers no to nothing and discards position 14
        QCOMPARE(rig.st().lstSuteHai[1][0], tile("1S"));
        // The kan's indicator shows from the discard on: dora image 2, left of the first.
        QCOMPARE(rig.disp().imgDora(2)->picture(), uprightPicture(tile("西")));
        QCOMPARE(rig.disp().imgDora(1)->picture(), uprightPicture(tile("南")));
        QCOMPARE(rig.disp().imgDora(2)->geometry().left(), twips::px(1050));
    }

    void menusCarryTheirEntriesAndTheThreeDisabledOnes() {
        TableRig rig;
        frmDisp& w = rig.disp();
        QCOMPARE(w.mnuReturnTitle()->text(), QStringLiteral("タイトルに戻る(&T)"));
        QCOMPARE(w.mnuExit()->text(), QStringLiteral("終了(&X)"));
        QCOMPARE(w.mnuHelpContents()->shortcut(), QKeySequence(Qt::Key_F1));
        for (QAction* off : {w.mnuEnemyOpen(), w.mnuEnemyFace(), w.mnuSystem()}) QVERIFY(!off->isEnabled());
        QStringList menus;
        for (QAction* a : w.menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("表示(&V)"), QStringLiteral("オプション(&O)"),
                                     QStringLiteral("ヘルプ(&H)")}));
        w.mnuHelpContents()->trigger();
        QCOMPARE(rig.lastHelpFile, QStringLiteral("/opt/zenvale/zenvale.hlp"));
        w.mnuHelpTerms()->trigger();
        QCOMPARE(rig.lastHelpFile, QStringLiteral("/opt/zenvale/vaku.hlp"));
        w.mnuVersion()->trigger();
        QCOMPARE(rig.versionOpened, 1);
        // Quit asks first; Cancel leaves everything as it was.
        rig.confirmAnswer = false;
        QSignalSpy ending(rig.game.get(), &GameController::programEnding);
        w.mnuExit()->trigger();
        QCOMPARE(rig.confirmations.last(), QStringLiteral("現在の対戦を放棄して、Zenvaleを終了しますか？"));
        QCOMPARE(ending.count(), 0);
        rig.confirmAnswer = true;
        w.mnuExit()->trigger();
        QCOMPARE(ending.count(), 1);
    }

    // With the event loop running, as in the program: every way out ends it, although the game's
    // windows refuse the window manager's close.
    void quitEndsTheRunningEventLoopWhileTheGameWindowsExist() {
        for (int way = 0; way < 3; ++way) {
            TableRig rig(dealt({"北 北 2M 3M 4M 6P 7P 8P 3S 4S 5S 9M 9P", "1S"}));
            start(rig);
            QVERIFY(rig.shows(&rig.disp()));
            rig.confirmAnswer = true;
            rig.title.askConfirm = [](const QString&, const QString&) { return true; };
            QTimer::singleShot(0, [&] {
                if (way == 0) rig.menu(rig.disp().mnuExit());
                if (way == 1) rig.disp().close();
                if (way == 2) {
                    rig.menu(rig.disp().mnuReturnTitle());
                    rig.title.cmdQuit()->click();
                }
            });
            QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
            QCOMPARE(QCoreApplication::exec(), 0);
        }
    }

    void closingTheTableEndsTheProgram() {
        TableRig rig(dealt({"北 北 2M 3M 4M 6P 7P 8P 3S 4S 5S 9M 9P", "1S"}));
        start(rig);
        QSignalSpy ending(rig.game.get(), &GameController::programEnding);
        QVERIFY(!rig.disp().close());  // the window stays; the program ends
        QCOMPARE(ending.count(), 1);
        QVERIFY(rig.st().bKyokuEnd);
    }
};

QTEST_MAIN(TableScenesTest)
#include "table_scenes_test.moc"
