// SPDX-License-Identifier: GPL-3.0-or-later
// The record window 牌譜 over records of seeded half-games played on the engine with the
// recorder: the list (newest first, an abandoned game, a damaged file), stepping over a call, a
// kan and a riichi and back, the hand jumps and keys, the results (win sheet, draw, penalty, final
// standings), the face-down toggle, play by itself, export, a dropped file and the title button.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "frmDisp.h"
#include "frmHaifu.h"
#include "frmInfo.h"
#include "frmMain.h"
#include "frmScore.h"
#include "haifu_marks.h"
#include "haifu_samples.h"
#include "record_store.h"
#include "seating.h"
#include "settings_store.h"
#include "state.h"
#include "table_widgets.h"

using namespace zenvale;
using namespace zenvale::testing;

namespace {

// Everything the table shows, picture by picture and label by label, to compare two moments.
QStringList tableSnapshot(frmDisp& d) {
    QStringList out;
    // Each tile picture becomes "code:face:visible:top", and both snapshots of one table list
    // their children in the same order, so two lists compare element by element and differ when
    // any tile moved, turned, hid or changed.
    for (TileImage* img : d.client()->findChildren<TileImage*>()) {
        const TilePicture& p = img->picture();
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(QString::fromUtf8(p.code.text().data(), static_cast<qsizetype>(p.code.text().size())))
                   .arg(static_cast<int>(p.face))
                   .arg(img->isVisibleTo(d.client()))
                   .arg(img->geometry().top());
    }
    // Hidden labels add an empty string rather than being skipped, so the list keeps its length
    // while a label that only becomes hidden or shown still makes the snapshots differ.
    for (QLabel* l : d.client()->findChildren<QLabel*>())
        out << (l->isVisibleTo(d.client()) ? l->text() : QString());
    return out;
}

// Counts the meld pictures of table seat s that currently show a tile; comparing the count before
// and after a step shows how many tiles a call or kan laid down, e.g. a pon adds 3.
int meldPictures(frmDisp& d, int s) {
    int n = 0;
    for (TileImage* img : d.seat(s).imgNaki) n += img->picture().shown() ? 1 : 0;
    return n;
}

// Sends one press and release to the widget; the tests pass the record window itself, so its own
// key handling drives the stepping.
void press(QWidget* w, Qt::Key key) {
    QTest::keyClick(w, key);
}

// Finds the overlay child that draws marks on tiles; tests read its claimed and red rectangles and
// compare them with the geometry of tile pictures.
haifu::TileMarks* marksOf(frmHaifu& w) {
    return w.table()->client()->findChild<haifu::TileMarks*>();
}

// A record window on a folder of kept games, with its message box and dialogs scripted.
struct Rig {
    // Replaces the window's message box and file dialogs with lambdas: each problem message is
    // appended to a list whose size tests count, and the open and save dialogs return whatever
    // openPath and savePath hold.
    Rig() {
        w.reportProblem = [this](const QString& m) { problems << m; };
        w.askOpenPath = [this] { return openPath; };
        w.askSavePath = [this](const QString&) { return savePath; };
    }
    // Fills the list from the temporary folder; the first argument is passed as null here.
    void openList() { w.openFrom(nullptr, dir.path()); }
    QDir folder() const { return QDir(dir.path()); }

    // Declared before w, so the folder exists before the window is built and is removed only after
    // the window is destroyed, since members are destroyed in reverse order.
    QTemporaryDir dir;
    frmHaifu w;
    QStringList problems;
    QString openPath, savePath;
};

// Played once and cached in a function-local static, so every test shares the same finished record
// without playing it again.
const records::GameRecord& finishedGame() {
    static const records::GameRecord g = playRecordedGame(7, false);
    return g;
}

// Chi and pon count as calls; kans have their own predicate so the call case can expect exactly
// three new meld pictures.
bool isCall(const records::Step& s) {
    return s.kind == records::StepKind::chi || s.kind == records::StepKind::pon;
}
bool isKan(const records::Step& s) {
    return s.kind == records::StepKind::closedKan || s.kind == records::StepKind::addedKan ||
           s.kind == records::StepKind::openKan;
}
// A riichi is a discard step carrying the riichi flag, not a step kind of its own.
bool isRiichi(const records::Step& s) {
    return s.kind == records::StepKind::discard && s.riichi;
}

}  // namespace

class RecordWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void listShowsKeptGamesNewestFirstWithAbandonedAndDamaged() {
        Rig rig;
        // The third argument of 2 yields a record of only two hands, checked on the next line,
        // which serves as a game left unfinished.
        const records::GameRecord abandoned = playRecordedGame(3, false, 2);
        QCOMPARE(abandoned.hands.size(), std::size_t{2});
        keep(finishedGame(), rig.folder(), QStringLiteral("20261212-200000"));
        keep(abandoned, rig.folder(), QStringLiteral("20261213-090000"));
        // JSON cut off inside its log array, under a name that sorts as the newest of the three.
        writeFile(rig.folder().filePath(QStringLiteral("20261213-100000.json")),
                  R"({"title":["Zenvale","x"],"log":[[)");
        rig.openList();
        QTreeWidget* list = rig.w.lstRecords();
        // All three files get a row, the damaged one included; column 4 holds the status, column 3
        // the hand count, columns 1 and 2 the human's placing and final score.
        QCOMPARE(list->topLevelItemCount(), 3);
        // Newest first: the damaged file, the abandoned game, the finished one.
        QTreeWidgetItem* damaged = list->topLevelItem(0);
        QVERIFY(damaged->text(4).startsWith(QStringLiteral("破損")));
        // Longer than the mark alone, so some reader text follows it.
        QVERIFY(damaged->text(4).size() > 4);  // the reader's message follows
        QCOMPARE(list->topLevelItem(1)->text(4), QStringLiteral("中断"));
        QCOMPARE(list->topLevelItem(1)->text(3), QStringLiteral("2"));
        QTreeWidgetItem* finished = list->topLevelItem(2);
        QCOMPARE(finished->text(4), QStringLiteral("終局"));
        // The expected placing and score are computed from the record itself, with the same
        // helpers, for the human's seat.
        QCOMPARE(finished->text(1), QStringLiteral("%1位").arg(records::humanPlacing(finishedGame())));
        const auto scores = records::finalScoresOf(finishedGame());
        QVERIFY(scores.has_value());
        QCOMPARE(finished->text(2),
                 QString::number((*scores)[static_cast<std::size_t>(finishedGame().humanSeat)]));

        // Opening the damaged one says why and keeps the list.
        list->setCurrentItem(damaged);
        // Opening the damaged row reports exactly one problem and leaves the list on screen.
        QTest::mouseClick(rig.w.cmdOpen(), Qt::LeftButton);
        QCOMPARE(rig.problems.size(), 1);
        QVERIFY(rig.w.showingList());
        // The abandoned one opens, ends after its two hands and shows no final standings.
        list->setCurrentItem(list->topLevelItem(1));
        QTest::mouseClick(rig.w.cmdOpen(), Qt::LeftButton);
        QVERIFY(!rig.w.showingList());
        QCOMPARE(rig.w.cboHands()->count(), 2);
        // End goes to the last hand, index 1 of 2, and its last step; since this game never
        // finished, the standings window stays hidden.
        press(&rig.w, Qt::Key_End);
        QCOMPARE(rig.w.hand(), 1);
        QVERIFY(rig.w.atGameEnd());
        QVERIFY(!rig.w.standingsWindow()->isVisible());
        // Escape returns from the table view to the list.
        press(&rig.w, Qt::Key_Escape);
        QVERIFY(rig.w.showingList());
    }

    void aRecordWithAFaultShowsTheHandsBeforeIt() {
        Rig rig;
        records::GameRecord g = finishedGame();
        // Index of the hand that gets corrupted; only hands 0 to last-1 can then be read.
        const std::size_t last = g.hands.size() - 1;
        // The last hand deals seat 0 thirteen copies of one tile.
        for (records::RecordTile& t : g.hands[last].dealt[0])
            t = records::RecordTile{TileCode::parse("1M"), false};
        // Written through the record writer, so the summary the list reads stays valid and only
        // the play of the last hand cannot be replayed.
        const QString path = rig.folder().filePath(QStringLiteral("faulty.json"));
        writeFile(path, QByteArray::fromStdString(records::writeGameRecord(g)));
        rig.openList();
        // The list reads only the summary, so the fault in the play shows when the file is opened.
        QTreeWidget* list = rig.w.lstRecords();
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(3), QString::number(g.hands.size()));
        QVERIFY(!list->topLevelItem(0)->text(4).startsWith(QStringLiteral("破損")));
        QTest::mouseClick(rig.w.cmdOpen(), Qt::LeftButton);
        QVERIFY(!rig.w.showingList());
        // The table still opens, yet one problem is reported naming the bad hand by its 1-based
        // number, e.g. with 8 hands last is 7 and the message names hand 8.
        QCOMPARE(rig.problems.size(), 1);
        QVERIFY(rig.problems.front().contains(QStringLiteral("%1局目").arg(last + 1)));
        // handCount drops to last, the number of hands read before the bad one; damage holds the
        // reader's text and the message contains it.
        QCOMPARE(rig.w.game().handCount(), static_cast<int>(last));
        QVERIFY(!rig.w.game().damage.isEmpty());
        QVERIFY(rig.problems.front().contains(rig.w.game().damage));
        press(&rig.w, Qt::Key_End);
        // End then lands on index last-1, the final hand that was read.
        QCOMPARE(rig.w.hand(), static_cast<int>(last) - 1);
        QVERIFY(!rig.w.standingsWindow()->isVisible());  // the game as read did not reach its end
    }

    // Four byte strings that are no readable record: empty, not JSON, JSON without a log, and JSON
    // cut short.
    void aFileThatIsNoRecordGetsOneMessage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("hello");
        QTest::newRow("JSON, no log") << QByteArray(R"({"title":["x"]})");
        QTest::newRow("cut short") << QByteArray(R"({"log":[[[0,0,0],[25000,25000)");
    }
    void aFileThatIsNoRecordGetsOneMessage() {
        QFETCH(QByteArray, bytes);
        Rig rig;
        const QString path = rig.folder().filePath(QStringLiteral("bad.json"));
        writeFile(path, bytes);
        rig.openList();
        // openFile returns false, exactly one message names the path, and the list stays on
        // screen.
        QVERIFY(!rig.w.openFile(path));
        QCOMPARE(rig.problems.size(), 1);
        QVERIFY(rig.problems.front().contains(path));
        QVERIFY(rig.w.showingList());
    }

    // The int picks a predicate below: 0 call, 1 kan, 2 riichi.
    void stepsForwardAndBackOverEvents_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("call") << 0;
        QTest::newRow("kan") << 1;
        QTest::newRow("riichi") << 2;
    }
    void stepsForwardAndBackOverEvents() {
        QFETCH(int, kind);
        // Predicates indexed by the data column; findInGames searches seeded games for a matching
        // step and returns the record with the place, hand and step, of a match.
        const std::function<bool(const records::Step&)> wanted[] = {isCall, isKan, isRiichi};
        const auto found = findInGames(false, wanted[kind]);
        QVERIFY2(found.has_value(), "no seeded game has such a step");
        Rig rig;
        const QString path = keep(found->record, rig.folder(), QStringLiteral("20261213-094112"));
        rig.openList();
        QVERIFY(rig.w.openFile(path));
        QVERIFY(rig.problems.isEmpty());

        // After the jump to the hand's start, Right presses walk to the step just before the event
        // so the next press shows it; e.g. with the event at step 12 the loop stops at step 11.
        rig.w.jumpToHand(found->place.hand);
        while (rig.w.step() + 1 < found->place.step) press(&rig.w, Qt::Key_Right);
        // state(hand, step).last is the step that produced the state at that place, the event
        // itself; its seat is a record seat, mapped by tableSeat to where it sits on the table.
        const records::Step event = rig.w.game().state(found->place.hand, found->place.step).last;
        const int seat = records::tableSeat(rig.w.game().record, event.seat);
        frmDisp& d = *rig.w.table();
        // Snapshot and meld count taken just before the event, compared after stepping forward and
        // again after stepping back.
        const QStringList before = tableSnapshot(d);
        const int meldsBefore = meldPictures(d, seat);

        press(&rig.w, Qt::Key_Right);
        QCOMPARE(rig.w.step(), found->place.step);
        // Any call, kan or riichi must change at least one picture or label.
        QVERIFY(tableSnapshot(d) != before);
        if (kind == 0) {
            // A chi or pon lays three tiles into the caller's melds.
            QCOMPARE(meldPictures(d, seat), meldsBefore + 3);
            // The discard taken lies greyed in its owner's river.
            const int from = records::tableSeat(rig.w.game().record, event.from);
            const auto& river = rig.w.game()
                                    .state(found->place.hand, found->place.step)
                                    .seats[static_cast<std::size_t>(event.from)]
                                    .river;
            // The discarder's river as of the event ends with the claimed tile; its picture index
            // is river.size()-1, and the mark overlay must hold a rectangle with exactly that
            // picture's geometry.
            QVERIFY(!river.empty() && river.back().claimed);
            const QRect taken = d.seat(from).imgSutehai[river.size() - 1]->geometry();
            QVERIFY(std::find(marksOf(rig.w)->claimed().begin(), marksOf(rig.w)->claimed().end(), taken) !=
                    marksOf(rig.w)->claimed().end());
        } else if (kind == 1) {
            // A lower bound: an added kan puts one tile onto an existing pon, while a closed or
            // open kan lays four.
            QVERIFY(meldPictures(d, seat) >=
                    meldsBefore + (event.kind == records::StepKind::addedKan ? 1 : 4));
        } else {
            const auto& river = rig.w.game()
                                    .state(found->place.hand, found->place.step)
                                    .seats[static_cast<std::size_t>(event.seat)]
                                    .river;
            // The riichi discard is the last tile of that seat's river and must be drawn sideways
            // with the same tile code.
            const TilePicture riichi = d.seat(seat).imgSutehai[river.size() - 1]->picture();
            QCOMPARE(riichi.face, Face::sideways);
            QCOMPARE(riichi.code, river.back().tile.code);
        }

        // One step back must restore the snapshot exactly and the meld count with it.
        press(&rig.w, Qt::Key_Left);
        QCOMPARE(tableSnapshot(d), before);
        QCOMPARE(meldPictures(d, seat), meldsBefore);
    }

    void redFivesOfALogFromElsewhereCarryARedDot() {
        records::GameRecord g = finishedGame();
        // The record is marked as using red fives, and every suited five dealt in hand 0 gets the
        // red flag.
        g.aka = 1;
        // Every five dealt in the first hand turns red, as another program's log may have it.
        for (auto& dealt : g.hands[0].dealt)
            for (records::RecordTile& t : dealt) t.red = t.code.isSuited() && t.code.number() == 5;
        Rig rig;
        const QString path = rig.folder().filePath(QStringLiteral("aka.json"));
        writeFile(path, QByteArray::fromStdString(records::writeGameRecord(g)));
        rig.openList();
        QVERIFY(rig.w.openFile(path));
        QVERIFY(rig.problems.isEmpty());
        std::vector<QRect> want;
        // Step 0 of hand 0 is the deal; each red tile in a record seat's hand gives an expected
        // rectangle, with hand slot k drawn by picture imgTehai[k+1], since these pictures are
        // counted from 1.
        const records::TableState& deal = rig.w.game().state(0, 0);
        for (int r = 0; r < 4; ++r) {
            const auto& hand = deal.seats[static_cast<std::size_t>(r)].hand;
            const frmDisp::Seat& band = rig.w.table()->seat(records::tableSeat(rig.w.game().record, r));
            for (std::size_t k = 0; k < hand.size(); ++k)
                if (hand[k].red) want.push_back(band.imgTehai[k + 1]->geometry());
        }
        QVERIFY(!want.empty());
        std::vector<QRect> shown = marksOf(rig.w)->red();
        // Both lists are sorted by top, then left, so the comparison ignores the order in which
        // rectangles were produced.
        const auto byPlace = [](const QRect& a, const QRect& b) {
            return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
        };
        std::sort(want.begin(), want.end(), byPlace);
        std::sort(shown.begin(), shown.end(), byPlace);
        QCOMPARE(shown, want);
        // A hand of our own has none.
        rig.w.jumpToHand(1);
        QVERIFY(marksOf(rig.w)->red().empty());
    }

    void handJumpsByKeysAndByTheHandList() {
        Rig rig;
        const QString path = keep(finishedGame(), rig.folder(), QStringLiteral("20261213-094112"));
        rig.openList();
        QVERIFY(rig.w.openFile(path));
        const int hands = rig.w.game().handCount();
        // At least eight hands are needed for the jumps below, e.g. choosing hand 4 from the list.
        QVERIFY(hands >= 8);
        frmDisp& d = *rig.w.table();
        // Each Down goes to the start of the next hand: from hand 0, two presses reach hand 2 at
        // step 0.
        press(&rig.w, Qt::Key_Down);
        press(&rig.w, Qt::Key_Down);
        QCOMPARE(rig.w.hand(), 2);
        QCOMPARE(rig.w.step(), 0);
        // A fresh GameState whose iKyoku is the record's round plus one gives, through handLabel,
        // the round label the table must show for hand 2.
        GameState st;
        st.iKyoku = static_cast<std::int16_t>(rig.w.game().record.hands[2].round + 1);
        QCOMPARE(d.lblKyoku()->text(), QString::fromStdString(handLabel(st)));
        press(&rig.w, Qt::Key_Right);
        // From inside a hand, Up returns to its start; a second Up from the start goes to the hand
        // before.
        press(&rig.w, Qt::Key_Up);  // back to this hand's start
        QCOMPARE(rig.w.hand(), 2);
        QCOMPARE(rig.w.step(), 0);
        press(&rig.w, Qt::Key_Up);  // then the hand before
        QCOMPARE(rig.w.hand(), 1);
        // From hand 1 at step 0, Left crosses into hand 0 at stepCount(0)-1, its last step.
        press(&rig.w, Qt::Key_Left);  // stepping back over a hand's start lands on the end of the one before
        QCOMPARE(rig.w.hand(), 0);
        QCOMPARE(rig.w.step(), rig.w.game().stepCount(0) - 1);
        press(&rig.w, Qt::Key_End);
        QCOMPARE(rig.w.hand(), hands - 1);
        QVERIFY(rig.w.atGameEnd());
        press(&rig.w, Qt::Key_Right);  // nothing past the end
        QVERIFY(rig.w.atGameEnd());
        press(&rig.w, Qt::Key_Home);
        QCOMPARE(rig.w.hand(), 0);
        QCOMPARE(rig.w.step(), 0);
        press(&rig.w, Qt::Key_Left);  // nothing before the start
        QCOMPARE(rig.w.step(), 0);
        // Emitting activated(4) as a user's choice jumps to hand 4 and the combo shows index 4.
        rig.w.cboHands()->activated(4);
        QCOMPARE(rig.w.hand(), 4);
        QCOMPARE(rig.w.cboHands()->currentIndex(), 4);
    }

    // Each row holds a HandEnd value; the test maps it to the step kind that closes a hand that
    // way.
    void resultViewsAtTheHandsEnds_data() {
        QTest::addColumn<int>("end");
        QTest::newRow("win") << static_cast<int>(records::HandEnd::win);
        QTest::newRow("draw") << static_cast<int>(records::HandEnd::exhaustiveDraw);
        QTest::newRow("penalty") << static_cast<int>(records::HandEnd::penalty);
    }
    void resultViewsAtTheHandsEnds() {
        QFETCH(int, end);
        const auto wantedEnd = static_cast<records::HandEnd>(end);
        const records::StepKind kinds[] = {records::StepKind::win, records::StepKind::exhaustiveDraw,
                                           records::StepKind::penalty};
        // Picks by the integer: 0 gives win, 1 exhaustive draw, any other value penalty.
        const records::StepKind kind = kinds[end == 0 ? 0 : end == 1 ? 1 : 2];
        // The simulator's random human makes penalties; the engine's seats make the rest.
        const auto found = findInGames(wantedEnd == records::HandEnd::penalty,
                                       [&](const records::Step& s) { return s.kind == kind; });
        QVERIFY2(found.has_value(), "no seeded game ends a hand so");
        Rig rig;
        const QString path = keep(found->record, rig.folder(), QStringLiteral("20261213-094112"));
        rig.openList();
        QVERIFY(rig.w.openFile(path));
        rig.w.jumpToHand(found->place.hand);
        const records::HandRecord& hand =
            rig.w.game().record.hands[static_cast<std::size_t>(found->place.hand)];
        // The record's hand result must agree with the ending chosen.
        QCOMPARE(hand.result.end, wantedEnd);
        // At the hand's start no result text or score window shows.
        QVERIFY(rig.w.lblResult()->text().isEmpty());
        QVERIFY(!rig.w.scoreWindow()->isVisible());
        // Focus goes to the table widget, while the key presses still go to the window.
        rig.w.table()->setFocus();
        while (rig.w.step() < found->place.step) press(&rig.w, Qt::Key_Right);
        QVERIFY(rig.w.atHandEnd());
        const QString result = rig.w.lblResult()->text();
        frmDisp& d = *rig.w.table();
        for (const std::string& name : rig.w.game().record.names)
            QVERIFY(result.contains(QString::fromStdString(name)));
        if (wantedEnd == records::HandEnd::win) {
            // The first win's sheet is converted into a ScoreSheet, and two labels of the score
            // window, found by object name, must match it.
            const records::Win& win = hand.result.wins.front();
            QVERIFY(win.sheet.has_value());
            QVERIFY(rig.w.scoreWindow()->isVisible());
            ScoreSheet sheet;
            records::toScoreSheet(*win.sheet, sheet);
            const auto shown = [&](const char* name) {
                return rig.w.scoreWindow()->findChild<QLabel*>(QString::fromLatin1(name))->text();
            };
            QCOMPARE(shown("lblLastAgariScore"), QString::fromStdString(sheet.lblLastAgariScore()));
            QCOMPARE(shown("lblHouse"), QString::fromStdString(win.sheet->house));
            QVERIFY(result.contains(QString::fromStdString(win.scoreText)));
        } else if (wantedEnd == records::HandEnd::exhaustiveDraw) {
            QVERIFY(!rig.w.scoreWindow()->isVisible());
            // tenpai holds one flag per record seat; each is mapped to its table seat, whose big
            // label must read the matching word.
            const auto& tenpai = *hand.result.tenpai;
            for (int r = 0; r < 4; ++r) {
                const int at = records::tableSeat(rig.w.game().record, r);
                QCOMPARE(d.seat(at).lblDekaMoji->text(),
                         tenpai[static_cast<std::size_t>(r)] ? QStringLiteral("聴牌") : QStringLiteral("不聴"));
            }
            QVERIFY(result.contains(QStringLiteral("聴牌")));
        } else {
            QVERIFY(!rig.w.scoreWindow()->isVisible());
            QVERIFY(result.contains(QStringLiteral("罰符")));
            // The offender's record seat is mapped to the table seat whose big label must be
            // visible.
            const int offender = records::tableSeat(rig.w.game().record, hand.result.offender);
            QVERIFY(d.seat(offender).lblDekaMoji->isVisible());
        }
        // A step back leaves the result.
        press(&rig.w, Qt::Key_Left);
        QVERIFY(rig.w.lblResult()->text().isEmpty());
        QVERIFY(!rig.w.scoreWindow()->isVisible());
    }

    void theEndOfAFinishedGameShowsTheFinalStandings() {
        Rig rig;
        const QString path = keep(finishedGame(), rig.folder(), QStringLiteral("20261213-094112"));
        rig.openList();
        QVERIFY(rig.w.openFile(path));
        press(&rig.w, Qt::Key_End);
        frmInfo* info = rig.w.standingsWindow();
        QVERIFY(info->isVisible());
        // The top scorer is found by a strict greater-than scan, so on a tie the lower record seat
        // stays top; lblName1 and lblScore1 must show that seat.
        const auto scores = *records::finalScoresOf(finishedGame());
        int top = 0;
        for (int r = 1; r < 4; ++r)
            if (scores[static_cast<std::size_t>(r)] > scores[static_cast<std::size_t>(top)]) top = r;
        QCOMPARE(info->findChild<QLabel*>(QStringLiteral("lblName1"))->text(),
                 QString::fromStdString(finishedGame().names[static_cast<std::size_t>(top)]));
        QCOMPARE(info->findChild<QLabel*>(QStringLiteral("lblScore1"))->text(),
                 QString::number(scores[static_cast<std::size_t>(top)]));
        // One step back from the end hides the standings.
        press(&rig.w, Qt::Key_Left);
        QVERIFY(!info->isVisible());
    }

    void onlyTheHumansHandFaceUpWhenAskedAsItWasPlayed() {
        Rig rig;
        const QString path = keep(finishedGame(), rig.folder(), QStringLiteral("20261213-094112"));
        rig.openList();
        QVERIFY(rig.w.openFile(path));
        frmDisp& d = *rig.w.table();
        // Reads the faces of slots 1 to 13 of a table seat's hand pictures.
        const auto faces = [&](int s) {
            QList<int> f;
            for (int i = 1; i <= 13; ++i)
                f << static_cast<int>(d.seat(s).imgTehai[static_cast<std::size_t>(i)]->picture().face);
            return f;
        };
        const QList<int> up(13, static_cast<int>(Face::upright)), back(13, static_cast<int>(Face::back));
        // At first all four table seats show their hands upright.
        for (int s = 1; s <= 4; ++s) QCOMPARE(faces(s), up);
        // After the first click only table seat 1 stays upright and the others turn face down;
        // they stay so while stepping, and a second click turns them up again.
        rig.w.chkAllOpen()->click();
        QCOMPARE(faces(1), up);
        for (int s = 2; s <= 4; ++s) QCOMPARE(faces(s), back);
        press(&rig.w, Qt::Key_Right);  // stays so while stepping
        QCOMPARE(faces(3), back);
        rig.w.chkAllOpen()->click();
        QCOMPARE(faces(3), up);
    }

    void spacePlaysOnByItselfAndStopsAtTheEnd() {
        Rig rig;
        // A one-hand game keeps the run to the end short.
        const QString path =
            keep(playRecordedGame(3, false, 1), rig.folder(), QStringLiteral("20261213-094112"));
        rig.openList();
        QVERIFY(rig.w.openFile(path));
        // Speed index 2; kSpeeds[2] is later passed to qWait, which takes milliseconds.
        rig.w.cboSpeed()->setCurrentIndex(2);
        press(&rig.w, Qt::Key_Space);
        QVERIFY(rig.w.playing());
        // Space starts playback; the test waits up to five seconds for at least two steps.
        QTRY_VERIFY_WITH_TIMEOUT(rig.w.step() >= 2, 5000);
        press(&rig.w, Qt::Key_Space);
        QVERIFY(!rig.w.playing());
        const int paused = rig.w.step();
        // Once paused, waiting two intervals of the chosen speed must add no step.
        QTest::qWait(2 * frmHaifu::kSpeeds[2]);
        QCOMPARE(rig.w.step(), paused);
        // Played to the end it stops by itself.
        rig.w.gameEnd();
        press(&rig.w, Qt::Key_Left);
        press(&rig.w, Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.w.playing(), 5000);
        QVERIFY(rig.w.atGameEnd());
    }

    void copiesAndSavesTheRecordAndReportsAFailedWrite() {
        Rig rig;
        const QString path = keep(finishedGame(), rig.folder(), QStringLiteral("20261213-094112"));
        rig.openList();
        QVERIFY(rig.w.openFile(path));
        // copyRecord puts the record's text on the clipboard; reading it back must succeed with
        // the same number of hands.
        rig.w.copyRecord();
        const records::ReadResult copied =
            records::readGameRecord(QApplication::clipboard()->text().toStdString());
        QVERIFY(copied.ok());
        QCOMPARE(copied.record.hands.size(), finishedGame().hands.size());

        const QString saved = rig.folder().filePath(QStringLiteral("copy.json"));
        // The saved file, read back and written again, must equal the writer's output for the
        // original byte for byte.
        QVERIFY(rig.w.saveRecordAs(saved));
        const records::ReadResult back =
            records::readGameRecordFile(std::filesystem::path(saved.toStdString()));
        QVERIFY(back.ok());
        QCOMPARE(records::writeGameRecord(back.record), records::writeGameRecord(finishedGame()));

        // A path inside a folder that does not exist fails: false is returned and one problem
        // names the path.
        QVERIFY(!rig.w.saveRecordAs(rig.folder().filePath(QStringLiteral("no such folder/x.json"))));
        QCOMPARE(rig.problems.size(), 1);
        QVERIFY(rig.problems.front().contains(QStringLiteral("no such folder")));
    }

    void aFileDroppedOnTheWindowOpens() {
        Rig rig;
        const QString path = keep(finishedGame(), rig.folder(), QStringLiteral("elsewhere"));
        rig.openList();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The drag-enter must be accepted for a local file URL; the drop then opens the game by
        // that URL and leaves the list.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&rig.w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&rig.w, &drop);
        QVERIFY(!rig.w.showingList());
        QCOMPARE(rig.w.game().handCount(), static_cast<int>(finishedGame().hands.size()));
    }

    void theTitleWindowsFifthButtonOpensTheRecordsBesideThePersonalRecord() {
        // Separate temporary folders for the program path and the settings file, so the test
        // writes no real settings.
        QTemporaryDir program, settings;
        GameState st;
        records::SettingsStore store(settings.filePath(QStringLiteral("Zenvale.conf")));
        frmMain title;
        title.attach(st, store);
        // askText is scripted to return a name, so programStart gets an answer without a dialog
        // waiting for input.
        title.askText = [](const QString&, const QString&, const QString&) {
            return QStringLiteral("Tester");
        };
        title.programStart(program.path());
        // The four buttons stand where they stood; the fifth lies below them, inside the window.
        QCOMPARE(title.cmdQuit()->geometry().top(), 342);
        QCOMPARE(title.cmdHaifu()->text(), QStringLiteral("牌譜(&P)"));
        QCOMPARE(title.cmdHaifu()->geometry().left(), title.cmdQuit()->geometry().left());
        QVERIFY(title.cmdHaifu()->geometry().top() > title.cmdQuit()->geometry().bottom());
        QVERIFY(title.rect().contains(title.cmdHaifu()->geometry()));

        // The log folder is derived from the program path, and one game kept there means the list
        // opened by the button shows exactly one row.
        const QString logs = records::gameLogFolder(title.sAppPath());
        QDir().mkpath(logs);
        keep(finishedGame(), QDir(logs), QStringLiteral("20261213-094112"));
        // The click hides the title and shows the record window; closing that window shows the
        // title again.
        QTest::mouseClick(title.cmdHaifu(), Qt::LeftButton);
        frmHaifu* w = title.haifuWindow();
        QVERIFY(w->isVisible());
        QVERIFY(!title.isVisible());
        QCOMPARE(w->lstRecords()->topLevelItemCount(), 1);
        w->close();
        QVERIFY(title.isVisible());
    }
};

QTEST_MAIN(RecordWindowTest)
#include "record_window_test.moc"
