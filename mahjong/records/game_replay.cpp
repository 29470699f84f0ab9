// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_replay.h"

#include <algorithm>

namespace zenvale::records {

namespace {

constexpr int kLiveWall = 70;  // 136 tiles less four hands of 13 and the dead wall of 14

// Orders by code; for the same code, a plain tile sorts before a red one.
bool tileOrder(const RecordTile& a, const RecordTile& b) {
    return a.code != b.code ? a.code < b.code : (!a.red && b.red);
}

Step stepOf(StepKind kind, int seat) {
    Step s;
    s.kind = kind;
    s.seat = seat;
    return s;
}

// Builds an entry path such as "log[3]", used to name the faulty entry in errors.
std::string at(const std::string& base, std::size_t i) {
    return base + "[" + std::to_string(i) + "]";
}

// Walks one hand: the turn order from the dealer onward, following calls. Records every step and
// the table after it when `keep`; stops at the first contradiction.
class Walk {
  public:
    // Holds references into `g`, which must outlive the walk. The hand is not const because
    // discard writes the tile into "from the draw" entries.
    Walk(GameRecord& g, int index, bool keep) : g_(g), h_(g.hands[index]), index_(index), keep_(keep) {}

    // deal, turns and result run in that order. The first RecordError stops the walk; steps
    // recorded before it stay in the result.
    HandReplay run() {
        try {
            deal();
            turns();
            result();
        } catch (const RecordError& e) {
            out_.error = e;
        }
        return std::move(out_);
    }

  private:
    // The tile just thrown (or added to a kan) that another seat may claim or win on. riverIndex
    // -1 marks an added-kan tile, which call() refuses.
    struct Pending {
        int seat = -1;
        RecordTile tile;
        int riverIndex = -1;
        bool riichi = false;
    };

    // kind 0 is dealt tiles, 1 is takes, 2 is discards, matching the writer's column layout. For
    // example, seat 2 with kind 1 gives "log[i][11]".
    std::string column(int seat, int kind) const { return at(at("log", index_), 4 + 3 * seat + kind); }

    [[noreturn]] void fault(RecordFault f, const std::string& entry, const std::string& detail) const {
        throw RecordError{f, index_, entry, detail, {}};
    }

    void see(const RecordTile& t, const std::string& entry) {
        // Counts copies per tile kind across dora, ura-dora, dealt tiles and draws. Discards and
        // calls reuse tiles that were already counted.
        if (++seen_[t.code.pos()] > 4)
            fault(RecordFault::fifthCopy, entry, "5枚目の " + t.code.str() + " があります");
    }

    // With keep_ false (checkHand), only the checks run and no snapshots are stored.
    void step(Step s) {
        if (!keep_) return;
        state_.last = s;
        out_.steps.push_back(s);
        out_.states.push_back(state_);
    }

    void deal() {
        state_.round = h_.round;
        state_.honba = h_.honba;
        state_.sticks = h_.sticks;
        state_.wallLeft = kLiveWall;
        // Every indicator, ura-dora included, is counted at the deal, but only the first dora is
        // shown at this point.
        for (std::size_t i = 0; i < h_.dora.size(); ++i) see(h_.dora[i], at(at(at("log", index_), 2), i));
        for (std::size_t i = 0; i < h_.ura.size(); ++i) see(h_.ura[i], at(at(at("log", index_), 3), i));
        state_.dora.assign(h_.dora.begin(), h_.dora.begin() + 1);
        for (int s = 0; s < 4; ++s) {
            SeatState& seat = state_.seats[s];
            seat.score = h_.startScores[s];
            for (std::size_t i = 0; i < h_.dealt[s].size(); ++i) see(h_.dealt[s][i], at(column(s, 0), i));
            seat.hand = h_.dealt[s];
            std::sort(seat.hand.begin(), seat.hand.end(), tileOrder);
        }
        state_.turn = h_.dealer();
        step(stepOf(StepKind::deal, h_.dealer()));
    }

    // Takes one tile of kind `t` (the red one when asked and held) out of the seat's hand and
    // its drawn tile; false when it holds none.
    bool remove(SeatState& seat, RecordTile t) {
        auto& hand = seat.hand;
        // An exact match, red flag included, is preferred; then any tile of the same code; then
        // the drawn tile.
        auto exact = std::find(hand.begin(), hand.end(), t);
        if (exact == hand.end())
            exact =
                std::find_if(hand.begin(), hand.end(), [&](const RecordTile& x) { return x.code == t.code; });
        if (exact != hand.end()) {
            hand.erase(exact);
            return true;
        }
        if (seat.drawn && seat.drawn->code == t.code) {
            seat.drawn.reset();
            return true;
        }
        return false;
    }

    // The drawn tile joins the sorted hand before the next draw and after each discard or kan.
    void settleDrawn(SeatState& seat) {
        if (!seat.drawn) return;
        seat.hand.push_back(*seat.drawn);
        seat.drawn.reset();
        std::sort(seat.hand.begin(), seat.hand.end(), tileOrder);
    }

    // The seat whose next take claims the discard just made, or -1.
    int claimant(const Pending& p) const {
        // The seats after the discarder are tried in turn order; the first whose next take is a
        // call on that code from that discarder wins. For example, discarder 0 with seat 1's next
        // take a call with from 3 gives (0-1+4)%4 = 3, so seat 1 claims.
        for (int k = 1; k <= 3; ++k) {
            const int o = (p.seat + k) % 4;
            if (next_[o] >= h_.takes[o].size()) continue;
            const Take& t = h_.takes[o][next_[o]];
            if (t.isCall && t.call.tile.code == p.tile.code && (p.seat - o + 4) % 4 == t.call.from) return o;
        }
        return -1;
    }

    void call(int s, const Take& take, const std::string& entry) {
        const Call& c = take.call;
        // A call needs a discard still on the table from the seat its from names; an added-kan
        // tile has no river place and fails here.
        if (!pending_ || pending_->riverIndex < 0 || pending_->tile.code != c.tile.code ||
            (pending_->seat - s + 4) % 4 != c.from)
            fault(RecordFault::impossibleCall, entry, "誰も捨てていない牌の鳴きです");
        SeatState& seat = state_.seats[s];
        // Every tile but the claimed one (at the sideways place) comes from the hand.
        for (int i = 0; i < static_cast<int>(c.tiles.size()); ++i) {
            if (i == c.sideways) continue;
            if (!remove(seat, c.tiles[i]))
                fault(RecordFault::notInHand, entry,
                      "鳴きに使う " + c.tiles[i].code.str() + " が手牌にありません");
        }
        SeatState& thrower = state_.seats[pending_->seat];
        // The thrower's river tile stays in place but is marked as claimed.
        thrower.river[pending_->riverIndex].claimed = true;
        Meld m;
        m.kind = c.kind;
        m.tiles = c.tiles;
        m.claimed = pending_->tile;
        m.from = pending_->seat;
        m.sideways = c.sideways;
        if (c.kind == CallKind::chi) {
            // The claimed tile lies sideways at the left; the two from the hand follow ascending.
            std::sort(m.tiles.begin() + 1, m.tiles.end(), tileOrder);
        }
        seat.melds.push_back(m);
        pending_.reset();
        state_.turn = s;
        // Any call that is neither chi nor pon is stepped as an open kan.
        step({c.kind == CallKind::chi   ? StepKind::chi
              : c.kind == CallKind::pon ? StepKind::pon
                                        : StepKind::openKan,
              s, c.tile, m.from});
    }

    void kanFromHand(int s, const Discard& d, const std::string& entry) {
        SeatState& seat = state_.seats[s];
        const Call& c = d.kan;
        if (c.kind == CallKind::closedKan) {
            // A closed kan takes all four tiles from the hand or the drawn tile.
            for (const RecordTile& t : c.tiles)
                if (!remove(seat, t))
                    fault(RecordFault::notInHand, entry, "暗槓の " + t.code.str() + " が手牌にありません");
            Meld m;
            m.kind = CallKind::closedKan;
            m.tiles = c.tiles;
            m.claimed = c.tile;
            m.from = s;
            seat.melds.push_back(m);
        } else {
            auto pon = std::find_if(seat.melds.begin(), seat.melds.end(), [&](const Meld& m) {
                return m.kind == CallKind::pon && m.tiles[0].code == c.tile.code;
            });
            // An added kan needs a pon of the same code among the seat's melds, plus the fourth
            // tile in hand.
            if (pon == seat.melds.end()) fault(RecordFault::notInHand, entry, "加槓するポンがありません");
            if (!remove(seat, c.tile))
                fault(RecordFault::notInHand, entry, "加槓の " + c.tile.code.str() + " が手牌にありません");
            pon->kind = CallKind::addedKan;
            pon->tiles.push_back(c.tile);
            pon->added = static_cast<int>(pon->tiles.size()) - 1;
            pending_ = Pending{s, c.tile, -1, false};  // the added tile can be won on (robbing the kan)
        }
        settleDrawn(seat);
        // The count lets the next discard reveal one more dora indicator.
        ++kans_;
        step({c.kind == CallKind::closedKan ? StepKind::closedKan : StepKind::addedKan, s, c.tile, s});
    }

    void discard(int s, Discard& d, const std::string& entry) {
        SeatState& seat = state_.seats[s];
        RecordTile tile = d.tile;
        bool fromDraw = false;
        if (d.kind == Discard::Kind::fromDraw) {
            if (!seat.drawn)
                fault(RecordFault::turnOrder, entry, "ツモ切り (60) ですが、直前にツモがありません");
            tile = *seat.drawn;
            // The record's entry gains the actual tile, so later readers of the hand see it.
            d.tile = tile;
            seat.drawn.reset();
            fromDraw = true;
        } else if (!remove(seat, tile)) {
            fault(RecordFault::notInHand, entry, "捨てた " + tile.code.str() + " が手牌にありません");
        }
        settleDrawn(seat);
        seat.river.push_back({tile, d.riichi, false, fromDraw});
        if (d.riichi) {
            seat.riichi = true;
            // The deposit is taken at the discard; result() hands it back when this discard is won
            // on.
            seat.score -= 1000;
            ++state_.sticks;
        }
        // A kan's new indicator shows with the next discard.
        state_.dora.assign(h_.dora.begin(),
                           h_.dora.begin() + std::min<std::size_t>(h_.dora.size(), 1 + kans_));
        pending_ = Pending{s, tile, static_cast<int>(seat.river.size()) - 1, d.riichi};
        step({StepKind::discard, s, tile, -1, fromDraw, d.riichi});
    }

    // From the dealer, each pass takes one entry from the seat's takes, then reads its discards. A
    // real discard passes the turn to the claimant or the next seat, and a kan keeps the turn for
    // the replacement draw.
    void turns() {
        int cur = h_.dealer();
        bool afterKan = false;  // the seat's next take is the replacement of its kan
        for (;;) {
            const int s = cur;
            // The walk ends when the seat whose turn it is has no takes left.
            if (next_[s] >= h_.takes[s].size()) break;
            const std::string takeEntry = at(column(s, 1), next_[s]);
            Take& take = h_.takes[s][next_[s]++];
            SeatState& seat = state_.seats[s];
            state_.turn = s;
            if (take.isCall) {
                if (afterKan) fault(RecordFault::turnOrder, takeEntry, "槓の後に嶺上牌がありません");
                call(s, take, takeEntry);
            } else {
                see(take.tile, takeEntry);
                settleDrawn(seat);
                seat.drawn = take.tile;
                --state_.wallLeft;
                if (afterKan && g_.hasExtension)
                    ++state_.wallLeft;  // Zenvale: a kan does not shorten the live wall
                if (state_.wallLeft < 0)
                    fault(RecordFault::turnOrder, takeEntry, "山の牌より多くツモしています");
                pending_.reset();
                step({StepKind::draw, s, take.tile});
            }
            afterKan = false;
            tookLast_ = s;
            lastWasTake_ = true;
            for (;;) {
                if (next_d_[s] >= h_.discards[s].size()) return;  // took and threw nothing: the hand ends
                const std::string discardEntry = at(column(s, 2), next_d_[s]);
                Discard& d = h_.discards[s][next_d_[s]++];
                // A 0 entry is allowed only right after an open kan's take.
                if (d.kind == Discard::Kind::none) {
                    if (!take.isCall || take.call.kind != CallKind::openKan)
                        fault(RecordFault::turnOrder, discardEntry, "大明槓の後でないのに 0 があります");
                    afterKan = true;
                    ++kans_;
                    break;
                }
                if (d.kind == Discard::Kind::kan) {
                    kanFromHand(s, d, discardEntry);
                    afterKan = true;
                    break;
                }
                discard(s, d, discardEntry);
                lastWasTake_ = false;
                const int o = claimant(*pending_);
                // With no claimant, the turn passes to the next seat in order.
                cur = o >= 0 ? o : (s + 1) % 4;
                break;
            }
            if (afterKan) cur = s;
        }
    }

    void checkAllWalked() const {
        // Any take or discard the turn order never reached is reported as a fault.
        for (int s = 0; s < 4; ++s) {
            if (next_[s] < h_.takes[s].size())
                fault(RecordFault::turnOrder, at(column(s, 1), next_[s]), "手番の順に説明できない取り牌です");
            if (next_d_[s] < h_.discards[s].size())
                fault(RecordFault::turnOrder, at(column(s, 2), next_d_[s]),
                      "手番の順に説明できない捨て牌です");
        }
    }

    void result() {
        checkAllWalked();
        const HandResult& r = h_.result;
        const std::string entry = at(at("log", index_), 16);
        state_.turn = -1;
        state_.ended = true;
        std::array<int, 4> riichiBack{};
        if (r.end == HandEnd::win) {
            for (std::size_t i = 0; i < r.wins.size(); ++i) {
                const Win& w = r.wins[i];
                const bool tsumo = w.winner == w.from;
                // A tsumo must follow a take by the winner. A ron must follow a pending discard or
                // added-kan tile from `from`, by another seat.
                const bool explained = tsumo ? lastWasTake_ && tookLast_ == w.winner
                                             : pending_ && pending_->seat == w.from && w.winner != w.from;
                if (!explained) fault(RecordFault::badResult, entry, "和了が最後の手番と合いません");
                // A riichi declared with the tile that was won on is not paid.
                if (!tsumo && pending_->riichi && i == 0) riichiBack[w.from] = 1000;
            }
            state_.ura = h_.ura;
        } else if (r.end == HandEnd::penalty && r.offender < 0) {
            fault(RecordFault::badResult, entry, "罰符の席がありません");
        }
        for (int s = 0; s < 4; ++s) {
            SeatState& seat = state_.seats[s];
            // The final score is the start, less deposits paid during the walk, plus the recorded
            // change and any refund. This matches how fillChanges leaves out deposits.
            seat.score += r.changes[s] + riichiBack[s];
            if (riichiBack[s] > 0) {
                seat.riichi = false;
                --state_.sticks;
            }
        }
        if (r.end == HandEnd::win) {
            // A win collects every stick on the table.
            state_.sticks = 0;
            for (std::size_t i = 0; i < r.wins.size(); ++i) {
                const Win& w = r.wins[i];
                Step s{StepKind::win, w.winner,
                       pending_ && w.winner != w.from ? pending_->tile : RecordTile{}, w.from};
                if (w.winner == w.from && state_.seats[w.winner].drawn)
                    s.tile = *state_.seats[w.winner].drawn;
                s.winIndex = static_cast<int>(i);
                step(s);
            }
            return;
        }
        if (r.end == HandEnd::penalty) {
            step(stepOf(StepKind::penalty, r.offender));
            return;
        }
        step(stepOf(r.end == HandEnd::exhaustiveDraw ? StepKind::exhaustiveDraw : StepKind::otherDraw, -1));
    }

    GameRecord& g_;
    HandRecord& h_;
    int index_;
    bool keep_;
    HandReplay out_;
    TableState state_;
    // Copy counts indexed by code.pos().
    std::array<int, kKinds + 1> seen_{};
    // next_ and next_d_ are per-seat read positions in the takes and discards.
    std::array<std::size_t, 4> next_{};
    std::array<std::size_t, 4> next_d_{};
    std::optional<Pending> pending_;
    std::size_t kans_ = 0;
    // Used by result() to check that a tsumo follows the winner's own take.
    int tookLast_ = -1;
    bool lastWasTake_ = false;
};

}  // namespace

HandReplay replayHand(const GameRecord& g, int index) {
    if (index < 0 || index >= static_cast<int>(g.hands.size())) {
        HandReplay r;
        r.error = RecordError{RecordFault::badEntry, index, "log", "その局はありません", {}};
        return r;
    }
    GameRecord copy;  // the walk fills in tiles of fromDraw discards; the caller's record stays as is
    copy.hasExtension = g.hasExtension;
    // Only the asked hand is copied, as hand 0, so the error paths read "log[0]" and are rewritten
    // below.
    copy.hands.push_back(g.hands[index]);
    Walk walk(copy, 0, true);
    HandReplay r = walk.run();
    if (r.error) {
        r.error->hand = index;
        const std::string from = "log[0]", to = "log[" + std::to_string(index) + "]";
        // The "log[0]" prefix is replaced by the real index, so the path points into the caller's
        // record.
        if (r.error->entry.rfind(from, 0) == 0) r.error->entry.replace(0, from.size(), to);
        r.error->handText = handLabel(g.hands[index]);
    }
    return r;
}

std::optional<RecordError> checkHand(GameRecord& g, int index) {
    if (index < 0 || index >= static_cast<int>(g.hands.size())) return std::nullopt;
    // Walks the caller's record in place, so the tiles of "from the draw" discards get filled in.
    // An index out of range gives no error.
    return Walk(g, index, false).run().error;
}

// Fills the engine's per-meld arrays at indices 1..4; index 0 is left untouched, and only the
// first four melds are used.
void engineMelds(const GameRecord& g, int recordSeat, const std::vector<Meld>& melds,
                 std::array<MeldList, 5>& naki, std::array<TextList, 5>& types) {
    for (int k = 1; k <= 4; ++k) {
        naki[k].clear();
        types[k].clear();
    }
    const int own = tableSeat(g, recordSeat);
    for (std::size_t i = 0; i < melds.size() && i < 4; ++i) {
        const Meld& m = melds[i];
        const int k = static_cast<int>(i) + 1;
        const int from = tableSeat(g, m.from);
        if (m.kind == CallKind::chi) {
            std::array<TileCode, 3> run{m.tiles[0].code, m.tiles[1].code, m.tiles[2].code};
            std::sort(run.begin(), run.end());
            for (TileCode c : run) naki[k].push_back(c);
            // A chi's type is the discarder's table seat followed by the claimed tile in
            // parentheses.
            types[k].push_back(std::to_string(from) + "(" + m.claimed.code.str() + ")");
            continue;
        }
        // Pons and kans repeat the first tile's code, and kans add a fourth. An added kan also
        // gets a second type entry: the owner's seat.
        for (std::size_t n = 0; n < 3; ++n) naki[k].push_back(m.tiles[0].code);
        types[k].push_back(std::to_string(m.kind == CallKind::closedKan ? own : from));
        if (m.kind == CallKind::openKan || m.kind == CallKind::closedKan) naki[k].push_back(m.tiles[0].code);
        if (m.kind == CallKind::addedKan) {
            naki[k].push_back(m.tiles[0].code);
            types[k].push_back(std::to_string(own));
        }
    }
}

}  // namespace zenvale::records
