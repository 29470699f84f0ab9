// SPDX-License-Identifier: GPL-3.0-or-later
// The player's name (the greeting at start, against a settings store in a temporary file) and
// the settings menu: name change, closing, the display scale.

#include <QInputDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "display_scale.h"
#include "frmSetup.h"
#include "label_button.h"
#include "player_name.h"

using namespace zenvale;

namespace {

// Answers every question with `answer` and notes what was asked.
struct ScriptedAsk {
    // Keeps the answer to be given to every question.
    explicit ScriptedAsk(QString a) : answer(std::move(a)) {}
    QString answer;
    int asked = 0;
    QString prompt, title, defaultText;
    // The returned function captures this, so the ScriptedAsk must stay alive as long as the
    // function may be called. Each call records its three arguments, overwriting the previous
    // ones, and returns the same answer.
    AskText fn() {
        return [this](const QString& p, const QString& t, const QString& d) {
            // The count tells one question from none, since the fields keep only the last call.
            ++asked;
            prompt = p;
            title = t;
            defaultText = d;
            return answer;
        };
    }
};

}  // namespace

// Each test works on its own settings file in a QTemporaryDir, which removes the file when the
// test function returns.
class SettingsMenuTest : public QObject {
    Q_OBJECT
private slots:
    // The prompt is split on carriage returns alone. The expected list starts with an empty line
    // and has another between the thanks and the request.
    void greetingPromptLines() {
        const QStringList lines = greetingPrompt().split(QLatin1Char('\r'));
        QCOMPARE(lines, (QStringList{QString(), QStringLiteral("この度は、 「Zenvale」 for Windows95"),
                                     QStringLiteral("をプレイして頂きまして、誠にありがとうございます。"), QString(),
                                     QStringLiteral("あなたの名前を漢字５文字以内で入力して下さい。"),
                                     QStringLiteral("個人成績の記録に用いられます。")}));
    }

    // stored is written to System/PlayerName before the first start; an invalid QVariant writes
    // nothing. An invalid storedAfter means the key must still be missing. A null QString answer
    // stands for a cancelled question.
    void greetingFlows_data() {
        QTest::addColumn<QVariant>("stored");  // invalid: nothing stored
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("storedAfter");
        QTest::addColumn<bool>("asksNextStart");
        const QVariant none;
        QTest::newRow("first start, a name") << none << QStringLiteral("山田太郎") << true << QStringLiteral("山田太郎")
                                             << QVariant(QStringLiteral("山田太郎")) << false;
        // "Player" is written to the file but, like the default, does not count as a name, so the
        // next start asks again.
        QTest::newRow("first start, Player") << none << QStringLiteral("Player") << true << QStringLiteral("Player")
                                             << QVariant(QStringLiteral("Player")) << true;
        // A cancel stores nothing and leaves the name empty, replacing the "Player" the state
        // started with.
        QTest::newRow("first start, cancel") << none << QString() << true << QString() << none << true;
        // A stored "Player" is treated as no name, so the player is asked.
        QTest::newRow("stored Player reads as none")
            << QVariant(QStringLiteral("Player")) << QStringLiteral("花子") << true << QStringLiteral("花子")
            << QVariant(QStringLiteral("花子")) << false;
        // A stored real name is used as it is, with no question, so the answer is never read.
        QTest::newRow("stored name, no question") << QVariant(QStringLiteral("Ann")) << QStringLiteral("unused") << false
                                                  << QStringLiteral("Ann") << QVariant(QStringLiteral("Ann")) << false;
    }
    // Runs two starts against the same file: the greeting with the row's stored value, then a
    // fresh start that must ask again only when no usable name was kept.
    void greetingFlows() {
        QFETCH(QVariant, stored);
        QFETCH(QString, answer);
        QFETCH(bool, asks);
        QFETCH(QString, name);
        QFETCH(QVariant, storedAfter);
        QFETCH(bool, asksNextStart);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Zenvale.conf"));
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // to the file before the store opens it.
        if (stored.isValid()) QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("System/PlayerName"), stored);

        GameState st;
        st.sPlayerName[1] = "Player";  // as fnLoadIni leaves it
        {
            records::SettingsStore store(file);
            ScriptedAsk ask(answer);
            fnPlayerNameGet(st, store, ask.fn());
            QCOMPARE(ask.asked, asks ? 1 : 0);
            if (asks) {
                QCOMPARE(ask.title, QStringLiteral("プレイヤー ネーム エントリー"));
                // The question offers "Player" as its default text.
                QCOMPARE(ask.defaultText, QStringLiteral("Player"));
                QCOMPARE(ask.prompt, greetingPrompt());
            }
            QCOMPARE(QString::fromStdString(st.sPlayerName[1]), name);
        }
        // A key that was never written reads as an invalid QVariant, matching the rows that use
        // none.
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("System/PlayerName")), storedAfter);

        // The next start.
        GameState next;
        records::SettingsStore store(file);
        // Braces are needed because ScriptedAsk ask(QString()) would declare a function rather
        // than an object.
        ScriptedAsk ask{QString()};
        fnPlayerNameGet(next, store, ask.fn());
        // This answer is a null string; only whether the question is asked matters.
        QCOMPARE(ask.asked, asksNextStart ? 1 : 0);
    }

    // A null answer keeps the old name. Longer answers are cut: six kanji keep five, and eleven
    // Latin letters keep ten.
    void menuNameChange_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        QTest::newRow("new name") << QStringLiteral("次郎") << QStringLiteral("次郎");
        QTest::newRow("empty answer keeps the old name") << QString() << QStringLiteral("太郎");
        QTest::newRow("six kanji keep five") << QStringLiteral("寿限無寿限無") << QStringLiteral("寿限無寿限");
        QTest::newRow("eleven letters keep ten") << QStringLiteral("Bartholomew") << QStringLiteral("Bartholome");
    }
    void menuNameChange() {
        QFETCH(QString, answer);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Zenvale.conf"));
        records::SettingsStore store(file);
        // The store and the game state both start with 太郎, so the default text and the kept name
        // can be checked.
        store.setPlayerName(QStringLiteral("太郎"));
        GameState st;
        st.sPlayerName[1] = "太郎";
        // Stands for the window the menu is opened from; openFrom must hide it and show the menu.
        QWidget title;
        frmSetup menu(st, store);
        ScriptedAsk ask(answer);
        // askText is replaced by the scripted answer, so no real dialog opens.
        menu.askText = ask.fn();
        menu.openFrom(&title);
        QVERIFY(menu.isVisible());
        QVERIFY(!title.isVisible());
        QCOMPARE(menu.windowTitle(), QStringLiteral("設定メニュー"));
        QCOMPARE(menu.cmdPlayerNameSet()->text(), QStringLiteral("プレイヤー名 変更"));
        menu.cmdPlayerNameSet()->click();
        QCOMPARE(ask.title, QStringLiteral("プレイヤー ネーム 変更"));
        QCOMPARE(ask.prompt, QStringLiteral("プレイヤーの名前を入力して下さい。"));
        // The current name is offered as the default.
        QCOMPARE(ask.defaultText, QStringLiteral("太郎"));
        QCOMPARE(QString::fromStdString(st.sPlayerName[1]), name);
        // A fresh store on the same file reads the change, so it reached the file and not only the
        // game state.
        QCOMPARE(records::SettingsStore(file).playerName(), name);
    }

    void menuClosesByItsButtonsAndKeys_data() {
        QTest::addColumn<int>("how");  // 0 戻る, 1 CANSEL, 2 Escape, 3 Enter
        QTest::newRow("戻る") << 0;
        QTest::newRow("CANSEL") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("Enter") << 3;
    }
    void menuClosesByItsButtonsAndKeys() {
        QFETCH(int, how);
        QTemporaryDir dir;
        records::SettingsStore store(dir.filePath(QStringLiteral("Zenvale.conf")));
        GameState st;
        QWidget title;
        // The title window is shown first, so that the test can check it comes back once the menu
        // closes.
        title.show();
        frmSetup menu(st, store);
        menu.openFrom(&title);
        switch (how) {
            // 戻る is cmdOk and takes a real mouse click; CANSEL is pressed through click().
            case 0: QTest::mouseClick(menu.cmdOk(), Qt::LeftButton); break;
            case 1: menu.cmdCansel()->click(); break;
            case 2: QTest::keyClick(&menu, Qt::Key_Escape); break;
            default: QTest::keyClick(&menu, Qt::Key_Return); break;
        }
        // Each of the four ways hides the menu and shows the title window again.
        QVERIFY(!menu.isVisible());
        QVERIFY(title.isVisible());
    }

    void scaleChoiceIsStoredForTheNextStart() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Zenvale.conf"));
        records::SettingsStore store(file);
        GameState st;
        frmSetup menu(st, store);
        QCOMPARE(menu.cmdScale()->text(), QStringLiteral("表示倍率"));
        QString question;
        int shown = -1;
        // The lambda captures by reference, so changing answer later changes what the next click
        // receives.
        int answer = 250;
        menu.askScale = [&](const QString& q, int current) {
            question = q;
            shown = current;
            return answer;
        };
        menu.cmdScale()->click();
        // The question says the scale applies from the next start.
        QVERIFY(question.contains(QStringLiteral("次に起動したときから")));
        // The choice is read back through a fresh store on the file.
        QCOMPARE(records::SettingsStore(file).scalePercent(), 250);
        answer = 0;  // cancelled: the stored choice stays
        menu.cmdScale()->click();
        // The second question receives the stored 250 as the current choice.
        QCOMPARE(shown, 250);
        QCOMPARE(records::SettingsStore(file).scalePercent(), 250);
        // A value that is not offered reads as no choice.
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("System/Scale"), 175);
        QCOMPARE(records::SettingsStore(file).scalePercent(), 0);
    }

    void strengthChoiceIsStoredForTheNextHalfGame() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Zenvale.conf"));
        records::SettingsStore store(file);
        GameState st;
        frmSetup menu(st, store);
        QCOMPARE(menu.cmdStrength()->text(), QStringLiteral("相手の強さ"));
        // The button lies inside the menu, clear of the other buttons.
        for (QWidget* other : {static_cast<QWidget*>(menu.cmdPlayerNameSet()), static_cast<QWidget*>(menu.cmdScale()),
                               static_cast<QWidget*>(menu.cmdLanguage()), static_cast<QWidget*>(menu.cmdOk())})
            QVERIFY(!menu.cmdStrength()->geometry().intersects(other->geometry()));
        // It must also lie wholly inside the menu.
        QVERIFY(menu.rect().contains(menu.cmdStrength()->geometry()));
        QVERIFY(!store.strongOpponents());  // nothing stored: the game's own players
        bool shown = true;
        // The scripted answers map 2 to the stored text "strong", 1 to the standard players and 0
        // to a cancel.
        int answer = 2;
        menu.askStrength = [&](bool strong) {
            shown = strong;
            return answer;
        };
        menu.cmdStrength()->click();
        // The first question receives false, since nothing was stored yet.
        QVERIFY(!shown);
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("System/Strength")).toString(),
                 QStringLiteral("strong"));
        answer = 0;  // cancelled: the stored choice stays
        menu.cmdStrength()->click();
        // Now the question receives the stored strong choice.
        QVERIFY(shown);
        QVERIFY(records::SettingsStore(file).strongOpponents());
        answer = 1;
        menu.cmdStrength()->click();
        // Answer 1 turns strong opponents off again.
        QVERIFY(!records::SettingsStore(file).strongOpponents());
        // A value that is not offered reads as the game's own players.
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("System/Strength"), QStringLiteral("expert"));
        QVERIFY(!records::SettingsStore(file).strongOpponents());
    }

    // For both stored values the dialog lists 標準 then 強い and preselects the one matching the flag.
    void strengthDialogOffersBothChoicesWithTheStoredOneShown() {
        for (bool strong : {false, true}) {
            const auto dialog = makeStrengthDialog(nullptr, strong);
            QCOMPARE(dialog->comboBoxItems(), (QStringList{QStringLiteral("標準"), QStringLiteral("強い")}));
            QCOMPARE(dialog->textValue(), strong ? QStringLiteral("強い") : QStringLiteral("標準"));
        }
    }

    // The offered scales are 100, 150, 200, 250 and 300 %. The result is the largest of them that
    // fits in 80 % of the available size, and 100 even when nothing fits, as in the 800 × 600 row.
    void firstStartScaleFitsTableAndHandWindowIn80PercentOfTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("percent");
        QTest::newRow("full HD") << QSize(1920, 1050) << 150;
        QTest::newRow("4K") << QSize(3840, 2100) << 300;
        QTest::newRow("1440p") << QSize(2560, 1400) << 200;
        QTest::newRow("narrow: width decides") << QSize(1280, 1024) << 100;
        QTest::newRow("laptop") << QSize(1366, 728) << 100;
        QTest::newRow("too small for 100 %") << QSize(800, 600) << 100;
        QTest::newRow("exactly 250 %") << QSize(2191, 1575) << 250;  // 701 x 2.5 = 1752.5 <= 1752.8
    }
    void firstStartScaleFitsTableAndHandWindowIn80PercentOfTheScreen() {
        QFETCH(QSize, available);
        QFETCH(int, percent);
        QCOMPARE(fittingScalePercent(available), percent);
    }

    // kept 0 means no scale is stored, which falls back to the 80 % rule.
    void keptScaleIsLoweredToTheLargestThatFitsTheScreen_data() {
        QTest::addColumn<int>("kept");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("percent");
        // The table and the hand window need 701 x 548 at 100 %, menu bars included, and the
        // window manager's frames 12 across and 2 x 36 down.
        QTest::newRow("200 % on full HD") << 200 << QSize(1920, 1080) << 150;
        // On full HD, 150 % needs 548 × 1.5 + 72 = 894 down, which fits 1080, while 200 % needs
        // 1168.
        QTest::newRow("300 % on full HD") << 300 << QSize(1920, 1080) << 150;
        // On 1366 × 768 even 150 % needs 894 down, so the result is 100.
        QTest::newRow("300 % on a laptop") << 300 << QSize(1366, 768) << 100;
        QTest::newRow("300 % on 4K") << 300 << QSize(3840, 2160) << 300;
        QTest::newRow("250 % on 1440p") << 250 << QSize(2560, 1440) << 200;
        // A kept scale is only lowered, never raised to what the screen would allow.
        QTest::newRow("never raised") << 150 << QSize(3840, 2160) << 150;
        // 100 is the floor even when nothing fits.
        QTest::newRow("nothing fits") << 200 << QSize(640, 480) << 100;
        QTest::newRow("none kept: 80 % rule") << 0 << QSize(1920, 1050) << 150;
        // An empty size stands for an unknown screen: the stored choice is kept as it is, and with
        // nothing stored the result is 100.
        QTest::newRow("unknown screen keeps the choice") << 250 << QSize() << 250;
        QTest::newRow("unknown screen, none kept") << 0 << QSize() << 100;
        // At 200 % the windows need 701 × 2 + 12 = 1414 across and 548 × 2 + 2 × 36 = 1168 down,
        // so 1414 × 1168 fits exactly, and one pixel less either way drops the result to 150.
        QTest::newRow("exactly 200 %") << 300 << QSize(1414, 1168) << 200;
        QTest::newRow("a pixel short in height") << 300 << QSize(1414, 1167) << 150;
        QTest::newRow("a pixel short in width") << 300 << QSize(1413, 1168) << 150;
    }
    void keptScaleIsLoweredToTheLargestThatFitsTheScreen() {
        QFETCH(int, kept);
        QFETCH(QSize, available);
        QFETCH(int, percent);
        QCOMPARE(scaleForScreen(kept, available), percent);
    }

    // The suffix marks each scale whose windows do not fit the given screen. On 1920 × 1080, 200 %
    // needs 1168 pixels down, so 200, 250 and 300 are marked and 150 is not.
    void scaleListMarksTheScalesTooLargeForTheScreen() {
        const QString mark = QStringLiteral(" （この画面に収まりません）");
        const auto fullHd = makeScaleDialog(nullptr, scaleQuestion(), 200, QSize(1920, 1080));
        QCOMPARE(fullHd->comboBoxItems(),
                 QStringList({"100 %", "150 %", "200 %" + mark, "250 %" + mark, "300 %" + mark}));
        QCOMPARE(fullHd->textValue(), QString("200 %" + mark));  // the choice shows as chosen
        // With an unknown screen, no scale is marked.
        const auto unknown = makeScaleDialog(nullptr, scaleQuestion(), 100, QSize());
        QCOMPARE(unknown->comboBoxItems(), QStringList({"100 %", "150 %", "200 %", "250 %", "300 %"}));
    }
};

// QTEST_MAIN supplies main and the application object, and the .moc include is needed for the
// Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(SettingsMenuTest)
#include "settings_menu_test.moc"
