// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a game record from a tenhou.net/6 JSON document (game_record_json.h): the shape of each
// entry is checked here, the consistency of each hand by walking it (game_replay.h).
#include "game_record_json.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "game_replay.h"

namespace zenvale::records {

using nlohmann::json;

namespace {


// Thrown inside the reader; turned into the result's error.
struct Fault {
    RecordError error;
};

// Every check in the reader ends here. handText is left empty; readHand or readDocument, which can
// see the hand's header, fill it in afterwards.
[[noreturn]] void fail(RecordFault fault, int hand, std::string entry, std::string detail) {
    throw Fault{{fault, hand, std::move(entry), std::move(detail), {}}};
}

// Calls onChar(i, c) for each character of `text` from `pos` on that stands outside a string
// literal, until it returns false.
template <typename F>
void outsideStrings(std::string_view text, std::size_t pos, F onChar) {
    bool inString = false;
    for (std::size_t i = pos; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash inside a literal skips the character after it, so an escaped quote does
            // not end the string and brackets or commas inside names are never counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (!onChar(i, c)) {
            return;
        }
    }
}

// Checks the nesting and the number of values before parsing, so a hostile document cannot make
// the parser build a huge or deeply nested tree.
void scanShape(std::string_view text) {
    // Counting commas bounds the number of array and object members: a document with more than
    // kMaxValues separators is refused before json::parse builds anything.
    constexpr long kMaxValues = 400000;
    int depth = 0;
    long values = 0;
    outsideStrings(text, 0, [&](std::size_t, char c) {
        if (c == '[' || c == '{') {
            // Depth is checked as it rises, so the seventeenth open bracket fails at once. Closing
            // brackets only lower it; balance is left for json::parse to find.
            if (++depth > kMaxRecordDepth)
                fail(RecordFault::tooLarge, -1, "",
                     "入れ子が深すぎます (" + std::to_string(kMaxRecordDepth) + " 段まで)");
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && ++values > kMaxValues) {
            fail(RecordFault::tooLarge, -1, "", "要素が多すぎます");
        }
        return true;
    });
}

// Builds the entry path used in errors: at("log[3]", 5) gives "log[3][5]", and nesting it gives
// "log[3][5][2]".
std::string at(const std::string& base, std::size_t i) {
    return base + "[" + std::to_string(i) + "]";
}

// Reads one hand of "log" entry by entry. Each check throws a Fault carrying `hand` and the entry
// path, so the first shape error ends the whole read.
struct HandReader {
    // Index of the hand in "log", copied into every error; parseCallText passes -1.
    int hand;
    std::string base;  // "log[3]"

    [[noreturn]] void bad(RecordFault f, const std::string& entry, const std::string& detail) const {
        fail(f, hand, entry, detail);
    }

    // Returns `j` itself once it is known to be an array of at most maxSize members; the bound
    // keeps every later loop over it short.
    const json& array(const json& j, const std::string& entry, std::size_t maxSize) const {
        if (!j.is_array()) bad(RecordFault::badEntry, entry, "配列ではありません");
        if (j.size() > maxSize) bad(RecordFault::tooLarge, entry, "要素が多すぎます");
        return j;
    }

    // Values are limited to ±100000000 so the cast to int cannot overflow. Floats and strings are
    // refused as badEntry, not converted.
    int integer(const json& j, const std::string& entry) const {
        if (!j.is_number_integer()) bad(RecordFault::badEntry, entry, "整数ではありません");
        const auto v = j.get<long long>();
        if (v < -100000000 || v > 100000000) bad(RecordFault::badEntry, entry, "値が大きすぎます");
        return static_cast<int>(v);
    }

    // A number that tileFromNumber maps to an empty code is no tile; the number is quoted in the
    // detail.
    RecordTile tile(int number, const std::string& entry) const {
        const RecordTile t = tileFromNumber(number);
        if (t.code.isEmpty())
            bad(RecordFault::badTile, entry, std::to_string(number) + " は牌の番号ではありません");
        return t;
    }

    RecordTile tile(const json& j, const std::string& entry) const { return tile(integer(j, entry), entry); }

    // Each tile's error names its own index, e.g. the fifth dora indicator of hand 3 as
    // "log[3][2][4]".
    std::vector<RecordTile> tiles(const json& j, const std::string& entry, std::size_t maxSize) const {
        std::vector<RecordTile> out;
        const json& a = array(j, entry, maxSize);
        for (std::size_t i = 0; i < a.size(); ++i) out.push_back(tile(a[i], at(entry, i)));
        return out;
    }

    // More than four members fails in array() as tooLarge; fewer fails here as notFourPlayers.
    std::array<int, 4> four(const json& j, const std::string& entry) const {
        const json& a = array(j, entry, 4);
        if (a.size() != 4) bad(RecordFault::notFourPlayers, entry, "4人分ではありません");
        std::array<int, 4> v{};
        for (int i = 0; i < 4; ++i) v[i] = integer(a[i], at(entry, i));
        return v;
    }

    // A call string: its letter, the tiles, and the letter's place.
    Call call(const std::string& text, const std::string& entry) const {
        // Digits are read in pairs as tile numbers, and the single letter marks the called tile's
        // position. In "2727p27" the tiles are 27, 27, 27 and place is 2, the count of tiles
        // before the letter. Sixteen characters is more than any accepted form uses.
        if (text.size() > 16) bad(RecordFault::badEntry, entry, "鳴きの文字列が長すぎます");
        std::vector<RecordTile> ts;
        char letter = 0;
        int place = -1;
        for (std::size_t i = 0; i < text.size();) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                // A lone trailing digit, or a digit followed by a letter, cannot form a tile
                // number.
                if (i + 1 >= text.size() || text[i + 1] < '0' || text[i + 1] > '9')
                    bad(RecordFault::badEntry, entry, "鳴きの文字列 \"" + text + "\" が読めません");
                ts.push_back(tile((c - '0') * 10 + (text[i + 1] - '0'), entry));
                i += 2;
                continue;
            }
            // A second letter, or any character other than the five call letters, makes the text
            // unreadable.
            if (letter != 0 || (c != 'c' && c != 'p' && c != 'm' && c != 'a' && c != 'k'))
                bad(RecordFault::badEntry, entry, "鳴きの文字列 \"" + text + "\" が読めません");
            letter = c;
            place = static_cast<int>(ts.size());
            ++i;
        }
        Call k;
        auto sameKind = [&] {
            for (const RecordTile& t : ts)
                if (t.code != ts[0].code)
                    bad(RecordFault::badEntry, entry, "鳴き \"" + text + "\" の牌が揃っていません");
        };
        // Maps the letter's place 0, 1, 2 to 3, 2, 1, the value stored in the Call beside the
        // place; "2727p27" has place 2 and so gives 1.
        auto fromPlace = [&](int p) { return p == 0 ? 3 : p == 1 ? 2 : 1; };
        switch (letter) {
            case 'c': {
                // A chi must begin with its letter, as in "c141315". The tiles are sorted by pos()
                // before the run test, so their written order need not be ascending.
                if (ts.size() != 3 || place != 0)
                    bad(RecordFault::badEntry, entry, "チー \"" + text + "\" の形が違います");
                std::array<int, 3> n{ts[0].code.pos(), ts[1].code.pos(), ts[2].code.pos()};
                std::sort(n.begin(), n.end());
                const bool run = ts[0].code.isSuited() && ts[0].code.suit() == ts[1].code.suit() &&
                                 ts[1].code.suit() == ts[2].code.suit() && n[1] == n[0] + 1 &&
                                 n[2] == n[1] + 1;
                if (!run) bad(RecordFault::badEntry, entry, "チー \"" + text + "\" が順子ではありません");
                // For chi, the first tile after the letter is stored as the called one.
                k = {CallKind::chi, ts, ts[0], 3, 0};
                break;
            }
            case 'p':
                if (ts.size() != 3 || place > 2)
                    bad(RecordFault::badEntry, entry, "ポン \"" + text + "\" の形が違います");
                sameKind();
                // The tile right after the letter is the called one; "p272727" has place 0 and
                // gives 3.
                k = {CallKind::pon, ts, ts[place], fromPlace(place), place};
                break;
            case 'm':
                // Place 2 is refused for an open kan. Place 3, as in "424242m42", stores 1, the
                // same value fromPlace gives for place 2.
                if (ts.size() != 4 || place == 2 || place > 3)
                    bad(RecordFault::badEntry, entry, "大明槓 \"" + text + "\" の形が違います");
                sameKind();
                k = {CallKind::openKan, ts, ts[place], place == 3 ? 1 : fromPlace(place), place};
                break;
            case 'a':
                if (ts.size() != 4 || place < 1)
                    bad(RecordFault::badEntry, entry, "暗槓 \"" + text + "\" の形が違います");
                sameKind();
                // A closed kan stores its fourth tile, 0 and place -1. The letter may stand
                // anywhere except before the first tile.
                k = {CallKind::closedKan, ts, ts[3], 0, -1};
                break;
            case 'k': {
                if (ts.size() != 4 || place > 2)
                    bad(RecordFault::badEntry, entry, "加槓 \"" + text + "\" の形が違います");
                sameKind();
                // The added tile is moved to the end so the first three read as the earlier pon.
                // "2727k2727" has place 2, which gives 27, 27, 27, then the added 27, with 1 from
                // fromPlace.
                std::vector<RecordTile> pon = ts;
                const RecordTile added = pon[place];
                pon.erase(pon.begin() + place);
                pon.push_back(added);
                k = {CallKind::addedKan, pon, added, fromPlace(place), place};
                break;
            }
            default:
                // Tiles with no letter, such as "1112", or an empty string, end here.
                bad(RecordFault::badEntry, entry, "鳴きの文字列 \"" + text + "\" に種類の文字がありません");
        }
        return k;
    }

    // A take is either a tile number or a call string. Closed and added kans are refused here
    // because this reader accepts them only in the discard column.
    Take take(const json& j, const std::string& entry) const {
        if (j.is_string()) {
            Take t;
            t.isCall = true;
            t.call = call(j.get<std::string>(), entry);
            if (t.call.kind == CallKind::closedKan || t.call.kind == CallKind::addedKan)
                bad(RecordFault::badEntry, entry, "暗槓・加槓は取った牌の列には書けません");
            return t;
        }
        return {false, tile(j, entry), {}};
    }

    Discard discard(const json& j, const std::string& entry) const {
        Discard d;
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            // "r" followed by exactly two digits is a riichi discard. "r60" marks the drawn tile
            // with riichi; "r23" names tile 23, checked by tile().
            if (!s.empty() && s[0] == 'r') {
                const std::string digits = s.substr(1);
                if (digits.size() != 2 || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
                    !std::isdigit(static_cast<unsigned char>(digits[1])))
                    bad(RecordFault::badEntry, entry, "立直の打牌 \"" + s + "\" が読めません");
                const int n = std::stoi(digits);
                d.riichi = true;
                if (n == 60)
                    d.kind = Discard::Kind::fromDraw;
                else
                    d.tile = tile(n, entry);
                return d;
            }
            // Any other string must be a closed or added kan, written in place of a discard.
            d.kind = Discard::Kind::kan;
            d.kan = call(s, entry);
            if (d.kan.kind != CallKind::closedKan && d.kan.kind != CallKind::addedKan)
                bad(RecordFault::badEntry, entry, "捨てた牌の列に書けるのは暗槓・加槓だけです");
            return d;
        }
        // Among integers, 60 marks the drawn tile thrown, 0 a slot with no discard, and any other
        // number must be a tile.
        const int n = integer(j, entry);
        if (n == 60) {
            d.kind = Discard::Kind::fromDraw;
        } else if (n == 0) {
            d.kind = Discard::Kind::none;
        } else {
            d.tile = tile(n, entry);
        }
        return d;
    }

    // Reads at most nine digits from pos and moves pos past them, so the value fits an int.
    // Returns false when no digit stands at pos; out is then 0.
    static bool parseInt(const std::string& s, std::size_t& pos, int& out) {
        std::size_t start = pos;
        long v = 0;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && pos - start < 9)
            v = v * 10 + (s[pos++] - '0');
        out = static_cast<int>(v);
        return pos > start;
    }

    // Fu, han, limit and points from a score text; what the text does not say stays 0.
    static void scoreParts(Win& w) {
        const std::string& s = w.scoreText;
        // Each limit name is tested as a prefix. A match sets the limit and moves pos past its
        // UTF-8 bytes; a later match overwrites an earlier one.
        static const char* const kLimits[] = {"三倍満", "満貫", "跳満", "倍満", "役満"};
        std::size_t pos = 0;
        for (const char* l : kLimits)
            if (s.rfind(l, 0) == 0) {
                w.limit = l;
                pos = std::string(l).size();
            }
        int a = 0;
        // The "<fu>符<han>飜" prefix is read only when no limit matched. 符 and 飜 are three bytes
        // each in UTF-8, hence the compares of 3. If either part is missing, fu and han stay 0 and
        // pos stays where it was.
        if (w.limit.empty()) {
            std::size_t p = 0;
            int fu = 0, han = 0;
            if (parseInt(s, p, fu) && s.compare(p, 3, "符") == 0) {
                p += 3;
                if (parseInt(s, p, han) && s.compare(p, 3, "飜") == 0) {
                    w.fu = fu;
                    w.han = han;
                    pos = p + 3;
                }
            }
        }
        // One number is the total. Two numbers joined by '-' count as 2a+b, and a number with ∀
        // anywhere after it counts three times. "満貫2000-4000点" gives 8000, "30符1飜1000点" gives 1000
        // and "40符2飜1300点∀" gives 3900.
        int total = 0;
        if (parseInt(s, pos, a)) {
            total = a;
            if (pos < s.size() && s[pos] == '-') {
                ++pos;
                int b = 0;
                if (parseInt(s, pos, b)) total = 2 * a + b;
            } else if (s.find("∀", pos) != std::string::npos) {
                total = 3 * a;
            }
        }
        w.points = total;
    }

    // The name is the text before the last '('. "立直(1飜)" gives name 立直 with 1 han, "X(役満)" sets
    // yakuman, and a name with no parenthesis keeps han at its default.
    YakuEntry yaku(const json& j, const std::string& entry) const {
        if (!j.is_string()) bad(RecordFault::badResult, entry, "役が文字列ではありません");
        const std::string s = j.get<std::string>();
        YakuEntry y;
        const std::size_t open = s.rfind('(');
        y.name = open == std::string::npos ? s : s.substr(0, open);
        if (open != std::string::npos) {
            const std::string inside = s.substr(open + 1);
            if (inside.rfind("役満", 0) == 0) {
                y.yakuman = true;
            } else {
                std::size_t p = 0;
                int han = 0;
                if (parseInt(inside, p, han)) y.han = han;
            }
        }
        return y;
    }

    // The first member names the result. "和了" is followed by pairs of a four-seat change list and
    // an info array, so the size is odd and at least 3; two wins make five members.
    HandResult result(const json& j, const std::string& entry) const {
        const json& a = array(j, entry, 16);
        if (a.empty() || !a[0].is_string()) bad(RecordFault::badResult, entry, "結果の種類がありません");
        HandResult r;
        r.label = a[0].get<std::string>();
        if (r.label == "和了") {
            r.end = HandEnd::win;
            if (a.size() < 3 || a.size() % 2 != 1)
                bad(RecordFault::badResult, entry, "和了の結果の形が違います");
            for (std::size_t i = 1; i + 1 < a.size(); i += 2) {
                Win w;
                w.changes = four(a[i], at(entry, i));
                const json& info = array(a[i + 1], at(entry, i + 1), 64);
                if (info.size() < 4 || !info[3].is_string())
                    bad(RecordFault::badResult, at(entry, i + 1), "和了の内容が足りません");
                // Info holds the winner, the seat won from and the paying seat, each 0..3, then
                // the score text, then one yaku string per member from index 4.
                w.winner = integer(info[0], at(at(entry, i + 1), 0));
                w.from = integer(info[1], at(at(entry, i + 1), 1));
                w.paySeat = integer(info[2], at(at(entry, i + 1), 2));
                for (int seat : {w.winner, w.from, w.paySeat})
                    if (seat < 0 || seat > 3)
                        bad(RecordFault::badResult, at(entry, i + 1), "席の番号が 0..3 ではありません");
                w.scoreText = info[3].get<std::string>();
                scoreParts(w);
                for (std::size_t y = 4; y < info.size(); ++y)
                    w.yaku.push_back(yaku(info[y], at(at(entry, i + 1), y)));
                // The hand's total change is the sum of every win's changes.
                for (int s = 0; s < 4; ++s) r.changes[s] += w.changes[s];
                r.wins.push_back(std::move(w));
            }
            return r;
        }
        // Any other non-empty label of at most 64 bytes is taken as a draw. Only the three listed
        // labels count as exhaustive, the rest as otherDraw, and the change list is optional.
        if (r.label.empty() || r.label.size() > 64)
            bad(RecordFault::badResult, entry, "結果の種類が読めません");
        r.end = r.label == "流局" || r.label == "全員聴牌" || r.label == "全員不聴" ? HandEnd::exhaustiveDraw
                                                                                    : HandEnd::otherDraw;
        if (a.size() >= 2) r.changes = four(a[1], at(entry, 1));
        return r;
    }

    // A four-player hand has 17 members: header, start scores, dora, ura, three columns per seat
    // (dealt, takes, discards) and the result. Size 14 is the same layout for three seats.
    HandRecord read(const json& j) const {
        const json& a = array(j, base, 17);
        if (a.size() == 14) bad(RecordFault::notFourPlayers, base, "3人打ちの記録です");
        if (a.size() != 17) bad(RecordFault::badEntry, base, "局の記録が 17 項目ではありません");
        HandRecord h;
        const json& head = array(a[0], at(base, 0), 3);
        if (head.size() != 3) bad(RecordFault::badEntry, at(base, 0), "[局, 本場, 供託] ではありません");
        h.round = integer(head[0], at(at(base, 0), 0));
        h.honba = integer(head[1], at(at(base, 0), 1));
        h.sticks = integer(head[2], at(at(base, 0), 2));
        // Rounds are limited to 0..15, and honba and sticks to 0..1000.
        if (h.round < 0 || h.round > 15)
            bad(RecordFault::badEntry, at(at(base, 0), 0), "局の番号が範囲外です");
        if (h.honba < 0 || h.honba > 1000 || h.sticks < 0 || h.sticks > 1000)
            bad(RecordFault::badEntry, at(base, 0), "本場・供託が範囲外です");
        h.startScores = four(a[1], at(base, 1));
        h.dora = tiles(a[2], at(base, 2), 5);
        // The dora list needs one to five tiles; the ura list may be empty.
        if (h.dora.empty()) bad(RecordFault::badEntry, at(base, 2), "ドラ表示牌がありません");
        h.ura = tiles(a[3], at(base, 3), 5);
        for (int s = 0; s < 4; ++s) {
            // Seat s uses members 4+3s, 5+3s and 6+3s, so seat 2 reads its dealt tiles from 10,
            // takes from 11 and discards from 12.
            const std::string dealt = at(base, 4 + 3 * s), takes = at(base, 5 + 3 * s),
                              discards = at(base, 6 + 3 * s);
            h.dealt[s] = tiles(a[4 + 3 * s], dealt, 13);
            if (h.dealt[s].size() != 13) bad(RecordFault::badEntry, dealt, "配牌が 13 枚ではありません");
            // Takes and discards are only shape-checked here, at most 200 each; whether they fit
            // the turns is left to checkHand.
            const json& tk = array(a[5 + 3 * s], takes, 200);
            for (std::size_t i = 0; i < tk.size(); ++i) h.takes[s].push_back(take(tk[i], at(takes, i)));
            const json& dc = array(a[6 + 3 * s], discards, 200);
            for (std::size_t i = 0; i < dc.size(); ++i)
                h.discards[s].push_back(discard(dc[i], at(discards, i)));
        }
        h.result = result(a[16], at(base, 16));
        return h;
    }
};

// ---- the extension

template <typename T>
bool get(const json& o, const char* key, T& out) {
    // Fills `out` only when the key holds a value of T's JSON type (for int, also within
    // ±100000000). Otherwise it returns false and leaves `out` as it was, so the caller's default
    // stands. Any T other than bool or int is read as a string.
    const auto it = o.find(key);
    if (it == o.end()) return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, int>) {
        if (!it->is_number_integer()) return false;
        const auto v = it->get<long long>();
        if (v < -100000000 || v > 100000000) return false;
    } else {
        if (!it->is_string()) return false;
    }
    out = it->get<T>();
    return true;
}

// Values are clamped rather than refused. A non-integer member returns false, but the members
// before it have already been written to out.
bool getFour(const json& o, const char* key, std::array<int, 4>& out) {
    const auto it = o.find(key);
    if (it == o.end() || !it->is_array() || it->size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number_integer()) return false;
        out[i] = static_cast<int>(std::clamp<long long>((*it)[i].get<long long>(), -100000000, 100000000));
    }
    return true;
}

// Keeps at most 14 tiles and drops non-integers and numbers that are not tiles. Numbers are
// clamped to 0..99 first so the cast cannot overflow.
std::vector<TileCode> codes(const json& o, const char* key) {
    std::vector<TileCode> out;
    const auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return out;
    for (const json& v : *it)
        if (v.is_number_integer() && out.size() < 14) {
            const RecordTile t =
                tileFromNumber(static_cast<int>(std::clamp<long long>(v.get<long long>(), 0, 99)));
            if (t.code.isTile()) out.push_back(t.code);
        }
    return out;
}

// Every field is optional: a missing or mistyped key keeps WinSheet's default.
std::optional<WinSheet> readSheet(const json& j) {
    if (!j.is_object()) return std::nullopt;
    WinSheet w;
    get(j, "ba", w.ba);
    get(j, "house", w.house);
    get(j, "furikomi", w.furikomi);
    std::string tiles;
    get(j, "tiles", tiles);
    // Any tiles value other than "sets" or "row", including none, gives Blank.
    w.paiDisplay = tiles == "sets"  ? ScoreSheet::PaiDisplay::Sets
                   : tiles == "row" ? ScoreSheet::PaiDisplay::Row
                                    : ScoreSheet::PaiDisplay::Blank;
    w.pair = codes(j, "pair");
    if (const auto it = j.find("sets"); it != j.end() && it->is_array())
        for (std::size_t k = 0; k < 4 && k < it->size(); ++k)
            if ((*it)[k].is_array()) {
                // Each set is wrapped in a one-key object so codes() reads it with the same
                // limits; only the first four sets are kept.
                json holder = {{"s", (*it)[k]}};
                w.sets[k] = codes(holder, "s");
            }
    w.row = codes(j, "row");
    getFour(j, "set_fu", w.setFu);
    get(j, "pair_fu", w.pairFu);
    get(j, "wait_fu", w.waitFu);
    get(j, "set_fu_total", w.setFuTotal);
    get(j, "other_name", w.otherName);
    get(j, "other", w.other);
    get(j, "last_name", w.lastName);
    get(j, "last", w.last);
    if (const auto it = j.find("signs"); it != j.end() && it->is_array() && it->size() == 4)
        for (int i = 0; i < 4; ++i)
            if ((*it)[i].is_string()) w.signs[i] = (*it)[i].get<std::string>();
    get(j, "base_fu", w.baseFu);
    get(j, "base_fixed", w.baseFixed);
    get(j, "han", w.han);
    if (const auto it = j.find("yaku"); it != j.end() && it->is_array())
        for (const json& y : *it)
            if (y.is_array() && y.size() == 2 && y[0].is_string() && y[1].is_number_integer() &&
                w.yaku.size() < ScoreSheet::kCellCapacity) {
                const int han = static_cast<int>(std::clamp<long long>(y[1].get<long long>(), 0, 1000));
                w.yaku.push_back({y[0].get<std::string>(), han, han == 0});
            }
    get(j, "yakuman_count", w.yakumanCount);
    get(j, "limit", w.limit);
    std::array<int, 4> pay{};
    // The three payments are padded with a 0 so getFour's checks and clamping apply. Together they
    // fill dealerPays, nonDealerPays and total, or none of them.
    if (const auto it = j.find("payments"); it != j.end() && it->is_array() && it->size() == 3) {
        json holder = {{"p", json::array({(*it)[0], (*it)[1], (*it)[2], 0})}};
        if (getFour(holder, "p", pay)) {
            w.dealerPays = pay[0];
            w.nonDealerPays = pay[1];
            w.total = pay[2];
        }
    }
    get(j, "total", w.lastAgariScore);
    get(j, "fu_shown", w.fuRowShown);
    get(j, "base_shown", w.baseShown);
    get(j, "yakuman_caption", w.yakumanCaption);
    return w;
}

// The extension of the whole game; wrong types in it are ignored key by key (the standard part
// still shows the game).
void readExtension(const json& z, GameRecord& g) {
    // A value that is not an object leaves the record without an extension. An object sets
    // hasExtension even if none of its keys can be read.
    if (!z.is_object()) return;
    g.hasExtension = true;
    get(z, "version", g.version);
    int human = -1;
    // Seats outside 0..3 are ignored.
    if (get(z, "human", human) && human >= 0 && human <= 3) g.humanSeat = human;
    std::string status;
    get(z, "status", status);
    // Only "finished" marks the game finished; a missing or any other status reads as abandoned.
    g.status = status == "finished" ? GameStatus::finished : GameStatus::abandoned;
    // One buffer serves both lists; each list is stored only when getFour returns true.
    std::array<int, 4> four{};
    if (getFour(z, "final_scores", four)) g.finalScores = four;
    if (getFour(z, "placings", four)) g.placings = four;
    get(z, "top_bonus", g.topBonus);
    // strength is kept only when all four members are strings.
    if (const auto it = z.find("strength"); it != z.end() && it->is_array() && it->size() == 4) {
        std::array<std::string, 4> s;
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            ok = ok && (*it)[i].is_string();
            if (ok) s[i] = (*it)[i].get<std::string>();
        }
        if (ok) g.strength = s;
    }
}

// The extension's entry of one hand: how it ended, the sheets of its wins, the tenpai seats.
void readHandExtension(const json& e, HandRecord& h) {
    // Only "furiten" and "no_yaku" change how the hand ended, to a penalty. Any other end value
    // leaves the result read from "log" as it was.
    if (!e.is_object()) return;
    std::string end;
    get(e, "end", end);
    if (end == "furiten" || end == "no_yaku") {
        h.result.end = HandEnd::penalty;
        h.result.penalty = end == "furiten" ? Penalty::furiten : Penalty::noYaku;
        int offender = -1;
        if (get(e, "offender", offender) && offender >= 0 && offender <= 3) h.result.offender = offender;
    }
    // tenpai lists seat numbers, at most four. Non-integers and numbers outside 0..3 are skipped;
    // a repeated seat only sets the same flag again.
    if (const auto it = e.find("tenpai"); it != e.end() && it->is_array() && it->size() <= 4) {
        std::array<bool, 4> tenpai{};
        for (const json& s : *it)
            if (s.is_number_integer() && s.get<long long>() >= 0 && s.get<long long>() <= 3)
                tenpai[s.get<int>()] = true;
        h.result.tenpai = tenpai;
    }
    // Sheets pair with wins by index. Sheets beyond the number of wins are ignored, and a
    // non-object sheet gives none.
    if (const auto it = e.find("sheets"); it != e.end() && it->is_array())
        for (std::size_t i = 0; i < it->size() && i < h.result.wins.size(); ++i)
            h.result.wins[i].sheet = readSheet((*it)[i]);
}

// The label of a hand whose header [round, honba, sticks] reads, else "".
std::string headerLabel(const json& hand) {
    // Serves only error text. Round is clamped before the cast, and any round outside 0..15 gives
    // no label; the sticks member is not read.
    if (!hand.is_array() || hand.empty() || !hand[0].is_array() || hand[0].size() != 3) return {};
    const json& head = hand[0];
    if (!head[0].is_number_integer() || !head[1].is_number_integer()) return {};
    HandRecord h;
    h.round = static_cast<int>(std::clamp<long long>(head[0].get<long long>(), -1, 16));
    h.honba = static_cast<int>(std::clamp<long long>(head[1].get<long long>(), 0, 1000));
    return h.round >= 0 && h.round <= 15 ? handLabel(h) : std::string();
}

// The parts of a document around its hands: checks its top level and reads the title, names,
// rule and extension into `g`. Returns "log"; `handExtensions` is the extension's "hands" when
// present.
const json& readTop(const json& doc, GameRecord& g, const json*& handExtensions) {
    // Checks only the top level: an object whose "log" is an array of at most kMaxRecordHands. The
    // hands themselves are not read here.
    if (!doc.is_object()) fail(RecordFault::notALog, -1, "", "JSON のオブジェクトではありません");
    const auto log = doc.find("log");
    if (log == doc.end())
        fail(RecordFault::notALog, -1, "log", "\"log\" がありません (tenhou.net/6 形式の牌譜ではありません)");
    if (!log->is_array()) fail(RecordFault::notALog, -1, "log", "\"log\" が配列ではありません");
    if (log->size() > static_cast<std::size_t>(kMaxRecordHands))
        fail(RecordFault::tooLarge, -1, "log", "局が多すぎます");
    // "name" is optional, but when present it must hold four strings; each name is cut to 256
    // bytes.
    if (const auto names = doc.find("name"); names != doc.end()) {
        if (!names->is_array()) fail(RecordFault::badEntry, -1, "name", "\"name\" が配列ではありません");
        if (names->size() != 4) fail(RecordFault::notFourPlayers, -1, "name", "4人打ちの牌譜ではありません");
        for (int i = 0; i < 4; ++i) {
            if (!(*names)[i].is_string())
                fail(RecordFault::badEntry, -1, at("name", i), "名前が文字列ではありません");
            g.names[i] = (*names)[i].get<std::string>().substr(0, 256);
        }
    }
    // Title strings after the eighth are skipped, and so are members that are not strings. A title
    // that is not an array is ignored.
    if (const auto title = doc.find("title"); title != doc.end() && title->is_array())
        for (const json& t : *title)
            if (t.is_string() && g.title.size() < 8) g.title.push_back(t.get<std::string>().substr(0, 256));
    if (const auto rule = doc.find("rule"); rule != doc.end() && rule->is_object()) {
        get(*rule, "disp", g.ruleText);
        get(*rule, "aka", g.aka);
    }
    // Reset first, so the caller's pointer never keeps a value from an earlier document.
    handExtensions = nullptr;
    // The extension is read before any hand. Its "hands" array, when present, is passed back for
    // readDocument to pair with hands by index.
    if (const auto z = doc.find("zenvale"); z != doc.end()) {
        readExtension(*z, g);
        if (z->is_object())
            if (const auto it = z->find("hands"); it != z->end() && it->is_array()) handExtensions = &*it;
    }
    // The returned reference points into doc, so doc must outlive its use.
    return *log;
}

// Hand `i` of "log" as it stands, its entries checked one by one but not its play.
HandRecord readHand(const json& log, std::size_t i) {
    try {
        // On a fault the label comes from the raw header, since the hand could not be built; a
        // header that does not read leaves it empty.
        return HandReader{static_cast<int>(i), at("log", i)}.read(log[i]);
    } catch (Fault& f) {
        f.error.handText = headerLabel(log[i]);
        throw;
    }
}

// Hands are appended one at a time, so g holds exactly the hands read so far.
void readDocument(const json& doc, ReadResult& out) {
    GameRecord& g = out.record;
    const json* hands = nullptr;
    const json& log = readTop(doc, g, hands);
    for (std::size_t i = 0; i < log.size(); ++i) {
        g.hands.push_back(readHand(log, i));
        if (hands && i < hands->size()) readHandExtension((*hands)[i], g.hands.back());
        // The extension is applied before this check, so a penalty end is part of what checkHand
        // sees. A failing hand is removed, leaving only the hands before it.
        if (std::optional<RecordError> e = checkHand(g, static_cast<int>(i))) {
            e->handText = handLabel(g.hands.back());
            g.hands.pop_back();
            throw Fault{*e};
        }
    }
}

// The end (one past the closing bracket) of the array or object starting at `pos`, or npos when
// the text ends first.
std::size_t elementEnd(std::string_view text, std::size_t pos) {
    // Expects text[pos] to be '[' or '{'. The walk stops at the bracket that brings the depth back
    // to zero; "[1,[2]]x" from 0 gives 7.
    int depth = 0;
    std::size_t end = std::string_view::npos;
    outsideStrings(text, pos, [&](std::size_t i, char c) {
        if (c == '[' || c == '{') ++depth;
        if ((c == ']' || c == '}') && --depth == 0) end = i + 1;
        return end == std::string_view::npos;
    });
    return end;
}

// A document cut short: the fields before "log" and the hands of "log" that are whole, closed
// as a document; `whole` is the number of those hands. Nothing when not even that much reads.
std::optional<json> cutDocument(std::string_view text, int& whole) {
    // Takes the first "log" key in the text and keeps everything up to its '[' as the document's
    // start, so any fields after the log are dropped.
    const std::size_t key = text.find("\"log\"");
    if (key == std::string_view::npos) return std::nullopt;
    std::size_t pos = text.find_first_not_of(" \t\r\n:", key + 5);
    if (pos == std::string_view::npos || text[pos] != '[') return std::nullopt;
    std::string doc(text.substr(0, pos + 1));
    whole = 0;
    // Whole hands are copied with a single comma between them. The loop stops at the first hand
    // with no closing bracket, or at anything that is not '['.
    for (++pos;;) {
        pos = text.find_first_not_of(" \t\r\n,", pos);
        if (pos == std::string_view::npos || text[pos] != '[') break;
        const std::size_t end = elementEnd(text, pos);
        if (end == std::string_view::npos) break;
        doc += (whole++ > 0 ? "," : "") + std::string(text.substr(pos, end - pos));
        pos = end;
    }
    // Closes the log array and the top object. If the kept start is not a valid prefix, the parse
    // fails and nothing is returned.
    doc += "]}";
    try {
        return json::parse(doc);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Uses HandReader's checks with no hand or entry. Any fault becomes nullopt, so its detail is not
// passed on.
std::optional<Call> parseCallText(const std::string& text) {
    try {
        return HandReader{-1, ""}.call(text, "");
    } catch (const Fault&) {
        return std::nullopt;
    }
}


// Hand 2 with label L and entry "log[2][8][5]" gives "3局目 (L) log[2][8][5]: detail". With neither
// a hand nor an entry, only the detail remains.
std::string RecordError::message() const {
    std::string where;
    if (hand >= 0) {
        where = std::to_string(hand + 1) + "局目";
        if (!handText.empty()) where += " (" + handText + ")";
    }
    if (!entry.empty()) where += (where.empty() ? "" : " ") + entry;
    return where.empty() ? detail : where + ": " + detail;
}

// Faults thrown inside the parse-error handler also reach the outer catches, so only the first
// fault becomes out.error.
ReadResult readGameRecord(std::string_view text) {
    ReadResult out;
    try {
        if (text.size() > kMaxRecordBytes) fail(RecordFault::tooLarge, -1, "", "ファイルが大きすぎます");
        scanShape(text);
        json doc;
        try {
            doc = json::parse(text.begin(), text.end());
        } catch (const json::exception&) {
            // Empty text gets its own message, apart from other parse errors.
            if (text.empty()) fail(RecordFault::notJson, -1, "", "空のファイルです");
            // Cut short: the whole hands before the cut stay readable.
            int whole = 0;
            const std::optional<json> cut = cutDocument(text, whole);
            if (!cut)
                fail(RecordFault::notJson, -1, "", "JSON として読めません (壊れているか途中で切れています)");
            // The whole hands are read and checked like a full document. A fault among them takes
            // precedence; otherwise the error names log[whole], the first hand that is not whole.
            readDocument(*cut, out);
            fail(RecordFault::notJson, whole, "log[" + std::to_string(whole) + "]",
                 "ここで記録が途中で切れています");
        }
        readDocument(doc, out);
    } catch (const Fault& f) {
        out.error = f.error;
    } catch (const std::exception&) {
        // Any other standard exception becomes a generic badEntry for the whole document.
        out.error = RecordError{RecordFault::badEntry, -1, "", "読めない項目があります", {}};
    }
    return out;
}

namespace {

// The bytes of a file of at most kMaxRecordBytes into `text`, else why not.
std::optional<RecordError> readFileText(const std::filesystem::path& path, std::string& text) {
    std::error_code ec;
    // The size is checked before reading, so an oversized file is never loaded; a missing file
    // fails here as cannotRead.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return RecordError{RecordFault::cannotRead, -1, "", "ファイルを開けません", {}};
    if (size > kMaxRecordBytes) return RecordError{RecordFault::tooLarge, -1, "", "ファイルが大きすぎます", {}};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // A stream that failed before the end of the file counts as unreadable.
    if (!in && !in.eof()) return RecordError{RecordFault::cannotRead, -1, "", "ファイルを読めません", {}};
    text = std::move(buffer).str();
    return std::nullopt;
}

// Final scores are computed before the hands are cleared. The count covers only the hands read, so
// a cut or faulty document counts the hands before the fault.
RecordSummary summaryOf(ReadResult read) {
    RecordSummary s;
    s.hands = static_cast<int>(read.record.hands.size());
    s.finalScores = finalScoresOf(read.record);
    s.error = std::move(read.error);
    s.record = std::move(read.record);
    s.record.hands.clear();
    return s;
}

}  // namespace

ReadResult readGameRecordFile(const std::filesystem::path& path) {
    std::string text;
    // A file that cannot be read gives an empty record with the error.
    if (std::optional<RecordError> e = readFileText(path, text)) return ReadResult{{}, std::move(e)};
    return readGameRecord(text);
}

// Only the top level is parsed and checked. Text that is too large, too deeply nested or not whole
// JSON goes through the full reader, so the error and the whole-hand count match a full read.
RecordSummary readGameSummary(std::string_view text) {
    json doc;
    try {
        if (text.size() > kMaxRecordBytes) throw std::length_error("too large");
        scanShape(text);
        doc = json::parse(text.begin(), text.end());
    } catch (...) {
        // Not a whole JSON document: the full reader tells what is wrong and where it was cut.
        return summaryOf(readGameRecord(text));
    }
    RecordSummary s;
    try {
        const json* handExtensions = nullptr;
        const json& log = readTop(doc, s.record, handExtensions);
        // Here the count is every member of "log", read or not.
        s.hands = static_cast<int>(log.size());
        s.finalScores = s.record.finalScores;
        // Without scores from the extension, only the last hand's entries are read, not its play;
        // a fault in that hand becomes the summary's error.
        if (!s.finalScores && !log.empty()) {
            // Without the extension's scores they follow from the last hand alone.
            GameRecord last;
            last.hands.push_back(readHand(log, log.size() - 1));
            s.finalScores = finalScoresOf(last);
        }
    } catch (const Fault& f) {
        s.error = f.error;
    } catch (const std::exception&) {
        s.error = RecordError{RecordFault::badEntry, -1, "", "読めない項目があります", {}};
    }
    return s;
}

// A file that cannot be opened or is too large gives a summary holding just the error and zero
// hands.
RecordSummary readGameSummaryFile(const std::filesystem::path& path) {
    std::string text;
    if (std::optional<RecordError> e = readFileText(path, text)) {
        RecordSummary s;
        s.error = std::move(e);
        return s;
    }
    return readGameSummary(text);
}

}  // namespace zenvale::records
