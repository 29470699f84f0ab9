// SPDX-License-Identifier: GPL-3.0-or-later
// Game records: call strings both ways, a foreign log (red fives, unknown yaku), hostile documents
// (one message each, the hands before the fault kept), the recorder on an abandoned game, the
// log folder (names that never overwrite, the list with a damaged file).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "agari_main.h"
#include "driver.h"
#include "furiten.h"
#include "game_logs.h"
#include "game_record_json.h"
#include "game_recorder.h"
#include "game_replay.h"
#include "game_start.h"
#include "headless_view.h"
#include "input.h"
#include "table.h"

namespace zenvale::records {
namespace {

namespace fs = std::filesystem;

// ---- Call strings

TEST(CallText, ReadsEachFormAndWritesItBack) {
    // Checks the game-record reader, writer and replay against fixed texts and against games
    // played by the engine. Call texts are parsed and written back character for character; a
    // hand-made foreign log is read, replayed and rewritten; each broken document must give
    // exactly one fault, name the right hand and keep the hands before it replayable. A seeded
    // Game fixture plays real hands with a GameRecorder attached and keeps every document it
    // writes, and the log-folder tests build files in a per-process temporary folder to check
    // names, the newest-first list and the summary reader.
    struct Case {
        const char* text;
        CallKind kind;
        int from;     // 3 left, 2 across, 1 right, 0 own hand
        int claimed;  // tile number of the claimed (or added / fourth) tile
        int sideways;
    };
    const Case cases[] = {
        {"c141315", CallKind::chi, 3, 14, 0},        {"p272727", CallKind::pon, 3, 27, 0},
        {"27p2727", CallKind::pon, 2, 27, 1},        {"2727p27", CallKind::pon, 1, 27, 2},
        {"m42424242", CallKind::openKan, 3, 42, 0},  {"42m424242", CallKind::openKan, 2, 42, 1},
        {"424242m42", CallKind::openKan, 1, 42, 3},  {"373737a37", CallKind::closedKan, 0, 37, -1},
        {"2727k2727", CallKind::addedKan, 1, 27, 2}, {"k15151515", CallKind::addedKan, 3, 15, 0},
        {"c522426", CallKind::chi, 3, 52, 0},
    };
    // Each case must parse to the listed kind, source, tile and sideways index and write back as
    // the very same text, so the marker's position alone carries the seat a tile came from: in
    // front means left, after the first tile across, after the second (or third for an open kan)
    // right.
    for (const Case& c : cases) {
        const std::optional<Call> call = parseCallText(c.text);
        ASSERT_TRUE(call) << c.text;
        EXPECT_EQ(call->kind, c.kind) << c.text;
        EXPECT_EQ(call->from, c.from) << c.text;
        EXPECT_EQ(tileNumber(call->tile), c.claimed) << c.text;
        EXPECT_EQ(call->sideways, c.sideways) << c.text;
        EXPECT_EQ(callText(*call), c.text);
    }
    // Each must read as no call: empty or short texts, trailing junk, tiles that cannot form the
    // named meld, a marker doubled or out of place, a tile cut short and an unknown tile number.
    for (const char* bad : {"", "p2727", "c111213x", "c414243", "c111315", "27p2728", "2727m2727", "1",
                            "pp272727", "373737a3", "99p9999"})
        EXPECT_FALSE(parseCallText(bad)) << bad;
}

// ---- A foreign log: the dealer wins on its first draw (red 5m in hand, red 5p indicator) with a
// yakuman and a yaku no review tool knows.

const char* const kForeignHand =
    R"([[0,0,0],[25000,25000,25000,25000],[52],[],)"
    R"([51,16,17,21,22,23,31,32,33,41,41,41,45],[45],[],)"
    R"([11,11,11,12,12,12,13,13,13,14,14,14,15],[],[],)"
    R"([24,24,24,25,25,25,26,26,26,27,27,27,28],[],[],)"
    R"([34,34,34,35,35,35,36,36,36,37,37,37,38],[],[],)"
    R"x(["和了",[48000,-16000,-16000,-16000],[0,0,0,"役満16000点∀","天和(役満)","謎の役(2飜)"]]])x";

// The document carries only these top-level keys; the test below expects it to read with
// hasExtension false.
std::string foreignLog(const std::string& hands) {
    return R"({"title":["elsewhere","2026-01-02"],"name":["A","B","C","D"],"rule":{"disp":"test","aka":1},"log":[)" +
           hands + "]}";
}

TEST(ForeignLog, RedFivesAndUnknownYakuAreRead) {
    const ReadResult r = readGameRecord(foreignLog(kForeignHand));
    ASSERT_TRUE(r.ok()) << r.error->message();
    const GameRecord& g = r.record;
    EXPECT_FALSE(g.hasExtension);
    ASSERT_EQ(g.hands.size(), 1u);
    const HandRecord& h = g.hands[0];
    EXPECT_EQ(h.dealt[0][0], (RecordTile{TileCode::parse("5M"), true}));
    EXPECT_EQ(h.dora[0], (RecordTile{TileCode::parse("5P"), true}));
    ASSERT_EQ(h.result.wins.size(), 1u);
    const Win& w = h.result.wins[0];
    EXPECT_EQ(w.limit, "役満");
    EXPECT_EQ(w.points, 48000);
    ASSERT_EQ(w.yaku.size(), 2u);
    EXPECT_TRUE(w.yaku[0].yakuman);
    EXPECT_EQ(w.yaku[1].name, "謎の役");
    EXPECT_EQ(w.yaku[1].han, 2);

    const HandReplay replay = replayHand(g, 0);
    ASSERT_FALSE(replay.error);
    ASSERT_EQ(replay.steps.size(), 3u);  // deal, draw, win
    EXPECT_EQ(replay.steps[1].kind, StepKind::draw);
    EXPECT_EQ(replay.steps[2].kind, StepKind::win);
    const TableState& end = replay.states.back();
    // The dealer's 48000 comes on top of 25000, giving 73000, and each other seat pays 16000,
    // leaving 9000.
    EXPECT_EQ(end.seats[0].score, 73000);
    EXPECT_EQ(end.seats[3].score, 9000);
    // A wall of 136 less 14 in the dead wall and 52 dealt leaves 70, and the single draw makes 69.
    EXPECT_EQ(end.wallLeft, 69);
    EXPECT_TRUE(end.seats[0].hand[0].red);  // the red 5m, first of the sorted hand
    // Written and read again, it is the same log.
    const ReadResult again = readGameRecord(writeGameRecord(g));
    ASSERT_TRUE(again.ok()) << again.error->message();
    // Compares the written texts, so any field lost or changed on the way back shows.
    EXPECT_EQ(writeGameRecord(again.record), writeGameRecord(g));
}

// ---- Hostile documents

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Replaces only the first match; the expectation makes a pattern that is not found fail the
    // test instead of leaving the text as it was.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(HostileRecord, EachGivesOneMessageAndKeepsTheHandsBefore) {
    const std::string good = kForeignHand;
    std::string huge = R"({"log":[[)";
    // 500001 numbers in one array, enough to trip the size limit before any other fault.
    for (int i = 0; i < 500000; ++i) huge += "0,";
    huge += "0]]}";
    // 200 nested opening brackets, which the reader must refuse as too deep.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // The second hand: the dealer draws 中 and throws it; seat 1 then chis a 2m nobody threw.
    const std::string chiOfNothing =
        replaced(replaced(good, "[45],[]", "[47],[60]"), "[11,11,11,12,12,12,13,13,13,14,14,14,15],[],[]",
                 R"([11,11,11,12,12,12,13,13,13,14,14,14,15],["c121113"],[11])");
    struct Case {
        const char* name;
        std::string text;
        RecordFault fault;
        int hand;  // the hand named, -1 for the document
        int kept;  // hands returned with the error
    };
    // With one good hand placed before the fault, hand is 1 and one hand comes back; a fault in
    // the only hand gives hand 0 and nothing kept. The fifth copy puts a 41 at the end of seats 1
    // and 2 next to the dealer's three, and "binary" passes its length so the two NUL bytes stay
    // in the text.
    const std::vector<Case> cases = {
        {"not JSON", "hello, world", RecordFault::notJson, -1, 0},
        {"empty", "", RecordFault::notJson, -1, 0},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), RecordFault::notJson, -1, 0},
        {"cut short in hand 2", foreignLog(good + "," + good).substr(0, foreignLog(good).size() + 60),
         RecordFault::notJson, 1, 1},
        {"cut before the log", R"({"title":["x"],"na)", RecordFault::notJson, -1, 0},
        {"no log", R"({"title":[],"name":["a","b","c","d"]})", RecordFault::notALog, -1, 0},
        {"log of wrong type", R"({"log":{"a":1}})", RecordFault::notALog, -1, 0},
        {"top level array", "[1,2,3]", RecordFault::notALog, -1, 0},
        {"three players", R"({"name":["a","b","c"],"log":[]})", RecordFault::notFourPlayers, -1, 0},
        {"score of wrong type", foreignLog(good + "," + replaced(good, "[25000,25000", "[\"25000\",25000")),
         RecordFault::badEntry, 1, 1},
        {"hand too short", foreignLog(good + ",[[0,0,0]]"), RecordFault::badEntry, 1, 1},
        {"no tile", foreignLog(replaced(good, "[45],[]", "[99],[]")), RecordFault::badTile, 0, 0},
        {"fifth copy",
         foreignLog(good + "," +
                    replaced(replaced(good, "14,14,14,15]", "14,14,14,41]"), "27,27,27,28]", "27,27,27,41]")),
         RecordFault::fifthCopy, 1, 1},
        {"call of a tile nobody threw", foreignLog(good + "," + chiOfNothing), RecordFault::impossibleCall, 1,
         1},
        {"turn no walk explains",
         foreignLog(replaced(replaced(good, "[45],[]", "[47],[60]"),
                             "[24,24,24,25,25,25,26,26,26,27,27,27,28],[],[]",
                             "[24,24,24,25,25,25,26,26,26,27,27,27,28],[46],[46]")),
         RecordFault::turnOrder, 0, 0},
        {"discard not held", foreignLog(replaced(good, "[45],[]", "[45],[19]")), RecordFault::notInHand, 0,
         0},
        {"win the walk does not end with", foreignLog(replaced(good, "[0,0,0,\"役満", "[1,0,1,\"役満")),
         RecordFault::badResult, 0, 0},
        {"huge array", huge, RecordFault::tooLarge, -1, 0},
        {"deep nesting", deep, RecordFault::tooLarge, -1, 0},
    };
    for (const Case& c : cases) {
        const ReadResult r = readGameRecord(c.text);
        ASSERT_TRUE(r.error) << c.name;
        EXPECT_EQ(r.error->fault, c.fault) << c.name << ": " << r.error->message();
        EXPECT_EQ(r.error->hand, c.hand) << c.name << ": " << r.error->message();
        EXPECT_EQ(static_cast<int>(r.record.hands.size()), c.kept) << c.name;
        const std::string message = r.error->message();
        EXPECT_FALSE(message.empty()) << c.name;
        if (c.hand >= 0) {
            // Messages name the hand twice: counted from 1 before 局目, and by its 0-based index in
            // the log array.
            EXPECT_NE(message.find(std::to_string(c.hand + 1) + "局目"), std::string::npos)
                << c.name << ": " << message;
            EXPECT_NE(message.find("log[" + std::to_string(c.hand) + "]"), std::string::npos)
                << c.name << ": " << message;
        }
        // Every hand returned with the error must still replay on its own.
        for (int i = 0; i < c.kept; ++i) EXPECT_FALSE(replayHand(r.record, i).error) << c.name;
    }
}

// ---- Whole games through the engine with the recorder attached

class Game {
  public:
    // Members are built in declaration order, clock, view, rnd, then t, so the view and table get
    // objects already made; the recorder comes after t but only its address is taken, in the body.
    // The fixed seed makes the generator's sequence repeat from run to run.
    Game() : view(clock), t(view, rnd, clock) {
        t.plug = defaultPlugs();
        t.plug.fnAgariMain = fnAgariMain;
        t.plug.fnMenzenChk = fnMenzenChk;
        fnLoadIni(t);
        rnd.seed(21);
        t.recorder = &recorder;
        recorder.setTitle({"Zenvale test", "2026-12-13 09:41"});
        // Each closed hand's record is turned into text at once, so written keeps the document as
        // it stood after every hand.
        recorder.onHandClosed = [this](const GameRecord& g) { written.push_back(writeGameRecord(g)); };
    }
    // Plays `hands` hands (all when 0) from a new game's start.
    void play(int hands) {
        startGame(t);
        // With hands 0 the loop ends only at bHanchanEnd; otherwise it returns right after hand
        // `hands` is played, before finishHand, so the next hand is not yet dealt.
        for (int n = 1; hands == 0 || n <= hands; ++n) {
            playHumanTurns(t);
            if (t.st.bHanchanEnd) return;
            if (n == hands) return;
            finishHand(t);
        }
    }
    FakeClock clock;
    SilentView view;
    MtRandom rnd;
    Table t;
    GameRecorder recorder;
    std::vector<std::string> written;  // the document after each closed hand
};

TEST(Recorder, AbandonedGameKeepsTheFinishedHandsOnly) {
    Game game;
    game.play(3);
    finishHand(game.t);  // the fourth hand is dealt and in play
    const std::size_t writesBefore = game.written.size();
    returnToTitle(game.t);
    ASSERT_EQ(game.written.size(), writesBefore + 1);  // written once more, marked abandoned
    const ReadResult r = readGameRecord(game.written.back());
    ASSERT_TRUE(r.ok()) << r.error->message();
    EXPECT_GE(writesBefore, 3u);
    EXPECT_EQ(r.record.hands.size(), writesBefore);  // one write per finished hand; the hand in play is gone
    EXPECT_FALSE(r.record.finished());
    // The engine's seat 1 is the human, as the name check below shows; its record seat counts from
    // the first dealer, with the mod taken twice to stay in 0..3: iStartOya 3 gives (-2 % 4 + 4) %
    // 4 = 2.
    EXPECT_EQ(r.record.humanSeat, ((1 - game.t.st.iStartOya) % 4 + 4) % 4);
    EXPECT_EQ(r.record.names[r.record.humanSeat], game.t.st.sPlayerName[1]);
    // A game given up carries no final scores.
    EXPECT_FALSE(r.record.finalScores);
    // A second give-up (the program's quit after the title) writes nothing more.
    returnToTitle(game.t);
    EXPECT_EQ(game.written.size(), writesBefore + 1);
}

TEST(Recorder, EveryWriteOfAGameReadsWholeAndTheLastIsFinished) {
    Game game;
    game.play(0);
    ASSERT_TRUE(game.t.st.bHanchanEnd);
    ASSERT_GE(game.written.size(), 2u);
    // All but the last write: write i holds i+1 hands and is not marked finished.
    for (std::size_t i = 0; i + 1 < game.written.size(); ++i) {
        const ReadResult r = readGameRecord(game.written[i]);
        ASSERT_TRUE(r.ok()) << i << ": " << r.error->message();
        EXPECT_EQ(r.record.hands.size(), i + 1);
        EXPECT_FALSE(r.record.finished());
    }
    const ReadResult last = readGameRecord(game.written.back());
    ASSERT_TRUE(last.ok()) << last.error->message();
    EXPECT_TRUE(last.record.finished());
    EXPECT_EQ(last.record.title[1], "2026-12-13 09:41");
    ASSERT_TRUE(last.record.placings);
    EXPECT_GE(humanPlacing(last.record), 1);
    // Each win's score sheet comes back as the score window showed it.
    for (const HandRecord& h : last.record.hands)
        for (const Win& w : h.result.wins) {
            ASSERT_TRUE(w.sheet);
            ScoreSheet s;
            toScoreSheet(*w.sheet, s);
            EXPECT_EQ(fromScoreSheet(s).yaku.size(), w.sheet->yaku.size());
            EXPECT_EQ(s.lblHitoriBarai, w.points);
        }
}

// ---- The log folder

class LogFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps two runs at once from sharing a folder; anything left
        // from an earlier run is removed first.
        folder = fs::path(::testing::TempDir()) / ("zenvale-logs-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(LogFolder, NamesByStartTimeNeverOverwrite) {
    std::tm start{};
    start.tm_year = 2026 - 1900;
    // tm_mon counts from 0 and tm_year from 1900, so this is December 2026.
    start.tm_mon = 11;
    start.tm_mday = 13;
    start.tm_hour = 9;
    start.tm_min = 41;
    start.tm_sec = 12;
    // File names keep the seconds; titles stop at the minutes.
    EXPECT_EQ(logFileName(start), "20261213-094112.json");
    EXPECT_EQ(logTitleTime(start), "2026-12-13 09:41");
    const fs::path first = newLogPath(folder, start);
    EXPECT_EQ(first.filename(), "20261213-094112.json");
    std::ofstream(first) << "{}";
    // The first name is taken once a file exists there, so the next gets a -2 suffix.
    const fs::path second = newLogPath(folder, start);
    EXPECT_EQ(second.filename(), "20261213-094112-2.json");
}

TEST_F(LogFolder, ListsNewestFirstWithDamagedFilesMarked) {
    Game game;
    game.play(2);
    const GameRecord twoHands = game.recorder.record();
    ASSERT_EQ(writeGameRecordFile(twoHands, folder / "20261213-094112.json"), "");
    // Cut after 300 characters: a damaged file whose name's time sorts it first.
    std::ofstream(folder / "20261214-080000.json") << writeGameRecord(twoHands).substr(0, 300);
    std::ofstream(folder / "20261212-230000.json") << "not a record";
    // The list leaves this out; only the three .json files count.
    std::ofstream(folder / "notes.txt") << "ignored";
    const std::vector<LogEntry> list = listLogs(folder);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].path.filename(), "20261214-080000.json");
    EXPECT_TRUE(list[0].damaged);
    EXPECT_EQ(list[1].path.filename(), "20261213-094112.json");
    EXPECT_FALSE(list[1].damaged);
    EXPECT_EQ(list[1].hands, 2);
    EXPECT_FALSE(list[1].finished);
    EXPECT_EQ(list[1].date, "2026-12-13 09:41");
    ASSERT_TRUE(list[1].points);
    EXPECT_EQ(*list[1].points, (*finalScoresOf(twoHands))[twoHands.humanSeat]);  // from the last hand
    EXPECT_TRUE(list[2].damaged);
    // A damaged file still gets its date, which can only come from the file name since its text
    // reads as nothing.
    EXPECT_EQ(list[2].date, "2026-12-12 23:00");
    EXPECT_TRUE(listLogs(folder / "missing").empty());
}

TEST_F(LogFolder, TheListReadsTheSummaryAndOpeningFindsAFaultInThePlay) {
    Game game;
    game.play(3);
    GameRecord g = game.recorder.record();
    // Seats 0 and 1 swap their dealt tiles in the second hand: each throws tiles it never held.
    std::swap(g.hands[1].dealt[0], g.hands[1].dealt[1]);
    const std::string text = writeGameRecord(g);
    const ReadResult full = readGameRecord(text);
    ASSERT_TRUE(full.error);
    EXPECT_EQ(full.error->hand, 1);

    // The summary misses the fault the full walk finds, yet still reports the three hands, title,
    // human seat and final scores.
    const RecordSummary summary = readGameSummary(text);
    EXPECT_TRUE(summary.ok());
    EXPECT_EQ(summary.hands, 3);
    EXPECT_EQ(summary.record.title, g.title);
    EXPECT_EQ(summary.record.humanSeat, g.humanSeat);
    EXPECT_EQ(summary.finalScores, finalScoresOf(g));
    // Faults the full reader finds before walking any hand are the summary's too.
    for (const std::string& bad : {text.substr(0, text.size() / 2), std::string(R"({"log":{}})"),
                                  std::string(R"({"log":[],"name":["a"]})")}) {
        const RecordSummary s = readGameSummary(bad);
        ASSERT_TRUE(s.error) << bad;
        EXPECT_EQ(s.error->message(), readGameRecord(bad).error->message());
    }

    ASSERT_EQ(writeGameRecordFile(g, folder / "20261213-094112.json"), "");
    const std::vector<LogEntry> list = listLogs(folder);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].damaged);
    EXPECT_EQ(list[0].hands, 3);
    // The list marks the file sound; only the full read finds the fault.
    EXPECT_TRUE(readGameRecordFile(list[0].path).error);
}

TEST_F(LogFolder, AFileCutAfterSomeHandsStaysReadable) {
    Game game;
    game.play(3);
    const std::string text = writeGameRecord(game.recorder.record());
    // Cut in the middle of the third hand's line.
    const std::size_t third = text.find('\n', text.find("\"log\":[") + 8);
    const std::size_t cut = text.find('\n', third + 1) + 40;
    const ReadResult r = readGameRecord(text.substr(0, cut));
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->fault, RecordFault::notJson);
    EXPECT_EQ(r.error->hand, 2);
    ASSERT_EQ(r.record.hands.size(), 2u);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(replayHand(r.record, i).error);
}

}  // namespace
}  // namespace zenvale::records
