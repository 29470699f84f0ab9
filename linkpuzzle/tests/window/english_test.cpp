// SPDX-License-Identifier: GPL-3.0-or-later
// Tessaro in English: with the English translations installed, every window offscreen — the main
// window in each state, its menus, the version, best-scores, language, rules and game-number
// windows, the confirmation and the error message — shows no Japanese character (the tile
// pictures aside) and no one-line text wider than its label or button; a whole game played by
// clicks reads in English; the longest English score line fits its place.
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "best_scores_file.h"
#include "frmBestScores.h"
#include "language.h"
#include "texts.h"
#include "window_rig.h"

using tessaro::testing::WindowRig;

namespace tessaro {

namespace {

bool isJapanese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF)     // punctuation, hiragana, katakana
           || (u >= 0x3400 && u <= 0x4DBF)  // kanji
           || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);  // full and half width forms
}

// Named in both languages on purpose: the language entry, and Japanese in its own name.
const QStringList kBilingual = {QStringLiteral("言語 / &Language..."), QStringLiteral("日本語")};

// The one-line texts seen wider than their labels or buttons, with the window they were seen in.
QStringList g_cut;

void noteIfCut(QWidget* window, QWidget* w, QString text, int room) {
    text.remove(QChar('&'));
    if (text.contains(QChar('\n')) || QFontMetrics(w->font()).horizontalAdvance(text) <= room) return;
    g_cut << QStringLiteral("%1: %2 is %3 wide in %4")
                 .arg(window->objectName(), text)
                 .arg(QFontMetrics(w->font()).horizontalAdvance(text))
                 .arg(room);
}

// The texts a window shows: its caption, its visible labels and buttons, its menus' entries.
// A one-line label or push button too narrow for its text is noted in g_cut on the way (a
// button keeps a few pixels for its frame).
QStringList shownTexts(QWidget* w) {
    QStringList texts{w->windowTitle()};
    for (auto* l : w->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(w)) continue;
        texts << l->text();
        if (!l->wordWrap()) noteIfCut(w, l, l->text(), l->contentsRect().width());
    }
    for (auto* b : w->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(w)) continue;
        texts << b->text();
        if (qobject_cast<QPushButton*>(b)) noteIfCut(w, b, b->text(), b->width() - 8);
    }
    for (auto* m : w->findChildren<QMenu*>()) {
        texts << m->title();
        for (auto* a : m->actions()) texts << a->text();
    }
    return texts;
}

// The texts with a Japanese character, each with the place it was seen.
QStringList japaneseIn(const QStringList& texts, const QString& where) {
    QStringList found;
    for (const QString& t : texts)
        if (!kBilingual.contains(t) && std::any_of(t.begin(), t.end(), isJapanese)) found << where + QStringLiteral(": ") + t;
    return found;
}

// From the event loop: the texts of the modal window open then, which is then closed (rejected).
void readNextModal(QStringList* texts, QString* caption = nullptr) {
    QTimer::singleShot(0, [=] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!w) {
            qWarning("no modal window open");
            return;
        }
        *texts = shownTexts(w);
        if (caption) *caption = w->windowTitle();
        w->reject();
    });
}

// Answers confirmations no and records every question and message.
class RecordingDialogs final : public Dialogs {
public:
    QStringList said;
    bool confirm(const std::string& message, const std::string& title) override {
        said << QString::fromStdString(message) << QString::fromStdString(title);
        return false;
    }
    void inform(const std::string& message, const std::string& title) override {
        said << QString::fromStdString(message) << QString::fromStdString(title);
    }
    std::string askText(const std::string&, const std::string&, const std::string&) override { return {}; }
};

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT
private slots:
    void init() { g_cut.clear(); }
    void mainWindowAndItsWindowsShowNoJapanese();
    void messagesAndPhrasesShowNoJapanese();
    void wholeGameByClicks();
    void scoreLineFitsItsLongestEnglishTexts();
};

void EnglishTest::mainWindowAndItsWindowsShowNoJapanese() {
    WindowRig rig;
    QStringList found = japaneseIn(shownTexts(rig.window.get()), QStringLiteral("before a game"));
    QCOMPARE(rig.text("cmdPick"), QStringLiteral("Start"));
    QCOMPARE(rig.text("cmdMix"), QStringLiteral("Shuffle"));
    QCOMPARE(rig.action("mnuStart")->text(), QStringLiteral("&New Game"));

    QStringList texts;
    QString caption;
    readNextModal(&texts, &caption);
    rig.action("mnuSelect")->trigger();
    QCOMPARE(caption, QStringLiteral("Choose a Game Number"));
    found << japaneseIn(texts, QStringLiteral("game number"));

    readNextModal(&texts, &caption);
    rig.action("mnuVersion")->trigger();
    QCOMPARE(caption, QStringLiteral("About Tessaro"));
    found << japaneseIn(texts, QStringLiteral("version"));

    readNextModal(&texts, &caption);
    rig.action("mnuBestScores")->trigger();
    QVERIFY(texts.contains(QStringLiteral("No games recorded yet")));
    found << japaneseIn(texts, QStringLiteral("best scores, empty"));

    readNextModal(&texts, &caption);
    rig.action("mnuLanguage")->trigger();
    QVERIFY(texts.contains(QStringLiteral("The choice takes effect at the next start.")));
    QVERIFY(texts.contains(QStringLiteral("Cancel")));
    found << japaneseIn(texts, QStringLiteral("language"));

    readNextModal(&texts, &caption);
    rig.action("mnuRules")->trigger();
    QCOMPARE(caption, QStringLiteral("Tessaro Rules"));
    found << japaneseIn(texts, QStringLiteral("rules"));

    // In play: a selection, a pair that cannot be taken, a hint, the shuffle, then the time up.
    rig.game().fnGameStart(1);
    rig.window->sync();
    const auto [a, b] = rig.linkablePair();
    rig.clickCell(a);
    QCOMPARE(rig.text("lblOK"), QStringLiteral("Pick its pair"));
    found << japaneseIn(shownTexts(rig.window.get()), QStringLiteral("selection"));
    rig.clickCell(a);
    QCOMPARE(rig.text("lblOK"), QStringLiteral("Cannot take!"));
    QTest::mouseClick(rig.button("cmdPick"), Qt::LeftButton);
    QCOMPARE(rig.text("cmdPick"), QStringLiteral("Hint 1"));
    QTest::mouseClick(rig.button("cmdMix"), Qt::LeftButton);
    found << japaneseIn(shownTexts(rig.window.get()), QStringLiteral("hint and shuffle"));
    rig.game().setTimeLeftForTest(1);
    rig.window->tickClock();
    QCOMPARE(rig.text("lblOK"), QStringLiteral("GAME OVER"));
    found << japaneseIn(shownTexts(rig.window.get()), QStringLiteral("time up"));

    // A board on which no pair links: A B over B A.
    rig.game().fnGameStart(2);
    rig.window->sync();
    Board& board = rig.game().boardForTest();
    for (int k = 0; k < kCells; ++k) {
        const int x = columnOf(k), y = rowOf(k);
        board.iBoard[k] = (x == 0 || x == kColumns - 1 || y == 0 || y == kRows - 1) ? kBorder : kEmpty;
    }
    board.iBoard[fnGetIndexCode(5, 5)] = board.iBoard[fnGetIndexCode(6, 6)] = 0;
    board.iBoard[fnGetIndexCode(6, 5)] = board.iBoard[fnGetIndexCode(5, 6)] = 1;
    NeedCheckAll(board);
    QTest::mouseClick(rig.button("cmdPick"), Qt::LeftButton);
    QCOMPARE(rig.text("lblOK"), QStringLiteral("No more moves"));
    found << japaneseIn(shownTexts(rig.window.get()), QStringLiteral("stuck"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QChar('\n'))));
    QVERIFY2(g_cut.isEmpty(), qPrintable(g_cut.join(QChar('\n'))));
}

// What the game says through the dialogs, and the phrases behind the tiles.
void EnglishTest::messagesAndPhrasesShowNoJapanese() {
    QTemporaryDir folder;
    // A folder where the best-scores file should be: every write fails.
    WindowRig rig(std::make_unique<RecordingDialogs>(), folder.path());
    auto& said = static_cast<RecordingDialogs&>(*rig.dialogs).said;
    rig.game().fnGameStart(1);
    rig.window->sync();
    QStringList bestScores;
    // The won game opens the best scores; Clear there asks first.
    QObject::connect(rig.window.get(), &frmMain::bestScoresOpened, rig.window.get(), [&] {
        auto* w = qobject_cast<frmBestScores*>(QApplication::activeModalWidget());
        if (!w) return;
        bestScores = shownTexts(w);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdClear")), Qt::LeftButton);
        w->reject();
    });
    rig.takePairsUntil(0);
    QCOMPARE(rig.text("lblOK"), QStringLiteral("You won!"));
    QCOMPARE(said.size(), 4);  // the failed write, then the question
    QCOMPARE(said[0].section(QChar('\n'), 0, 0), QStringLiteral("The best scores could not be saved."));
    QCOMPARE(said[2], QStringLiteral("All best scores will be cleared. Are you sure?"));
    QStringList found = japaneseIn(said, QStringLiteral("dialog")) + japaneseIn(bestScores, QStringLiteral("best scores"));

    for (const char* phrase : text::kPhrases) {
        const QString shown = QCoreApplication::translate("tessaro::text", phrase);
        if (shown == QString::fromUtf8(phrase)) found << QStringLiteral("untranslated phrase ") + shown;
        found << japaneseIn({shown}, QStringLiteral("phrase"));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QChar('\n'))));
    QVERIFY2(g_cut.isEmpty(), qPrintable(g_cut.join(QChar('\n'))));
}

// Game 1 chosen in the number dialog, then every pair the hint search finds clicked away, all in
// one chain, with one hint on the way.
void EnglishTest::wholeGameByClicks() {
    WindowRig rig;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->setTextValue(QStringLiteral("1"));
        dialog->accept();
    });
    QTest::keyClick(rig.window.get(), Qt::Key_F3);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Tessaro #1"));
    QCOMPARE(rig.text("lblRestPai"), QStringLiteral("Tiles: 144"));
    QCOMPARE(rig.text("lblScore"), QStringLiteral("Score: 0"));
    QCOMPARE(rig.text("cmdPick"), QStringLiteral("Hint"));
    QTest::mouseClick(rig.button("cmdPick"), Qt::LeftButton);
    QCOMPARE(rig.text("cmdPick"), QStringLiteral("Hint 1"));

    int pairs = 0;
    QStringList bestScores;
    QString caption;
    for (;;) {
        const auto [a, b] = rig.linkablePair();
        if (a < 0) break;
        if (rig.game().board().tileCount() == 2) readNextModal(&bestScores, &caption);
        rig.clickCell(a);
        rig.clickCell(b);
        ++pairs;
        if (pairs == 2) QCOMPARE(rig.text("lblRensa"), QStringLiteral("Chain 1"));
    }
    QCOMPARE(pairs, 72);
    QCOMPARE(rig.text("lblOK"), QStringLiteral("You won!"));
    QCOMPARE(rig.text("lblRestPai"), QStringLiteral("Tiles: 0"));
    QCOMPARE(rig.text("lblScore"), QString::fromStdString(scoreText(rig.game().total(), 71, [](const char* s) {
                                       return QCoreApplication::translate("tessaro::text", s).toStdString();
                                   })));
    QVERIFY(rig.text("lblScore").endsWith(QStringLiteral(", best chain 71")));
    QCOMPARE(rig.text("cmdPick"), QStringLiteral("Start"));
    QCOMPARE(caption, QStringLiteral("Tessaro Best Scores"));
    for (const char* header : {"Rank", "Score", "Best chain", "Time left", "Game no.", "Date"})
        QVERIFY2(bestScores.contains(QString::fromLatin1(header)), header);
    QCOMPARE(rig.window->bestScores().rows().size(), 1u);
    QVERIFY2(g_cut.isEmpty(), qPrintable(g_cut.join(QChar('\n'))));
}

// The longest score and chain texts (five-digit score, two-digit chains) fit their labels, with a
// blank between the two, and the labels stay on the board; so do the status line's texts and the
// buttons' captions.
void EnglishTest::scoreLineFitsItsLongestEnglishTexts() {
    WindowRig rig;
    const Translate say = [](const char* s) { return QCoreApplication::translate("tessaro::text", s).toStdString(); };
    auto* score = rig.window->findChild<QLabel*>(QStringLiteral("lblScore"));
    auto* rensa = rig.window->findChild<QLabel*>(QStringLiteral("lblRensa"));
    QVERIFY(score->geometry().right() < rensa->geometry().left());
    QVERIFY(rensa->geometry().right() < rig.board()->width());
    const QFontMetrics scoreMetrics(score->font()), rensaMetrics(rensa->font());
    for (int d = 1; d <= 9; ++d) {
        const QString line = QString::fromStdString(scoreText(11111L * d, 11 * d, say));
        const QString chain = QString::fromStdString(rensaText(11 * d, say));
        // Followed by a blank before the chain label.
        QVERIFY2(scoreMetrics.horizontalAdvance(line + QStringLiteral("  ")) <= score->contentsRect().width(),
                 qPrintable(line));
        QVERIFY2(rensaMetrics.horizontalAdvance(chain) <= rensa->contentsRect().width(), qPrintable(chain));
    }
    // The status line and the two buttons (a few pixels left for a button's frame).
    auto fits = [&](const char* name, const std::string& text, int frame) {
        auto* w = rig.window->findChild<QWidget*>(QString::fromLatin1(name));
        const QString shown = QString::fromStdString(text);
        QVERIFY2(QFontMetrics(w->font()).horizontalAdvance(shown) + frame <= w->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 in %2").arg(shown, QString::fromLatin1(name))));
    };
    fits("lblRestPai", restPaiText(144, say), 0);
    for (const char* message : {text::kWhichOne, text::kCannotTake, text::kWon, text::kStuck, text::kGameOver})
        fits("lblOK", say(message), 0);
    fits("cmdPick", say(text::kStart), 8);
    fits("cmdPick", text::withNumber(say(text::kHintCount), 99), 8);
    fits("cmdMix", rig.text("cmdMix").toStdString(), 8);
}

}  // namespace tessaro

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!tessaro::language::install(app, tessaro::language::Language::english)) {
        std::fprintf(stderr, "the English translations are missing\n");
        return 1;
    }
    tessaro::EnglishTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "english_test.moc"
