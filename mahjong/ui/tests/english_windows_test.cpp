// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in English: every window, dialog and menu shows no Japanese text (the tile
// pictures aside), a whole half-game played by keys reads in English, the call questions read
// as whole English sentences, and the score window names the yaku and limits as English-speaking
// players know them.

#include <QAbstractButton>
#include <QDir>
#include <QInputDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <set>

#include "display_scale.h"
#include "frmData.h"
#include "frmHaifu.h"
#include "haifu_samples.h"
#include "frmSetup.h"
#include "frmVer.h"
#include "help_viewer.h"
#include "player_name.h"
#include "qt_platform.h"
#include "random_player.h"
#include "shadow_label.h"
#include "translations.h"
#include "window_samples.h"

using namespace zenvale;
using namespace zenvale::testing;

namespace {

// Kana, kanji, the CJK punctuation and the full- and half-width forms.
bool hasJapanese(const QString& s) {
    // Walks the string one UTF-16 unit at a time, so a character outside the Basic Multilingual
    // Plane arrives as two surrogate units in 0xD800–0xDFFF, which none of the ranges below cover.
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        // One hit ends the scan. "OK。" returns true on its third unit, U+3002. Full-width Latin
        // such as "ＡＢ" (U+FF21, U+FF22) also counts, while ASCII and accented Latin never match.
        if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    // An empty string returns false, so a label with no text never counts as Japanese.
    return false;
}

// The settings menu's language button reads in both languages on purpose.
const QString kBilingual = QStringLiteral("言語 / Language");

// Appends one line per Japanese entry, labelled with the window's class name. It then descends
// into the entry's submenu whether or not the entry itself was reported. Unlike the button check,
// the bilingual caption gets no exemption here.
void noteAction(const QAction* a, const QString& where, QStringList& found) {
    if (hasJapanese(a->text())) found << where + QStringLiteral(" menu entry: ") + a->text();
    if (const QMenu* m = a->menu())
        for (const QAction* sub : m->actions()) noteAction(sub, where, found);
}

// Every text a player can see in a window: its title, its labels and buttons, its menus.
// One-line labels whose English text is wider than the label: cut off on the screen.
QStringList cutTexts(const QWidget* window) {
    // Each hit is reported as "objectName=text", e.g. "lblTotal=Total games played" when that
    // label is too narrow for its text.
    QStringList found;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        // Hidden, word-wrapped and multi-line labels are skipped, because horizontalAdvance
        // measures a single line and would overstate a wrapped text's width.
        if (!l->isVisibleTo(window) || l->wordWrap() || l->text().contains(QLatin1Char('\n'))) continue;
        // Measures the text in the label's own font against the label's current pixel width. A
        // 120-pixel label whose text measures 131 pixels is reported as cut off.
        if (QFontMetrics(l->font()).horizontalAdvance(l->text()) > l->width())
            found << l->objectName() + QLatin1Char('=') + l->text();
    }
    // An empty list means every measured label fits.
    return found;
}

// Returns one line per offending text, each prefixed with the window's meta-object class name,
// e.g. "frmData label: …". An empty list means the window passed.
QStringList japaneseTexts(const QWidget* window) {
    QStringList found;
    // className() is plain ASCII, so fromLatin1 reads it without loss.
    const QString where = QString::fromLatin1(window->metaObject()->className());
    if (hasJapanese(window->windowTitle()))
        found << where + QStringLiteral(" title: ") + window->windowTitle();
    // isVisibleTo(window) asks whether the widget would show if the window did. So a check made
    // before the window is on screen still works, and widgets hidden inside it, with any leftover
    // Japanese text, are ignored.
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window); };
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (shown(l) && hasJapanese(l->text())) found << where + QStringLiteral(" label: ") + l->text();
    for (const ShadowLabel* l : window->findChildren<ShadowLabel*>())
        if (shown(l) && hasJapanese(l->text())) found << where + QStringLiteral(" label: ") + l->text();
    // Only a button whose whole text equals kBilingual is exempt; any other mix of Japanese and
    // English still counts.
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (shown(b) && b->text() != kBilingual && hasJapanese(b->text()))
            found << where + QStringLiteral(" button: ") + b->text();
    // Only menus reachable from a QMenuBar child are walked; noteAction follows their submenus to
    // any depth.
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* a : bar->actions()) noteAction(a, where, found);
    // Text browsers are checked even when hidden. Only the first 200 characters of their plain
    // text go into the report, to keep the failure message short.
    for (const QTextBrowser* b : window->findChildren<QTextBrowser*>())
        if (hasJapanese(b->toPlainText()))
            found << where + QStringLiteral(" page: ") + b->toPlainText().left(200);
    return found;
}

// Returns the first finding from the first visible window that has any, or an empty string when
// none does. Windows not visible are skipped entirely, so callers can pass every window of the
// table at every step.
QString firstJapanese(std::initializer_list<const QWidget*> windows) {
    for (const QWidget* w : windows)
        if (w->isVisible())
            if (const QStringList found = japaneseTexts(w); !found.isEmpty()) return found.first();
    return QString();
}

// A missing or hidden label reads as an empty string, so an expected empty QString means "not
// shown". isHidden looks only at the label's own flag, not at its parents.
QString shownText(const frmScore& w, const char* name) {
    const auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    return l && !l->isHidden() ? l->text() : QString();
}

}  // namespace

class EnglishWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before every other slot; all later checks rely on the English translations being
    // installed and active.
    void initTestCase() {
        QVERIFY(installTranslations(Language::English));
        QCOMPARE(uiLanguage(), Language::English);
    }

    void titleSettingsDataAndVersionWindows() {
        // The temporary folder keeps the settings file out of any real settings and is removed
        // when the test ends.
        QTemporaryDir dir;
        records::SettingsStore store(dir.filePath(QStringLiteral("Zenvale.ini")));
        GameState st;
        st.sPlayerName[1] = "Player";
        frmMain title;
        title.attach(st, store, {});
        // Any text question during startup is answered at once with an empty string instead of
        // waiting for the keyboard.
        title.askText = [](const QString&, const QString&, const QString&) { return QString(); };
        title.programStart(QDir::tempPath());
        // The name is set again after programStart so that, whatever startup did to it, the data
        // window's title check below sees "Player".
        st.sPlayerName[1] = "Player";
        QCOMPARE(japaneseTexts(&title), QStringList());
        // Collects the captions of every push button, hidden or not, so the four captions below
        // must appear verbatim, mnemonic ampersands included.
        const QStringList buttons = [&] {
            QStringList texts;
            for (const QPushButton* b : title.findChildren<QPushButton*>()) texts << b->text();
            return texts;
        }();
        for (const char* caption : {"&Start", "&Options", "Personal &Data", "&Quit"})
            QVERIFY2(buttons.contains(QLatin1String(caption)), caption);

        frmSetup setup(st, store);
        setup.show();
        QCOMPARE(japaneseTexts(&setup), QStringList());
        frmData data;
        data.openFrom(nullptr, st);
        QCOMPARE(japaneseTexts(&data), QStringList());
        // cutTexts runs a second time only to build the failure message, joining each cut label
        // with " | ".
        QVERIFY2(cutTexts(&data).isEmpty(), qPrintable(cutTexts(&data).join(QStringLiteral(" | "))));
        QCOMPARE(data.windowTitle(), QStringLiteral("Personal Data of Player"));
        frmVer version;
        version.show();
        QCOMPARE(japaneseTexts(&version), QStringList());
    }

    void dialogsAndQuestions() {
        const QStringList texts = {greetingPrompt(), greetingTitle(), nameChangePrompt(), nameChangeTitle(),
                                   scaleQuestion()};
        // The raw prompt and title strings are checked first, before any dialog is built from
        // them.
        for (const QString& t : texts) QVERIFY2(!hasJapanese(t), qPrintable(t));
        for (const auto& dialog :
             {makeTextDialog(nullptr, greetingPrompt(), greetingTitle(), QStringLiteral("Player")),
              makeScaleDialog(nullptr, scaleQuestion(), 150), makeLanguageDialog(nullptr, QString())}) {
            dialog->show();
            QStringList found = japaneseTexts(dialog.get());
            // The language dialog's title is the bilingual caption on purpose, so exactly that
            // finding is removed. Any other Japanese text in the three dialogs still fails.
            found.removeAll(QStringLiteral("QInputDialog title: ") + kBilingual);
            QCOMPARE(found, QStringList());
        }
        // Qt's own buttons come from Qt's English translation.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("Quit?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.show();
        // Only the standard Ok and Cancel buttons come from Qt; the title and question are English
        // literals.
        QCOMPARE(japaneseTexts(&box), QStringList());
    }

    // The samples' human is called あなた; a name is shown as the player typed it, so here it is
    // an English one.
    static InfoBoard withEnglishNames(InfoBoard board) {
        // Only rows in board.shown are renamed. The board is taken by value, so the shared sample
        // stays unchanged for other tests.
        for (InfoRow& row : board.shown)
            if (row.lblName == "あなた") row.lblName = "Player";
        return board;
    }

    // The same window is synced twice, so the labels are checked after an update from between
    // hands to the end of the game, not only on first fill.
    void standingsWindow() {
        frmInfo w;
        w.sync(withEnglishNames(samples::betweenHands()));
        w.show();
        QCOMPARE(japaneseTexts(&w), QStringList());
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblBa"))->text(), QStringLiteral("South"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblKyoku"))->text(), QStringLiteral("Hand 2"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblHonba"))->text(), QStringLiteral("1 honba"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(), QStringLiteral("Press OK."));
        w.sync(withEnglishNames(samples::endOfGame()));
        QCOMPARE(japaneseTexts(&w), QStringList());
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblBa"))->text(), QStringLiteral("Results"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblHonba"))->text(), QStringLiteral("Game over"));
    }

    void helpPagesAndTheMissingPage() {
        // The third file does not exist. The viewer must still be created, and its missing-page
        // text is held to the same no-Japanese rule.
        for (const char* file : {"zenvale_en.hlp", "vaku_en.hlp", "no_such_file.hlp"}) {
            HelpViewer* viewer =
                showHelpFrom(nullptr, QCoreApplication::applicationDirPath(), QLatin1String(file));
            QVERIFY(viewer);
            QCOMPARE(japaneseTexts(viewer), QStringList());
        }
    }

    // The score window for a table of hands: the yaku as "name han" in order, the limit, the
    // caption of the win and the total.
    void scoreWindow_data() {
        // "name" selects a scenario, and "yaku" lists the rows in display order as "name han".
        // "limit" is empty when no limit caption may show, and "header" is lblBa, lblHouse and
        // lblFurikomi joined by single spaces.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("yaku");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("total");
        QTest::newRow("pinfu tsumo") << "pinfu" << QStringList{"Pinfu 1", "Menzen Tsumo 1"} << QString()
                                     << "East North Tsumo"
                                     << "Total 1500";
        QTest::newRow("riichi ron") << "riichi" << QStringList{"Riichi 1", "Dora 1"} << QString()
                                    << "East North Ron (South)"
                                    << "Total 2600";
        // Riichi 1 + Tanyao 1 + Dora 2 makes 4 han, and the row expects the Mangan caption and a
        // total of 8000.
        QTest::newRow("mangan") << "mangan" << QStringList{"Riichi 1", "Tanyao 1", "Dora 2"} << "Mangan"
                                << "East North Ron (South)"
                                << "Total 8000";
        // Chiitoitsu 2 + Dora 2 is again 4 han with a Mangan caption, but with "East East" in the
        // header the expected total is 12000, not 8000.
        QTest::newRow("seven pairs") << "pairs" << QStringList{"Chiitoitsu 2", "Dora 2"} << "Mangan"
                                     << "East East Ron (South)"
                                     << "Total 12000";
        QTest::newRow("haneman") << "haneman" << QStringList{"Chinitsu 6"} << "Haneman"
                                 << "East North Ron (South)"
                                 << "Total 12000";
        QTest::newRow("baiman") << "baiman" << QStringList{"Ryanpeikou 3", "Tanyao 1", "Chinitsu 6"}
                                << "Baiman"
                                << "East North Ron (South)"
                                << "Total 16000";
        QTest::newRow("sanbaiman") << "sanbaiman" << QStringList{"Riichi 1",   "Ryanpeikou 3",   "Tanyao 1",
                                                                 "Chinitsu 6", "Menzen Tsumo 1", "Dora 2"}
                                   << "Sanbaiman"
                                   << "East North Tsumo"
                                   << "Total 24000";
        // The yakuman row expects an empty limit caption; the large yakuman label is checked
        // instead.
        QTest::newRow("yakuman") << "orphans" << QStringList{"Kokushi Musou Yakuman"} << QString()
                                 << "South West Tsumo"
                                 << "Total 32000";
    }

    void scoreWindow() {
        QFETCH(QString, name);
        QFETCH(QStringList, yaku);
        QFETCH(QString, limit);
        QFETCH(QString, header);
        QFETCH(QString, total);
        frmScore w;
        w.showSheet(samples::scored(scenario(name)));
        w.show();
        QCOMPARE(japaneseTexts(&w), QStringList());
        QStringList shown;
        // Scans yaku slots 0 to 11 and skips empty or hidden name cells. Each name is paired with
        // its han cell, so both the count and the order must match the table row exactly.
        for (int n = 0; n < 12; ++n) {
            const QString cell = shownText(w, qPrintable(QStringLiteral("lblYaku%1").arg(n)));
            if (!cell.isEmpty())
                shown << cell + QLatin1Char(' ') +
                             shownText(w, qPrintable(QStringLiteral("lblYakuHan%1").arg(n)));
        }
        QCOMPARE(shown, yaku);
        QCOMPARE(shownText(w, "lblManganName"), limit);
        QCOMPARE(shownText(w, "lblBa") + QLatin1Char(' ') + shownText(w, "lblHouse") + QLatin1Char(' ') +
                     shownText(w, "lblFurikomi"),
                 header);
        QCOMPARE(shownText(w, "lblLastAgariScore"), total);
        // A yakuman is recognised by its first row and checked through the large ShadowLabel.
        // Every other win must show a line starting "Base points".
        if (yaku.first().endsWith(QLatin1String("Yakuman")))
            QCOMPARE(w.findChild<ShadowLabel*>(QStringLiteral("lblDekaYakuman"))->text(),
                     QStringLiteral("Yakuman"));
        else
            QVERIFY(shownText(w, "lblKihonKiriage").startsWith(QLatin1String("Base points")));
    }

    // A whole half-game by the keyboard alone: at every step no window shows Japanese, the
    // prompts and buttons read in English, and the game ends at the English final standings.
    void wholeHalfGameByKeys() {
        // The fixed seed 99 makes the deal, and so the whole run, repeat identically.
        TableRig rig(std::make_unique<MtRandom>(99u));
        QString problem;
        QSet<QString> prompts;
        QSet<QString> handCaptions;
        // Keeps only the first Japanese finding across the five windows. It also gathers every
        // table prompt and every hand-window title seen, for the checks after the game.
        const auto check = [&] {
            if (problem.isEmpty())
                problem = firstJapanese({&rig.disp(), &rig.info(), &rig.score(), &rig.hand(), &rig.title});
            if (rig.shows(&rig.disp())) prompts << rig.prompt();
            if (rig.shows(&rig.hand())) handCaptions << rig.hand().windowTitle();
        };
        // On any wait, Return goes to the standings window when its OK button shows, or else to a
        // yes/no question. Other waits are left for the loop below.
        rig.onWait = [&] {
            check();
            if (rig.shows(rig.info().cmdOk()))
                QTest::keyClick(&rig.info(), Qt::Key_Return);
            else if (rig.screen().controls.yesNo)
                rig.key(Qt::Key_Return);
        };
        rig.clickStart();
        int steps = 0;
        // Stops when the title window shows again. The 5000-step cap ends a game that never
        // returns; bHanchanEnd is then checked separately.
        while (!rig.shows(&rig.title) && ++steps < 5000) {
            check();
            // A wait with nothing to press would loop forever, so it fails at once.
            if (!rig.pressEnterAtWait()) QFAIL("the game waits for nothing the player can do");
        }
        QCOMPARE(problem, QString());
        QVERIFY(rig.st().bHanchanEnd);
        QCOMPARE(rig.info().findChild<QLabel*>(QStringLiteral("lblHonba"))->text(),
                 QStringLiteral("Game over"));
        QVERIFY(prompts.contains(QStringLiteral("Discard a tile")));
        // Matches e.g. "East 1 North" and "South 3 2 honba West". " +" allows one or more spaces
        // before the seat wind.
        const QRegularExpression caption(
            QStringLiteral("^(East|South) [1-4]( [0-9]+ honba)? +(East|South|West|North)$"));
        QVERIFY(!handCaptions.isEmpty());
        for (const QString& c : handCaptions) QVERIFY2(caption.match(c).hasMatch(), qPrintable(c));
        // The mnemonic letter is underlined with rich-text <u> tags, so the raw label text
        // includes them.
        QCOMPARE(rig.disp().lblYes()->text(), QStringLiteral("<u>Y</u>es"));
        QCOMPARE(rig.disp().lblReachi()->text(), QStringLiteral("<u>R</u>iichi"));
    }

    // Clicks and keys at random: every question the table asks reads as one English sentence
    // naming the discarder's seat wind, and the confirmations of the menus are English.
    void callQuestionsAreWholeSentences() {
        // Table and player share seed 12, so the same questions come in the same order on every
        // run.
        TableRig rig(std::make_unique<MtRandom>(12u));
        RandomPlayer player(rig, 12u, {});
        // Accepts e.g. "Chi West's discard?" and "Ron on North's discard?"; the whole prompt must
        // match.
        const QRegularExpression call(
            QStringLiteral("^((Pon|Chi|Kan) (East|South|West|North)'s discard|Ron on "
                           "(East|South|West|North)'s discard)\\?$"));
        QString problem;
        std::set<Question> asked;
        rig.onWait = [&] {
            const Question q = rig.question();
            const bool callQuestion =
                q == Question::pon || q == Question::chi || q == Question::kan || q == Question::ron;
            // Once a problem is recorded, the later checks are skipped, so the first bad prompt is
            // the one reported.
            if (problem.isEmpty() && callQuestion && !call.match(rig.prompt()).hasMatch())
                problem = rig.prompt();
            if (problem.isEmpty() && q == Question::tsumo && rig.prompt() != QLatin1String("Win by tsumo?"))
                problem = rig.prompt();
            if (problem.isEmpty())
                problem = firstJapanese({&rig.disp(), &rig.info(), &rig.score(), &rig.hand()});
            asked.insert(q);
            player.answer();
        };
        rig.clickStart();
        // Stops at the first problem, after 20000 actions, or when player.act(false) returns
        // false.
        for (int n = 0; problem.isEmpty() && n < 20000 && player.act(false); ++n)
            if (problem.isEmpty())
                problem = firstJapanese({&rig.disp(), &rig.info(), &rig.score(), &rig.hand()});
        QCOMPARE(problem, QString());
        // Pon, chi, ron and tsumo must each have been asked at least once; kan questions are
        // checked when they come but are not required.
        for (Question q : {Question::pon, Question::chi, Question::ron, Question::tsumo})
            QVERIFY2(asked.count(q), questionText(q));

        rig.clickStart();
        rig.confirmAnswer = false;
        rig.menu(rig.disp().mnuReturnTitle());
        rig.menu(rig.disp().mnuExit());
        // Each of the two menu commands must leave exactly one confirmation text in
        // rig.confirmations.
        QCOMPARE(rig.confirmations.size(), 2);
        for (const QString& c : rig.confirmations) QVERIFY2(!hasJapanese(c), qPrintable(c));
        QCOMPARE(firstJapanese({&rig.disp()}), QString());
        // F1 and the glossary open the English help files.
        rig.menu(rig.disp().mnuHelpContents());
        // Only the file name ending is compared, so the help folder may be anywhere.
        QVERIFY(rig.lastHelpFile.endsWith(QLatin1String("/zenvale_en.hlp")));
        rig.menu(rig.disp().mnuHelpTerms());
        QVERIFY(rig.lastHelpFile.endsWith(QLatin1String("/vaku_en.hlp")));
    }

      // The record window: its list, and every step of a recorded half-game with its results.
    void recordWindow() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        // Writes the seed-5 game as "20261213-094112.json", and keep sets the record's title time
        // to match that name.
        testing::keep(testing::playRecordedGame(5, false), folder, QStringLiteral("20261213-094112"));
        frmHaifu w;
        // Problems are swallowed so no message box can stop the walk.
        w.reportProblem = [](const QString&) {};
        w.openFrom(nullptr, folder.path());
        QCOMPARE(japaneseTexts(&w), QStringList());
        QVERIFY(w.openFile(folder.filePath(QStringLiteral("20261213-094112.json"))));
        QString problem;
        // Steps up to 5000 times, until the end of the game or the first finding. After each step
        // it checks the record window and, when visible, its score window.
        for (int n = 0; problem.isEmpty() && n < 5000 && !w.atGameEnd(); ++n) {
            w.stepForward();
            if (const QStringList found = japaneseTexts(&w); !found.isEmpty()) problem = found.first();
            if (problem.isEmpty() && w.scoreWindow()->isVisible())
                if (const QStringList found = japaneseTexts(w.scoreWindow()); !found.isEmpty()) problem = found.first();
        }
        QCOMPARE(problem, QString());
        QVERIFY(w.atGameEnd());
    }

private:
    // Five names map to prepared samples. All others share one base with from 3, dealer 2 and dora
    // tiles from "1P", and any unmatched name falls through to the baiman hand.
    static WinScenario scenario(const QString& name) {
        using samples::tilesOf;
        if (name == QLatin1String("pinfu")) return samples::selfDrawnPinfu();
        if (name == QLatin1String("riichi")) return samples::closedRon();
        if (name == QLatin1String("pairs")) return samples::sevenPairs();
        if (name == QLatin1String("orphans")) return samples::thirteenOrphans();
        if (name == QLatin1String("sanbaiman")) return samples::sanbaiman();
        WinScenario w;
        w.from = 3;
        w.dealer = 2;
        w.dora = tilesOf("1P");
        if (name == QLatin1String("mangan")) {
            // With 6S the hand is three runs, a 6S triplet and a 2P pair, all from 2 to 7; the
            // table row expects Riichi 1, Tanyao 1 and Dora 2.
            w.hand = tilesOf("2M 3M 4M 5P 6P 7P 3S 4S 5S 6S 6S 2P 2P");
            w.win = TileCode::parse("6S");
            w.riichi = true;
            w.riichiSeats = {1};
            w.ura = tilesOf("9P");
        } else if (name == QLatin1String("haneman")) {
            // All manzu; the table row expects the single line Chinitsu 6.
            w.hand = tilesOf("1M 1M 1M 3M 4M 5M 7M 8M 9M 2M 2M 6M 6M");
            w.win = TileCode::parse("6M");
        } else {  // baiman
            // All manzu, and 7M completes 234 twice and 567 twice with an 8M pair, giving the
            // Ryanpeikou, Tanyao and Chinitsu rows.
            w.hand = tilesOf("2M 3M 4M 2M 3M 4M 5M 6M 7M 5M 6M 8M 8M");
            w.win = TileCode::parse("7M");
        }
        return w;
    }
};

QTEST_MAIN(EnglishWindowsTest)
#include "english_windows_test.moc"
