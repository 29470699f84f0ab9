// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a game record as a tenhou.net/6 JSON document (game_record_json.h).
#include "game_record_json.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace zenvale::records {

using nlohmann::ordered_json;

namespace {


// Decimal text of a number, used where a tile number is joined to a letter inside a string rather
// than written as a JSON number.
std::string number2(int n) {
    return std::to_string(n);
}

// The call string: tile numbers with the call's letter before the tile whose place it marks.
std::string callString(const Call& c) {
    // The result starts empty. For a chi, "c" comes first and the tiles follow. For the other
    // kinds, the letter goes before the tile at index `at`. For example, a pon of three tiles
    // numbered 15 with sideways 1 gives "15p1515".
    std::string s;
    auto put = [&](const RecordTile& t) { s += number2(tileNumber(t)); };
    switch (c.kind) {
        case CallKind::chi:
            s = "c";
            for (const RecordTile& t : c.tiles) put(t);
            break;
        case CallKind::pon:
        case CallKind::openKan:
        case CallKind::closedKan: {
            const char letter = c.kind == CallKind::pon ? 'p' : c.kind == CallKind::openKan ? 'm' : 'a';
            // A closed kan always marks the fourth tile. A pon or open kan marks the tile at its
            // sideways place. An index outside the tiles (such as -1) writes no letter at all.
            const int at = c.kind == CallKind::closedKan ? 3 : c.sideways;
            for (int i = 0; i < static_cast<int>(c.tiles.size()); ++i) {
                if (i == at) s += letter;
                put(c.tiles[i]);
            }
            break;
        }
        case CallKind::addedKan:
            // The pon's string with its letter turned into k followed by the added tile.
            for (int i = 0; i < 3 && i < static_cast<int>(c.tiles.size()); ++i) {
                if (i == c.sideways) {
                    s += 'k';
                    if (c.tiles.size() > 3) put(c.tiles[3]);
                }
                put(c.tiles[i]);
            }
            break;
    }
    return s;
}

// Tile numbers in the given order; an empty list gives [].
ordered_json tileArray(const std::vector<RecordTile>& tiles) {
    ordered_json a = ordered_json::array();
    for (const RecordTile& t : tiles) a.push_back(tileNumber(t));
    return a;
}

// Any four values per record seat, in seat order: scores, point changes, set fu or placings.
ordered_json scoresArray(const std::array<int, 4>& v) {
    ordered_json a = ordered_json::array();
    for (int x : v) a.push_back(x);
    return a;
}

// A call is written as a string and a plain draw as a number, so the JSON type alone tells the two
// apart.
ordered_json takeEntry(const Take& t) {
    if (t.isCall) return callString(t.call);
    return tileNumber(t.tile);
}

ordered_json discardEntry(const Discard& d) {
    switch (d.kind) {
        case Discard::Kind::none:
            // 0 is the empty discard that follows an open kan's take.
            return 0;
        case Discard::Kind::kan:
            return callString(d.kan);
        case Discard::Kind::fromDraw:
            // 60 stands for the drawn tile thrown at once; with riichi it becomes the string
            // "r60".
            return d.riichi ? ordered_json("r60") : ordered_json(60);
        case Discard::Kind::tile:
            break;
    }
    // A riichi discard is the tile number as text behind "r", so it becomes a string rather than a
    // number.
    if (d.riichi) return "r" + number2(tileNumber(d.tile));
    return tileNumber(d.tile);
}

std::string yakuText(const YakuEntry& y) {
    // A yakuman shows "(役満)" in place of a han count. For example, a name with han 2 gives
    // "name(2飜)".
    return y.name + (y.yakuman ? std::string("(役満)") : "(" + std::to_string(y.han) + "飜)");
}

ordered_json resultEntry(const HandResult& r) {
    ordered_json a = ordered_json::array();
    a.push_back(r.label);
    // Each win adds two elements after the label: the four point changes, then [winner, from,
    // paySeat, scoreText, yaku texts...]. A double win therefore adds four elements, in the order
    // of `wins`.
    if (r.end == HandEnd::win) {
        for (const Win& w : r.wins) {
            a.push_back(scoresArray(w.changes));
            ordered_json info = ordered_json::array({w.winner, w.from, w.paySeat, w.scoreText});
            for (const YakuEntry& y : w.yaku) info.push_back(yakuText(y));
            a.push_back(info);
        }
        return a;
    }
    bool paid = false;
    for (int c : r.changes) paid = paid || c != 0;
    // The changes array is left out only when every change is zero and the label is 全員聴牌 or 全員不聴.
    // Any other draw writes it, even when all four are zero.
    if (paid || (r.label != "全員聴牌" && r.label != "全員不聴")) a.push_back(scoresArray(r.changes));
    return a;
}

// Layout of a hand entry: 0 [round, honba, sticks], 1 start scores, 2 dora, 3 ura-dora, then for
// seat s the dealt tiles at 4+3s, takes at 5+3s and discards at 6+3s, and the result at 16.
ordered_json handEntry(const HandRecord& h) {
    ordered_json a = ordered_json::array();
    a.push_back(ordered_json::array({h.round, h.honba, h.sticks}));
    a.push_back(scoresArray(h.startScores));
    a.push_back(tileArray(h.dora));
    a.push_back(tileArray(h.ura));
    for (int s = 0; s < 4; ++s) {
        a.push_back(tileArray(h.dealt[s]));
        ordered_json takes = ordered_json::array();
        for (const Take& t : h.takes[s]) takes.push_back(takeEntry(t));
        a.push_back(takes);
        ordered_json discards = ordered_json::array();
        for (const Discard& d : h.discards[s]) discards.push_back(discardEntry(d));
        a.push_back(discards);
    }
    a.push_back(resultEntry(h.result));
    return a;
}

ordered_json codeArray(const std::vector<TileCode>& tiles) {
    ordered_json a = ordered_json::array();
    // Sheet tiles carry no red flag, so each code is written as a plain tile.
    for (TileCode c : tiles) a.push_back(tileNumber({c, false}));
    return a;
}

const char* paiDisplayName(ScoreSheet::PaiDisplay d) {
    switch (d) {
        case ScoreSheet::PaiDisplay::Sets:
            return "sets";
        case ScoreSheet::PaiDisplay::Row:
            return "row";
        case ScoreSheet::PaiDisplay::Blank:
            break;
    }
    // Blank and any value that is neither Sets nor Row give "blank".
    return "blank";
}

ordered_json sheetEntry(const WinSheet& w) {
    // ordered_json keeps insertion order, so the keys appear in the file exactly as set below.
    ordered_json j;
    j["ba"] = w.ba;
    j["house"] = w.house;
    j["furikomi"] = w.furikomi;
    j["tiles"] = paiDisplayName(w.paiDisplay);
    j["pair"] = codeArray(w.pair);
    ordered_json sets = ordered_json::array();
    for (const auto& set : w.sets) sets.push_back(codeArray(set));
    j["sets"] = sets;
    j["row"] = codeArray(w.row);
    j["set_fu"] = scoresArray(w.setFu);
    j["pair_fu"] = w.pairFu;
    j["wait_fu"] = w.waitFu;
    j["set_fu_total"] = w.setFuTotal;
    j["other_name"] = w.otherName;
    j["other"] = w.other;
    j["last_name"] = w.lastName;
    j["last"] = w.last;
    j["signs"] = ordered_json::array({w.signs[0], w.signs[1], w.signs[2], w.signs[3]});
    j["base_fu"] = w.baseFu;
    j["base_fixed"] = w.baseFixed;
    j["han"] = w.han;
    ordered_json yaku = ordered_json::array();
    for (const YakuEntry& y : w.yaku) yaku.push_back(ordered_json::array({y.name, y.han}));
    j["yaku"] = yaku;
    j["yakuman_count"] = w.yakumanCount;
    j["limit"] = w.limit;
    j["payments"] = ordered_json::array({w.dealerPays, w.nonDealerPays, w.total});
    j["total"] = w.lastAgariScore;
    j["fu_shown"] = w.fuRowShown;
    j["base_shown"] = w.baseShown;
    j["yakuman_caption"] = w.yakumanCaption;
    return j;
}

const char* endName(const HandResult& r) {
    switch (r.end) {
        case HandEnd::win:
            return "win";
        case HandEnd::exhaustiveDraw:
            return "draw";
        case HandEnd::penalty:
            // Any penalty other than furiten is written as "no_yaku".
            return r.penalty == Penalty::furiten ? "furiten" : "no_yaku";
        case HandEnd::otherDraw:
            break;
    }
    return "other";
}

// The program's own block, written under the "zenvale" key. Optional members appear only when set.
ordered_json extensionEntry(const GameRecord& g) {
    ordered_json z;
    z["version"] = g.version;
    z["human"] = g.humanSeat;
    z["status"] = g.finished() ? "finished" : "abandoned";
    if (g.finalScores) z["final_scores"] = scoresArray(*g.finalScores);
    z["top_bonus"] = g.topBonus;
    if (g.placings) z["placings"] = scoresArray(*g.placings);
    if (g.strength)
        z["strength"] =
            ordered_json::array({(*g.strength)[0], (*g.strength)[1], (*g.strength)[2], (*g.strength)[3]});
    ordered_json hands = ordered_json::array();
    for (const HandRecord& h : g.hands) {
        ordered_json e;
        e["end"] = endName(h.result);
        // The offender is written only for penalty hands.
        if (h.result.end == HandEnd::penalty) e["offender"] = h.result.offender;
        if (h.result.tenpai) {
            ordered_json seats = ordered_json::array();
            for (int s = 0; s < 4; ++s)
                if ((*h.result.tenpai)[s]) seats.push_back(s);
            e["tenpai"] = seats;
        }
        if (h.result.end == HandEnd::win) {
            ordered_json sheets = ordered_json::array();
            for (const Win& w : h.result.wins)
                sheets.push_back(w.sheet ? sheetEntry(*w.sheet) : ordered_json());
            e["sheets"] = sheets;
        }
        hands.push_back(e);
    }
    z["hands"] = hands;
    return z;
}

}  // namespace

std::string callText(const Call& call) {
    return callString(call);
}


// The top level is assembled as text so each hand's compact dump sits on its own line. The key
// order is title, name, rule, log, then the optional extension.
std::string writeGameRecord(const GameRecord& g) {
    ordered_json title = ordered_json::array();
    for (const std::string& t : g.title) title.push_back(t);
    ordered_json names = ordered_json::array({g.names[0], g.names[1], g.names[2], g.names[3]});
    ordered_json rule;
    rule["disp"] = g.ruleText;
    rule["aka"] = g.aka;
    std::string out = "{\"title\":" + title.dump() + ",\n\"name\":" + names.dump() +
                      ",\n\"rule\":" + rule.dump() + ",\n\"log\":[";
    for (std::size_t i = 0; i < g.hands.size(); ++i)
        out += (i == 0 ? "\n" : ",\n") + handEntry(g.hands[i]).dump();
    out += "]";
    if (g.hasExtension) out += ",\n\"zenvale\":" + extensionEntry(g).dump();
    out += "}\n";
    return out;
}

// Returns an empty string on success and a message otherwise. The text goes to path + ".tmp",
// which is then renamed over the target rather than rewriting the target in place.
std::string writeGameRecordFile(const GameRecord& g, const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string text = writeGameRecord(g);
    std::error_code ec;
    // A failure here is not reported on its own; it shows up as "cannot create" when the temporary
    // file is opened.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    {
        // Binary mode writes the "\n" line ends unchanged.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot create " + temp.string();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing before the state check lets write errors surface while the stream is still
        // open.
        out.flush();
        if (!out) {
            out.close();
            // The partial temporary file is removed; the result of the removal is not reported.
            fs::remove(temp, ec);
            return "cannot write " + temp.string();
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        // When the rename fails, the temporary file is removed so it does not linger beside the
        // target.
        fs::remove(temp, ec);
        return "cannot rename to " + path.string() + ": " + ec.message();
    }
    return {};
}

}  // namespace zenvale::records
