// SPDX-License-Identifier: GPL-3.0-or-later
// {"op":"score", hand, melds, win, tsumo, seat, from, dealer, round, riichi, double_riichi,
//  ippatsu, first_turn, dora, ura, honba, sticks, riichi_seats}
//   -> the score sheet of the win after both scoring passes (or the no-yaku penalty).
// The win is scored by this game's own rules: the state a real win would leave is built
// (buildWinState), the sheet filled as the declared win fills it, and both passes run without
// display. The furiten test is not part of it.
#include <array>

#include "calc_op.h"
#include "score_scenario.h"
#include "state.h"

namespace zenvale::calc {

namespace {

// field only requires the member to be present; callers check its type themselves.
const Json& field(const Json& line, const char* name) {
    const auto it = line.find(name);
    if (it == line.end()) throw CalcError(std::string("missing \"") + name + "\"");
    return *it;
}

// A missing or null member gives the fallback. Any non-boolean value, such as 0 or "yes", is
// refused.
bool flag(const Json& line, const char* name, bool fallback = false) {
    const auto it = line.find(name);
    if (it == line.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) throw CalcError(std::string("\"") + name + "\" is not true or false");
    return it->get<bool>();
}

// A missing or null member is an error only when required; otherwise it gives the fallback. The
// value is read as long long and checked against the inclusive range lo..hi before it is narrowed
// to int.
int integer(const Json& line, const char* name, int lo, int hi, bool required, int fallback = 0) {
    const auto it = line.find(name);
    if (it == line.end() || it->is_null()) {
        if (required) throw CalcError(std::string("missing \"") + name + "\"");
        return fallback;
    }
    if (!it->is_number_integer()) throw CalcError(std::string("\"") + name + "\" is not an integer");
    const long long v = it->get<long long>();
    if (v < lo || v > hi)
        throw CalcError(std::string("\"") + name + "\" must be " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v);
}

TileCode tile(const Json& e) {
    if (!e.is_string()) throw CalcError("not a tile: " + e.dump());
    const TileCode t = TileCode::parse(e.get<std::string>());
    if (t.isEmpty()) throw CalcError("not a tile: " + e.get<std::string>());
    return t;
}

// The 14-tile cap is checked before any element is parsed. Unlike readHand, no copy count or exact
// size is enforced here. A missing optional list gives an empty vector.
std::vector<TileCode> tiles(const Json& line, const char* name, bool required) {
    const auto it = line.find(name);
    if (it == line.end() || it->is_null()) {
        if (required) throw CalcError(std::string("missing \"") + name + "\"");
        return {};
    }
    if (!it->is_array()) throw CalcError(std::string("\"") + name + "\" is not an array");
    if (it->size() > 14) throw CalcError(std::string("\"") + name + "\" holds too many tiles");
    std::vector<TileCode> out;
    for (const Json& e : *it) out.push_back(tile(e));
    return out;
}

// Up to four melds are read. Each must be an object with a required "tiles" list and a "type"
// array of texts, which are stored exactly as given.
std::vector<ScenarioMeld> melds(const Json& line) {
    const auto it = line.find("melds");
    if (it == line.end() || it->is_null()) return {};
    if (!it->is_array()) throw CalcError("\"melds\" is not an array");
    if (it->size() > 4) throw CalcError("at most four melds");
    std::vector<ScenarioMeld> out;
    for (const Json& m : *it) {
        if (!m.is_object()) throw CalcError("a meld is an object with \"tiles\" and \"type\"");
        ScenarioMeld meld;
        meld.tiles = tiles(m, "tiles", true);
        const Json& type = field(m, "type");
        if (!type.is_array()) throw CalcError("a meld's \"type\" is an array of texts");
        for (const Json& e : type) {
            if (!e.is_string()) throw CalcError("a meld's type entries are texts");
            meld.types.push_back(e.get<std::string>());
        }
        out.push_back(std::move(meld));
    }
    return out;
}

WinScenario readScenario(const Json& line) {
    WinScenario w;
    w.hand = tiles(line, "hand", true);
    w.melds = melds(line);
    w.win = tile(field(line, "win"));
    // "tsumo" must be present and boolean. field refuses it when missing, and the check here
    // refuses a null or other type, which flag alone would have taken as false.
    if (!field(line, "tsumo").is_boolean()) throw CalcError("\"tsumo\" is not true or false");
    w.tsumo = flag(line, "tsumo");
    w.seat = integer(line, "seat", 1, 4, true);
    // "from" is required only when the win is not tsumo. For a tsumo win it defaults to 0 when
    // left out.
    w.from = integer(line, "from", 1, 4, !w.tsumo);
    w.dealer = integer(line, "dealer", 1, 4, true);
    const Json& round = field(line, "round");
    // Only the exact texts 東 and 南 are accepted; southRound is true for 南 alone.
    if (!round.is_string() || (round != "東" && round != "南")) throw CalcError("\"round\" is \"東\" or \"南\"");
    w.southRound = round == "南";
    w.riichi = flag(line, "riichi");
    w.doubleRiichi = flag(line, "double_riichi");
    w.ippatsu = flag(line, "ippatsu");
    w.firstTurn = flag(line, "first_turn");
    w.dora = tiles(line, "dora", true);
    w.ura = tiles(line, "ura", false);
    w.honba = integer(line, "honba", 0, 999, false);
    w.sticks = integer(line, "sticks", 0, 999, false);
    // "riichi_seats" is optional, with up to four seats from 1 to 4. Each bound is checked on the
    // long long value before get<int>, and repeated seats are not refused.
    const auto rs = line.find("riichi_seats");
    if (rs != line.end() && !rs->is_null()) {
        if (!rs->is_array() || rs->size() > 4) throw CalcError("\"riichi_seats\" is an array of seats");
        for (const Json& s : *rs) {
            if (!s.is_number_integer() || s.get<long long>() < 1 || s.get<long long>() > 4)
                throw CalcError("\"riichi_seats\" holds seats 1..4");
            w.riichiSeats.push_back(s.get<int>());
        }
    }
    return w;
}

// The constructor reads the scenario and builds the state once. A non-empty message from
// buildWinState becomes a CalcError, so a bad line fails in prepare, before run. The scores and
// stick count of the built state are kept so that every run can restore them.
class ScoreJob final : public Job {
public:
    explicit ScoreJob(const Json& line) {
        const std::string err = buildWinState(readScenario(line), st_);
        if (!err.empty()) throw CalcError(err);
        scores_ = st_.lScore;
        sticks_ = st_.iReachStick;
    }

    // Each run starts from the built state: the passes move points and sticks and count records.
    void run() override {
        st_.lScore = scores_;
        st_.iReachStick = sticks_;
        st_.iWinKyoku = 0;
        st_.iYakuCount = {};
        // result_ keeps scoreWinHeadless's return value and is reported as "calcmain1".
        result_ = scoreWinHeadless(st_);
    }

    // The answer is read from the sheet the last run left. For chiitoi or kokushi, pair, sets,
    // pair_fu and wait_fu are emptied or zeroed.
    OrderedJson result() const override {
        const ScoreSheet& s = st_.score;
        const bool special = s.bTiiToi || s.bKokusi;
        OrderedJson out;
        out["calcmain1"] = result_;
        OrderedJson yaku = OrderedJson::array();
        // The count is capped at kCellCapacity, so a larger iYakuDispCount never reads past the
        // sheet's cells.
        for (int n = 0; n < s.iYakuDispCount && n < ScoreSheet::kCellCapacity; ++n)
            yaku.push_back(OrderedJson::array({s.lblYaku(n), s.lblYakuHan(n)}));
        out["yaku"] = yaku;
        out["han"] = s.lblHansuu;
        // Fu is 0 when any yakuman counts or the total is negative; otherwise iTotalKiriage is
        // reported as it stands, for example 30 gives 30.
        out["fu"] = s.iYakumanCount > 0 || s.iTotalKiriage < 0 ? 0 : s.iTotalKiriage;
        out["special"] = s.bTiiToi ? OrderedJson("七対子") : s.bKokusi ? OrderedJson("国士無双") : OrderedJson();
        out["pair"] = special ? OrderedJson::array() : codesJson(s.lstAtama.begin(), s.lstAtama.end());
        out["pair_fu"] = special || s.lblAtama < 0 ? 0 : s.lblAtama;
        OrderedJson sets = OrderedJson::array();
        // Only slots 1 to 4 are read, and empty ones are skipped, so sets may hold fewer than four
        // entries.
        for (int k = 1; k <= 4 && !special; ++k) {
            const auto& kumi = s.lstKumi[k];
            if (kumi.empty()) continue;
            sets.push_back(OrderedJson{{"tiles", codesJson(kumi.begin(), kumi.end())},
                                       {"kind", std::string(s.lblType[k])},
                                       {"anmin", std::string(s.lblAnMin[k])},
                                       {"naki", std::string(s.lblNaki[k])},
                                       {"fu", s.lblKumi[k] < 0 ? 0 : s.lblKumi[k]}});
        }
        out["sets"] = sets;
        out["wait_fu"] = special || s.lblAgariType < 0 ? 0 : s.lblAgariType;
        out["pinfu_mark"] = s.lblPinfu == sheet::kOk ? "OK" : "NG";
        out["limit"] = std::string(s.lblManganName);
        out["oya_barai"] = s.lblOyaBarai;
        out["ko_barai"] = s.lblKoBarai;
        out["hitori_barai"] = s.lblHitoriBarai;
        OrderedJson changes = OrderedJson::array();
        // Each change is the score after the passes minus the score restored before them. For
        // example, a seat going from 25000 to 33000 shows 8000.
        for (int seat = 1; seat <= 4; ++seat) changes.push_back(st_.lScore[seat] - scores_[seat]);
        out["changes"] = changes;
        out["sticks_after"] = st_.iReachStick;
        return out;
    }

private:
    // st_ is the state built once by buildWinState; each run changes it and result() reads it.
    GameState st_;
    PerSeat<std::int32_t> scores_{};
    std::int16_t sticks_ = 0;
    int result_ = 0;
};

}  // namespace

// All reading and state building happens in ScoreJob's constructor, so every fault of the line
// surfaces here as a CalcError for main to answer.
std::unique_ptr<Job> prepareScore(const Json& line) { return std::make_unique<ScoreJob>(line); }

}  // namespace zenvale::calc
