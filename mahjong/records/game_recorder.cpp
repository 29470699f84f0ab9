// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_recorder.h"

#include <string_view>

#include "dora.h"
#include "seating.h"
#include "state.h"
#include "wall.h"

namespace zenvale::records {

namespace {

// Per-seat capacity reserved for takes and for discards at each deal.
constexpr std::size_t kTurnsReserved = 24;

// Engine tiles become record tiles with no red flag.
RecordTile tileOf(TileCode c) {
    return {c, false};
}

// Yaku names of the score window and the names review tools know for them.
struct YakuName {
    std::string_view window;
    std::string_view common;
};
// Score-window yaku names mapped to common names. Names not listed pass through commonName
// unchanged.
constexpr YakuName kCommonNames[] = {
    {"門前清", "門前清自摸和"},   {"断ﾔｵ九", "断幺九"},           {"全帯ヤオ", "混全帯幺九"},
    {"純全帯ヤオ", "純全帯幺九"}, {"ダブルリーチ", "ダブル立直"},
};

std::string commonName(std::string_view window) {
    for (const YakuName& n : kCommonNames)
        if (n.window == window) return std::string(n.common);
    return std::string(window);
}

// Appends the value-tile han of a win split into the named sets: dragons, round wind, seat wind.
void addValueTileYaku(const ScoreSheet& s, int han, std::vector<YakuEntry>& out) {
    // Only sets 1..4 of lstKumi are read, and a set counts when it has at least three tiles with
    // the first two equal. One set can add up to three entries; for example, a pon of a wind that
    // is both round and seat wind adds 場風 and 自風.
    const std::size_t first = out.size();
    for (int k = 1; k <= 4; ++k) {
        const TileList<4>& set = s.lstKumi[k];
        if (set.size() < 3 || set[0] != set[1]) continue;
        const TileCode c = set[0];
        if (c == tiles::Haku || c == tiles::Hatsu || c == tiles::Chun) out.push_back({"役牌 " + c.str(), 1, false});
        if (c == s.sBaKaze) out.push_back({"場風 " + c.str(), 1, false});
        if (c == s.sJiKaze) out.push_back({"自風 " + c.str(), 1, false});
    }
    // When the entries found equal the cell's han, each one is worth 1 and the split stands.
    // Otherwise they are dropped and replaced by one 翻牌 entry carrying the whole han.
    if (out.size() - first == static_cast<std::size_t>(han)) return;
    out.resize(first);  // not a split the sets explain: the window's name
    out.push_back({"翻牌", han, false});
}

// Appends dora and ura-dora apart: the sheet's indicators alternate dora, ura-dora after a riichi.
void addDoraYaku(const ScoreSheet& s, int total, std::vector<YakuEntry>& out) {
    // With riichi on the sheet, odd-indexed entries of lstDoraMake are skipped as ura-dora. Each
    // kept entry counts the hand tiles equal to it. The count is capped at the cell's total, and
    // whatever remains goes to 裏ドラ; for example, total 3 with 2 matches gives ドラ 2 and 裏ドラ 1.
    const bool ura = s.lblReach == sheet::kReach;
    int dora = 0;
    for (int i = 0; i < s.lstDoraMake.size(); ++i) {
        if (ura && i % 2 == 1) continue;
        for (TileCode t : s.lstHaiPaiTemp) dora += t == s.lstDoraMake[i] ? 1 : 0;
    }
    if (dora > total) dora = total;
    if (dora > 0) out.push_back({"ドラ", dora, false});
    if (total - dora > 0) out.push_back({"裏ドラ", total - dora, false});
}

// The short limit word for the score text. An empty result means a fu/han hand, and scoreText then
// writes fu and han instead.
std::string limitWord(const ScoreSheet& s) {
    if (s.bDekaYakuman) return "役満";
    const std::string_view m = s.lblManganName;
    if (m == "満貫") return "満貫";
    if (m == "跳満貫") return "跳満";
    if (m == "倍満貫") return "倍満";
    if (m == "３倍満貫") return "三倍満";
    return {};
}

// "30符2飜2000点", "満貫8000点", "500-1000点", "2600点∀" as the log format writes a win.
std::string scoreText(const ScoreSheet& s, bool tsumo, bool dealer, const std::string& limit) {
    std::string text =
        limit.empty() ? std::to_string(s.iTotalKiriage) + "符" + std::to_string(s.lblHansuu) + "飜" : limit;
    if (!tsumo) return text + std::to_string(s.lblHitoriBarai) + "点";
    if (dealer) return text + std::to_string(s.lblKoBarai) + "点∀";
    return text + std::to_string(s.lblKoBarai) + "-" + std::to_string(s.lblOyaBarai) + "点";
}

}  // namespace

// A spare hand keeps the capacity of its vectors, since clear() empties them without freeing the
// storage.
void GameRecorder::freshHand() {
    if (spare_.empty()) {
        hand_ = HandRecord{};
        return;
    }
    hand_ = std::move(spare_.back());
    spare_.pop_back();
    hand_.dora.clear();
    hand_.ura.clear();
    for (int r = 0; r < 4; ++r) {
        hand_.dealt[r].clear();
        hand_.takes[r].clear();
        hand_.discards[r].clear();
    }
    hand_.result = HandResult{};
}

// Maps table seats 1..4 to record seats 0..3, with the starting dealer at 0. The outer +4 and %
// keep the result non-negative, since % of a negative number is negative. For example, with
// startOya_ 3, seat 1 gives ((1-3)%4+4)%4 = 2.
int GameRecorder::recordSeat(int seat) const {
    return ((seat - startOya_) % 4 + 4) % 4;
}

// Must run before any hand is recorded. It resets the record and sets inGame_, which every hand
// event checks.
void GameRecorder::gameStarted(const GameState& st) {
    startOya_ = st.iStartOya;
    // The last game's hands lend their storage to this game's (recording a hand then allocates
    // next to nothing).
    spare_.reserve(spare_.size() + record_.hands.size());
    // The hands are moved out first; record_ is then replaced, so the emptied vector is never
    // read.
    for (HandRecord& h : record_.hands) spare_.push_back(std::move(h));
    record_ = GameRecord{};
    record_.title = title_;
    record_.hands.reserve(16);
    record_.ruleText = "Zenvale 東南戦";
    record_.aka = 0;
    record_.hasExtension = true;
    // Table seat 1 is taken as the human seat.
    record_.humanSeat = recordSeat(1);
    // A game stays abandoned until gameEnded marks it finished.
    record_.status = GameStatus::abandoned;
    bool strength = false;
    std::array<std::string, 4> strengthBySeat;
    for (int s = 1; s <= 4; ++s) {
        record_.names[recordSeat(s)] = st.sPlayerName[s];
        strengthBySeat[recordSeat(s)] = strength_[s];
        strength = strength || !strength_[s].empty();
    }
    // Strength is stored only when at least one seat has a name.
    if (strength) record_.strength = strengthBySeat;
    inHand_ = false;
    inGame_ = true;
}

void GameRecorder::handDealt(const GameState& st) {
    if (!inGame_) return;
    freshHand();
    // iKyoku is stored less one, so the first round is written as 0.
    hand_.round = st.iKyoku - 1;
    hand_.honba = st.iHonba;
    hand_.sticks = st.iReachStick;
    for (int s = 1; s <= 4; ++s) {
        const int r = recordSeat(s);
        hand_.startScores[r] = st.lScore[s];
        hand_.dealt[r].clear();
        // Only entries that are real tiles are copied into the dealt hand.
        for (TileCode c : st.lstHaiPai[s])
            if (c.isTile()) hand_.dealt[r].push_back(tileOf(c));
        // Room for a long hand's turns, so recording a turn does not allocate.
        hand_.takes[r].reserve(kTurnsReserved);
        hand_.discards[r].reserve(kTurnsReserved);
    }
    // Only the first indicator is recorded at the deal; later ones arrive through doraTurned.
    hand_.dora.push_back(tileOf(doraIndicator(st, 1)));
    lastDraw_ = {};
    riichiPaid_ = {};
    inHand_ = true;
}

void GameRecorder::tileDrawn(int seat, TileCode tile) {
    if (!inHand_) return;
    const int r = recordSeat(seat);
    // The draw is also remembered, so that the next discard can be recognized as the same tile
    // thrown at once.
    hand_.takes[r].emplace_back().tile = tileOf(tile);
    lastDraw_[r] = tile;
}

void GameRecorder::tileDiscarded(int seat, TileCode tile, bool rightmost) {
    if (!inHand_) return;
    const int r = recordSeat(seat);
    Discard& d = hand_.discards[r].emplace_back();
    // A discard is written as "from the draw" only when the caller reports the rightmost tile and
    // it equals the remembered draw. A call clears that memory, so a discard after a call is never
    // written that way.
    d.kind = rightmost && lastDraw_[r] == tile ? Discard::Kind::fromDraw : Discard::Kind::tile;
    d.tile = tileOf(tile);
    lastDraw_[r].reset();
}

void GameRecorder::riichiDeclared(int seat) {
    if (!inHand_) return;
    const int r = recordSeat(seat);
    // A declaration with no discard yet is ignored. Otherwise, the last discard is marked and the
    // deposit is noted so fillChanges can leave it out.
    if (hand_.discards[r].empty()) return;
    hand_.discards[r].back().riichi = true;
    riichiPaid_[r] += 1000;
}

void GameRecorder::meldMade(int seat, MeldKind kind, TileCode tile, int from, const TileCode (&chi)[3]) {
    if (!inHand_) return;
    const int r = recordSeat(seat);
    const RecordTile t = tileOf(tile);
    Call call;
    call.tile = t;
    // Relative place of the discarder: 3 the seat before (left), 2 across, 1 the seat after.
    call.from = kind == MeldKind::closedKan ? 0 : (recordSeat(from) - r + 4) % 4;
    lastDraw_[r].reset();
    switch (kind) {
        case MeldKind::chi:
            call.kind = CallKind::chi;
            call.tiles.push_back(t);  // the claimed tile first, then the two from the hand
            for (int i = 0, skipped = 0; i < 3; ++i) {
                // Only the first copy of the claimed tile among the three chi tiles is skipped, so
                // a chi holding two equal tiles keeps the second.
                if (chi[i] == tile && skipped++ == 0) continue;
                call.tiles.push_back(tileOf(chi[i]));
            }
            call.sideways = 0;
            break;
        case MeldKind::pon:
            call.kind = CallKind::pon;
            call.tiles.assign(3, t);
            // The sideways place follows the discarder: 3 gives 0, 2 gives 1, and any other gives
            // 2. An open kan below uses 3 instead of 2 for the last case.
            call.sideways = call.from == 3 ? 0 : call.from == 2 ? 1 : 2;
            break;
        case MeldKind::openKan:
            call.kind = CallKind::openKan;
            call.tiles.assign(4, t);
            call.sideways = call.from == 3 ? 0 : call.from == 2 ? 1 : 3;
            break;
        case MeldKind::closedKan:
            call.kind = CallKind::closedKan;
            call.tiles.assign(4, t);
            call.sideways = -1;
            break;
        case MeldKind::addedKan:
            call.kind = CallKind::addedKan;
            // The added kan copies from and sideways from the pon of the same code. If several
            // match, the last one wins. With none, the computed from and the default sideways
            // stay.
            for (const Take& take : hand_.takes[r])
                if (take.isCall && take.call.kind == CallKind::pon && take.call.tile.code == tile) {
                    call.from = take.call.from;
                    call.sideways = take.call.sideways;
                }
            call.tiles.assign(4, t);
            break;
    }
    // Kans made from the hand are written in the discard column; an open kan is a take followed by
    // a 0 discard.
    if (kind == MeldKind::closedKan || kind == MeldKind::addedKan) {
        Discard d;
        d.kind = Discard::Kind::kan;
        d.kan = call;
        hand_.discards[r].push_back(d);
        return;
    }
    hand_.takes[r].push_back({true, {}, call});
    if (kind == MeldKind::openKan) hand_.discards[r].push_back({Discard::Kind::none, {}, false, {}});
}

void GameRecorder::doraTurned(const GameState& st) {
    // The indicator index is iKanCount + 1, so the engine's kan count must already include the new
    // kan when this runs.
    if (inHand_) hand_.dora.push_back(tileOf(doraIndicator(st, st.iKanCount + 1)));
}

void GameRecorder::fillChanges(const GameState& st) {
    for (int s = 1; s <= 4; ++s) {
        const int r = recordSeat(s);
        // The change leaves out the seat's own riichi deposits. For example, a seat starting at
        // 25000 that paid 1000 and now holds 32000 gets 32000 - 24000 = 8000.
        hand_.result.changes[r] = st.lScore[s] - (hand_.startScores[r] - riichiPaid_[r]);
    }
}

void GameRecorder::handWon(const GameState& st, int winner, int from) {
    if (!inHand_) return;
    const ScoreSheet& s = st.score;
    fillChanges(st);
    Win w;
    w.winner = recordSeat(winner);
    w.from = recordSeat(from);
    w.paySeat = w.winner;
    w.changes = hand_.result.changes;
    w.limit = limitWord(s);
    // Limit hands record fu 0, and yakuman hands record han 0.
    w.fu = w.limit.empty() ? s.iTotalKiriage : 0;
    w.han = s.bDekaYakuman ? 0 : s.lblHansuu;
    const bool tsumo = winner == from;
    w.scoreText = scoreText(s, tsumo, winner == st.iOya, w.limit);
    w.points = s.lblHitoriBarai;
    w.yaku.reserve(static_cast<std::size_t>(s.iYakuDispCount) + 4);
    // Bounded by both the displayed count and the cell array's capacity.
    for (int n = 0; n < s.iYakuDispCount && n < ScoreSheet::kCellCapacity; ++n) {
        const YakuCell& cell = s.yakuCells[n];
        if (cell.name == "翻牌")
            addValueTileYaku(s, cell.han, w.yaku);
        else if (cell.name == "ドラ")
            addDoraYaku(s, cell.han, w.yaku);
        else
            w.yaku.push_back({commonName(cell.name), cell.han, cell.han == 0});
    }
    w.sheet = fromScoreSheet(s);
    hand_.result.end = HandEnd::win;
    hand_.result.label = "和了";
    hand_.result.wins.push_back(std::move(w));
    // Ura-dora indicators, one per revealed dora, are recorded only when the winner is in riichi.
    if (st.bReach[winner])
        for (int i = 1; i <= st.iKanCount + 1; ++i) hand_.ura.push_back(tileOf(uraDoraIndicator(st, i)));
    // Closing clears inHand_, so a later handWon for the same hand is ignored.
    closeHand();
}

void GameRecorder::exhaustiveDraw(const GameState& st) {
    if (!inHand_) return;
    fillChanges(st);
    std::array<bool, 4> tenpai{};
    int waiting = 0;
    for (int s = 1; s <= 4; ++s) {
        tenpai[recordSeat(s)] = st.bTenpai[s];
        waiting += st.bTenpai[s] ? 1 : 0;
    }
    hand_.result.end = HandEnd::exhaustiveDraw;
    // No tenpai seat gives 全員不聴, all four give 全員聴牌, and any other count gives 流局.
    hand_.result.label = waiting == 0 ? "全員不聴" : waiting == 4 ? "全員聴牌" : "流局";
    hand_.result.tenpai = tenpai;
    closeHand();
}

void GameRecorder::penaltyPaid(const GameState& st, int offender, PenaltyKind kind) {
    if (!inHand_) return;
    fillChanges(st);
    hand_.result.end = HandEnd::penalty;
    hand_.result.label = "流局";
    hand_.result.penalty = kind == PenaltyKind::furiten ? Penalty::furiten : Penalty::noYaku;
    hand_.result.offender = recordSeat(offender);
    closeHand();
}

// The arrays are indexed by table seat 1..4; index 0 is not read.
void GameRecorder::gameEnded(const GameState& /*st*/, const int (&finalScores)[5], const int (&placings)[5],
                             int topBonus) {
    if (!inGame_) return;
    std::array<int, 4> scores{}, places{};
    for (int s = 1; s <= 4; ++s) {
        scores[recordSeat(s)] = finalScores[s];
        places[recordSeat(s)] = placings[s];
    }
    record_.finalScores = scores;
    record_.placings = places;
    record_.topBonus = topBonus;
    record_.status = GameStatus::finished;
    inGame_ = false;
    if (onHandClosed) onHandClosed(record_);
}

void GameRecorder::gameAbandoned(const GameState& /*st*/) {
    if (!inGame_) return;
    // A hand still in progress is dropped; only closed hands are in the record.
    inHand_ = false;
    inGame_ = false;
    record_.status = GameStatus::abandoned;
    if (onHandClosed) onHandClosed(record_);
}

void GameRecorder::closeHand() {
    // The hand joins the record before the callback runs, so the owner sees it among
    // record_.hands.
    record_.hands.push_back(std::move(hand_));
    hand_ = HandRecord{};
    inHand_ = false;
    if (onHandClosed) onHandClosed(record_);
}

}  // namespace zenvale::records
