// SPDX-License-Identifier: GPL-3.0-or-later
// Whole simulated half-games recorded, written as JSON, read back and replayed: every hand's walk
// must end with the concealed hands, rivers, melds, scores, riichi sticks and sticks on the table
// that the engine had at that hand's end, and the final scores must be the changes summed.

#include <gtest/gtest.h>

#include <algorithm>

#include "game_record_json.h"
#include "game_recorder.h"
#include "game_replay.h"
#include "sim.h"
#include "state.h"

namespace zenvale::sim {
namespace {

using records::GameRecord;

// The engine's table at the end of a hand, per seat 1..4.
struct EngineEnd {
    PerSeat<std::vector<TileCode>> hands;
    PerSeat<std::vector<TileCode>> rivers;
    // The melds are indexed [seat][k], k 1..4, while the engine keeps them as lstNaki[k][seat].
    PerSeat<std::array<MeldList, 5>> melds;
    PerSeat<std::array<TextList, 5>> types;
    PerSeat<int> scores{};
    PerSeat<bool> riichi{};
    int sticks = 0;
};

// One played game: its record, one EngineEnd per hand in play order, and the engine's final scores
// by seat.
struct RecordedGame {
    GameRecord record;
    std::vector<EngineEnd> ends;
    std::array<int, 5> finalScores{};
};

// Builds the record with the game's own recorder and notes the engine's table at each hand's end.
class SnapshotRecorder final : public Recorder {
  public:
    // A new entry is added at each game start. The later callbacks fill only the last entry.
    std::vector<RecordedGame> games;

    void gameStarted(const GameState& st) override {
        inner_.gameStarted(st);
        games.emplace_back();
    }
    void handDealt(const GameState& st) override { inner_.handDealt(st); }
    void tileDrawn(int seat, TileCode tile) override { inner_.tileDrawn(seat, tile); }
    void tileDiscarded(int seat, TileCode tile, bool rightmost) override {
        inner_.tileDiscarded(seat, tile, rightmost);
    }
    void riichiDeclared(int seat) override { inner_.riichiDeclared(seat); }
    void meldMade(int seat, MeldKind kind, TileCode tile, int from, const TileCode (&chi)[3]) override {
        inner_.meldMade(seat, kind, tile, from, chi);
    }
    void doraTurned(const GameState& st) override { inner_.doraTurned(st); }
    // Wins, exhaustive draws and penalties are the hand ends. Each takes one snapshot, so ends
    // lines up by index with the record's hands.
    void handWon(const GameState& st, int winner, int from) override {
        snapshot(st, true);
        inner_.handWon(st, winner, from);
    }
    void exhaustiveDraw(const GameState& st) override {
        snapshot(st, false);
        inner_.exhaustiveDraw(st);
    }
    void penaltyPaid(const GameState& st, int offender, PenaltyKind kind) override {
        snapshot(st, false);
        inner_.penaltyPaid(st, offender, kind);
    }
    void gameEnded(const GameState& st, const int (&finalScores)[5], const int (&placings)[5],
                   int topBonus) override {
        inner_.gameEnded(st, finalScores, placings, topBonus);
        // The record is copied only once the game has ended. A game abandoned before that keeps an
        // empty record.
        games.back().record = inner_.record();
        std::copy(std::begin(finalScores), std::end(finalScores), games.back().finalScores.begin());
    }
    void gameAbandoned(const GameState& st) override { inner_.gameAbandoned(st); }

  private:
    // Concealed tiles are filtered to real tiles and sorted, so the comparison ignores their
    // order. Rivers keep the discard order.
    void snapshot(const GameState& st, bool win) {
        EngineEnd e;
        for (int s = 1; s <= 4; ++s) {
            for (TileCode c : st.lstHaiPai[s])
                if (c.isTile()) e.hands[s].push_back(c);
            std::sort(e.hands[s].begin(), e.hands[s].end());
            e.rivers[s].assign(st.lstSuteHai[s].begin(), st.lstSuteHai[s].end());
            for (int k = 1; k <= 4; ++k) {
                e.melds[s][k] = st.lstNaki[k][s];
                e.types[s][k] = st.lstNakiType[k][s];
            }
            e.scores[s] = st.lScore[s];
            e.riichi[s] = st.bReach[s];
        }
        // A win has taken the sticks; otherwise this hand's riichi sticks join those on the table.
        e.sticks = win ? 0 : st.iReachStick + fnReachCount(st);
        games.back().ends.push_back(std::move(e));
    }

    records::GameRecorder inner_;
};

// The recorder lives only in this call, so its games are moved out before it goes.
std::vector<RecordedGame> playRecorded(HumanKind human, std::uint32_t seed, long games) {
    SnapshotRecorder recorder;
    SimOptions o;
    o.games = games;
    o.seed = seed;
    o.human = human;
    o.recorder = &recorder;
    runGames(o);
    return std::move(recorder.games);
}

// Walks every hand of the record read back from its JSON and compares its end with the engine's.
void expectReplayMatches(const RecordedGame& game, const std::string& label) {
    // The record goes through JSON and back, so the replay also checks the writer and the reader.
    const records::ReadResult read = records::readGameRecord(records::writeGameRecord(game.record));
    ASSERT_TRUE(read.ok()) << label << ": " << read.error->message();
    const GameRecord& g = read.record;
    // The record must have one hand per snapshot, or the index-wise comparison below would pair
    // the wrong hands.
    ASSERT_EQ(g.hands.size(), game.ends.size()) << label;
    ASSERT_TRUE(g.finished()) << label;
    for (std::size_t i = 0; i < g.hands.size(); ++i) {
        const std::string where = label + " hand " + std::to_string(i + 1);
        const records::HandReplay replay = records::replayHand(g, static_cast<int>(i));
        ASSERT_FALSE(replay.error) << where << ": " << replay.error->message();
        ASSERT_FALSE(replay.states.empty()) << where;
        // The last replayed state is the hand's end, and the replay must have marked it ended.
        const records::TableState& end = replay.states.back();
        ASSERT_TRUE(end.ended) << where;
        const EngineEnd& e = game.ends[i];
        EXPECT_EQ(end.sticks, e.sticks) << where;
        for (int r = 0; r < 4; ++r) {
            // r is the record's table position 0..3. tableSeat maps it to the engine seat s used
            // to index the snapshot.
            const int s = records::tableSeat(g, r);
            const records::SeatState& seat = end.seats[r];
            std::vector<TileCode> hand;
            for (const records::RecordTile& t : seat.hand) hand.push_back(t.code);
            // The replay keeps the drawn tile apart from the hand. It is put back and the tiles
            // are sorted, to match the engine's full sorted hand.
            if (seat.drawn) hand.push_back(seat.drawn->code);
            std::sort(hand.begin(), hand.end());
            EXPECT_EQ(hand, e.hands[s]) << where << " seat " << s << " hand";
            std::vector<TileCode> river;
            for (const records::RiverTile& t : seat.river) river.push_back(t.tile.code);
            EXPECT_EQ(river, e.rivers[s]) << where << " seat " << s << " river";
            std::array<MeldList, 5> naki;
            std::array<TextList, 5> types;
            // The replayed melds are turned into the engine's layout so they can be compared list
            // by list.
            records::engineMelds(g, r, seat.melds, naki, types);
            for (int k = 1; k <= 4; ++k) {
                EXPECT_TRUE(naki[k] == e.melds[s][k]) << where << " seat " << s << " meld " << k;
                EXPECT_TRUE(types[k] == e.types[s][k]) << where << " seat " << s << " meld type " << k;
            }
            EXPECT_EQ(seat.score, e.scores[s]) << where << " seat " << s << " score";
            EXPECT_EQ(seat.riichi, e.riichi[s]) << where << " seat " << s << " riichi";
        }
        // The next hand starts from the scores this one ended with.
        if (i + 1 < g.hands.size()) {
            // Each hand's stored start scores must equal the previous hand's replayed end scores,
            // chaining the hands together.
            for (int r = 0; r < 4; ++r) EXPECT_EQ(g.hands[i + 1].startScores[r], end.seats[r].score) << where;
        }
    }
    // Final scores: the last hand's end plus the top bonus, as the extension and the engine say.
    ASSERT_TRUE(g.finalScores && g.placings) << label;
    GameRecord standard = g;
    // The copy has its stored final scores cleared, so summed is what finalScoresOf yields without
    // them. g keeps them for the comparison.
    standard.finalScores.reset();
    const auto summed = records::finalScoresOf(standard);
    ASSERT_TRUE(summed) << label;
    for (int r = 0; r < 4; ++r) {
        // Only the seat placed first gets the bonus. For example, a summed 42000 with topBonus
        // 20000 must equal a stored 62000.
        const int bonus = (*g.placings)[r] == 1 ? g.topBonus : 0;
        EXPECT_EQ((*summed)[r] + bonus, (*g.finalScores)[r]) << label << " record seat " << r;
        // The engine's final scores are by seat, so the record's position is mapped through
        // tableSeat again.
        EXPECT_EQ((*g.finalScores)[r], game.finalScores[records::tableSeat(g, r)])
            << label << " record seat " << r;
    }
}

// Tallies over the recorded games, so a test can require that each kind of event occurred at least
// once.
struct Kinds {
    int chi = 0, pon = 0, openKan = 0, closedKan = 0, addedKan = 0, riichi = 0, wins = 0, draws = 0,
        penalties = 0;
};

Kinds countKinds(const std::vector<RecordedGame>& games) {
    Kinds k;
    for (const RecordedGame& game : games)
        for (const records::HandRecord& h : game.record.hands) {
            for (int s = 0; s < 4; ++s) {
                // Chi, pon and open kan show up as calls among the takes. Each bool comparison
                // adds 0 or 1.
                for (const records::Take& t : h.takes[s])
                    if (t.isCall) {
                        k.chi += t.call.kind == records::CallKind::chi;
                        k.pon += t.call.kind == records::CallKind::pon;
                        k.openKan += t.call.kind == records::CallKind::openKan;
                    }
                for (const records::Discard& d : h.discards[s]) {
                    k.riichi += d.riichi;
                    // Closed and added kans are discards of kind kan, told apart by the kan's call
                    // kind. The riichi flag rides on the discard.
                    k.closedKan +=
                        d.kind == records::Discard::Kind::kan && d.kan.kind == records::CallKind::closedKan;
                    k.addedKan +=
                        d.kind == records::Discard::Kind::kan && d.kan.kind == records::CallKind::addedKan;
                }
            }
            // Each hand counts under exactly the one end kind its result names.
            k.wins += h.result.end == records::HandEnd::win;
            k.draws += h.result.end == records::HandEnd::exhaustiveDraw;
            k.penalties += h.result.end == records::HandEnd::penalty;
        }
    return k;
}

TEST(RecordRoundTrip, ComputerSeatsHalfGamesReplayToTheEnginesTable) {
    // Computer seats with seed 11 over 40 games. The size check makes sure every game reached
    // gameStarted.
    const std::vector<RecordedGame> games = playRecorded(HumanKind::Cpu, 11, 40);
    ASSERT_EQ(games.size(), 40u);
    for (std::size_t i = 0; i < games.size(); ++i)
        expectReplayMatches(games[i], "cpu game " + std::to_string(i + 1));
    // The games cover what the walk must follow.
    const Kinds k = countKinds(games);
    // These checks make sure the replay was exercised on calls, riichi and every kind of hand end,
    // not just on plain hands.
    EXPECT_GT(k.chi, 0);
    EXPECT_GT(k.pon, 0);
    EXPECT_GT(k.riichi, 0);
    EXPECT_GT(k.wins, 0);
    EXPECT_GT(k.draws, 0);
    EXPECT_GT(k.penalties, 0);
}

TEST(RecordRoundTrip, RandomHumanHalfGamesReplayToTheEnginesTable) {
    // A random human with seed 5 over 60 games. Only kans are required here, since these games are
    // the ones expected to contain them.
    const std::vector<RecordedGame> games = playRecorded(HumanKind::Random, 5, 60);
    for (std::size_t i = 0; i < games.size(); ++i)
        expectReplayMatches(games[i], "random game " + std::to_string(i + 1));
    const Kinds k = countKinds(games);
    EXPECT_GT(k.openKan + k.closedKan + k.addedKan, 0);
}

TEST(RecordRoundTrip, RecordingChangesNoFigure) {
    for (HumanKind human : {HumanKind::Cpu, HumanKind::Random}) {
        SimOptions plain;
        plain.games = 30;
        plain.seed = 3;
        plain.human = human;
        records::GameRecorder recorder;
        long closed = 0;
        recorder.onHandClosed = [&](const GameRecord&) { ++closed; };
        SimOptions recorded = plain;
        recorded.recorder = &recorder;
        // The same options are run with and without a recorder. The wall time is zeroed on both,
        // because it alone may differ.
        SimResult a = runGames(plain), b = runGames(recorded);
        a.seconds = b.seconds = 0;
        EXPECT_EQ(toJson(plain, a), toJson(recorded, b));
        // onHandClosed fires once per hand and once more at each game's end. For example, 30 games
        // of 250 hands in all give 280.
        EXPECT_EQ(closed, b.counts.hands + b.games);  // every hand, and each game's end
    }
}

}  // namespace
}  // namespace zenvale::sim
