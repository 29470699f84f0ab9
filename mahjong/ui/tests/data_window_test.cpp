// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: its rows and captions, what a human win adds to it, and how it closes.

#include <QLabel>
#include <QtTest>

#include "frmData.h"
#include "label_button.h"
#include "score_scenario.h"
#include "state.h"
#include "tile.h"
#include "yaku_table.h"

using namespace zenvale;

namespace {

std::vector<TileCode> tileList(const char* text) {
    std::vector<TileCode> out;
    for (const QString& word : QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(TileCode::parse(word.toStdString()));
    return out;
}

// The texts of the window's labels in reading order (top to bottom, left to right).
QStringList labelTexts(const QWidget& w) {
    QList<QLabel*> labels = w.findChildren<QLabel*>();
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) {
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    QStringList texts;
    for (QLabel* l : labels) texts << l->text();
    return texts;
}

}  // namespace

class DataWindowTest : public QObject {
    Q_OBJECT
private slots:
    void layoutNamesAndCaption() {
        frmData w;
        QCOMPARE(w.windowTitle(), QStringLiteral("個人データ"));
        QCOMPARE(w.size(), QSize(502, 423));
        const QStringList texts = labelTexts(w);
        for (const char* name : {"通常役 和了回数", "役満 和了回数", "門前清", "ﾀﾞﾌﾞﾙﾘｰﾁ", "嶺上開花", "九連宝燈",
                                 "国士無双", "総局数", "勝局数", "総半荘数", "１位", "２位", "３位", "4位", "戻る"})
            QVERIFY2(texts.contains(QString::fromUtf8(name)), name);
        // Rows: yaku k at 315 + 210 (k - 1) twips, yakuman k at 315 + 210 (k - 50), counts
        // right-aligned in the count column.
        QCOMPARE(w.yakuCount(1)->geometry().top(), 21);
        QCOMPARE(w.yakuCount(28)->geometry().top(), 21 + 27 * 14);
        QCOMPARE(w.yakuCount(62)->geometry().top(), 21 + 12 * 14);
        QCOMPARE(w.yakuCount(1)->geometry().right() + 1, (1155 + 435) / 15);
        QCOMPARE(w.yakuCount(50)->geometry().right() + 1, (3150 + 435) / 15);
        QCOMPARE(w.totalCount(2)->geometry().top(), 840 / 15);
        QVERIFY(w.yakuCount(1)->alignment() & Qt::AlignRight);
        QCOMPARE(w.yakuCount(29), nullptr);
        QCOMPARE(w.cmdOk()->geometry(), QRect(432, 392, 59, 22));
    }

    // A human win with riichi, self-draw, pinfu and two dora, scored by the engine.
    void countsAfterAHumanWinWithRiichiTsumoAndTwoDora() {
        GameState st;
        WinScenario win;
        win.hand = tileList("1M 2M 3M 4P 5P 6P 2S 3S 4S 7S 8S 5M 5M");
        win.win = TileCode::parse("9S");
        win.tsumo = true;
        win.seat = 1;
        win.dealer = 2;
        win.riichi = true;
        win.riichiSeats = {1};
        win.dora = tileList("4P");
        win.ura = tileList("3S");
        QCOMPARE(QString::fromStdString(buildWinState(win, st)), QString());
        st.iYakuCount[yaku::Reach] = 4;  // counts read from the record before
        st.iTotalKyoku = 10;
        st.sPlayerName[1] = "Tester";
        scoreWinHeadless(st);

        frmData w;
        QWidget title;
        title.show();
        w.openFrom(&title, st);
        QCOMPARE(w.windowTitle(), QStringLiteral("Tester さんの個人データ"));
        QCOMPARE(w.yakuCount(yaku::Reach)->text(), QStringLiteral("5"));
        QCOMPARE(w.yakuCount(yaku::MenzenTumo)->text(), QStringLiteral("1"));
        QCOMPARE(w.yakuCount(yaku::Dora)->text(), QStringLiteral("1"));  // two dora count once
        QCOMPARE(w.yakuCount(yaku::Pinfu)->text(), QStringLiteral("1"));
        for (const YakuDef& d : kYakuTable)
            if (d.no != yaku::Reach && d.no != yaku::MenzenTumo && d.no != yaku::Dora && d.no != yaku::Pinfu)
                QCOMPARE(w.yakuCount(d.no)->text(), QStringLiteral("0"));
        QCOMPARE(w.totalCount(0)->text(), QStringLiteral("10"));
        QCOMPARE(w.totalCount(1)->text(), QStringLiteral("1"));
        QVERIFY(!title.isVisible());
    }

    void cancelledGreetingLeavesTheCaptionWithoutAName() {
        GameState st;
        frmData w;
        w.fnDispDataMain(st);
        QCOMPARE(w.windowTitle(), QStringLiteral(" さんの個人データ"));
    }

    // A name longer than a name may be (kept from an older run) is shortened in the caption.
    void aLongStoredNameIsShortenedInTheCaption() {
        GameState st;
        frmData w;
        for (const auto& [name, caption] :
             {std::pair{"寿限無寿限無五劫の擦り切れ", "寿限無寿… さんの個人データ"},
              std::pair{"Bartholomew", "Bartholo… さんの個人データ"},
              std::pair{"寿限無寿限", "寿限無寿限 さんの個人データ"}}) {
            st.sPlayerName[1] = name;
            w.fnDispDataMain(st);
            QCOMPARE(w.windowTitle(), QString::fromUtf8(caption));
        }
    }

    void closesByItsButtonAndKeys_data() {
        QTest::addColumn<int>("how");  // 0 click, 1 Enter, 2 Escape
        QTest::newRow("戻る") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
    }
    void closesByItsButtonAndKeys() {
        QFETCH(int, how);
        GameState st;
        QWidget title;
        title.show();
        frmData w;
        w.openFrom(&title, st);
        QVERIFY(w.isVisible());
        if (how == 0)
            QTest::mouseClick(w.cmdOk(), Qt::LeftButton);
        else
            QTest::keyClick(&w, how == 1 ? Qt::Key_Return : Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(title.isVisible());
    }
};

QTEST_MAIN(DataWindowTest)
#include "data_window_test.moc"
