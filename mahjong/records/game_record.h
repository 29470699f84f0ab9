// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game record (牌譜): one half-game as the tenhou.net/6 log format holds it, plus what only
// Zenvale knows (the "zenvale" extension). Plain C++; the JSON form is game_record_json.h, the
// walk through a hand game_replay.h.
//
// Seats here are record seats 0..3: 0 is the first dealer, then the seats in turn order. The
// human's record seat is `humanSeat`; tableSeat() maps a record seat to the table's seat 1..4.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "score_sheet.h"
#include "tile.h"

namespace zenvale::records {

// Version of the "zenvale" extension written by this program.
inline constexpr int kGameRecordVersion = 1;

// A tile of a record: its kind, and whether it is a red five (only foreign logs have them).
struct RecordTile {
    TileCode code;
    bool red = false;
    bool operator==(const RecordTile&) const = default;
};

// The tile number of the log format (11..47; 51..53 for red fives), and back (empty code on
// anything else).
int tileNumber(RecordTile tile);
RecordTile tileFromNumber(int number);

// A meld as a call string writes it.
enum class CallKind { chi, pon, openKan, closedKan, addedKan };

struct Call {
    CallKind kind = CallKind::chi;
    // The tiles of the meld as written in the string, letters left out (3 for chi and pon, 4 for
    // the kans; an added kan: the pon's three and the added tile last).
    std::vector<RecordTile> tiles;
    // The claimed tile (chi, pon, open kan, and the pon inside an added kan), the added tile of an
    // added kan, the fourth tile of a closed kan.
    RecordTile tile;
    // Where the claimed tile came from, relative to the caller: 1 the seat after (right), 2 across,
    // 3 the seat before (left); 0 for a closed kan.
    int from = 0;
    // Index in `tiles` of the sideways tile as the string places it (-1 for a closed kan).
    int sideways = -1;
};

// Takes one column entry: a drawn tile or a call.
struct Take {
    bool isCall = false;
    RecordTile tile;  // the drawn tile
    Call call;        // the call, when isCall
};

// One discard column entry.
struct Discard {
    enum class Kind {
        tile,      // a tile thrown from the hand
        fromDraw,  // the tile just taken thrown at once (60); `tile` holds it once walked
        kan,       // a closed or added kan made in the turn (the call string)
        none,      // 0: the slot after an open kan
    };
    Kind kind = Kind::tile;
    RecordTile tile;  // the thrown tile (for Kind::fromDraw, the taken tile: the reader's walk fills it in)
    bool riichi = false;  // "r": the discard declares riichi
    Call kan;             // Kind::kan
};

// How a hand ended.
enum class HandEnd {
    win,             // 和了 (one or more winners)
    exhaustiveDraw,  // 流局, the live wall used up
    penalty,         // Zenvale: a penalty (kind in `penalty`); the standard part says 流局
    otherDraw,       // a foreign log's other draws (九種九牌, 四風連打, ...): the text in `label`
};

enum class Penalty { none, furiten, noYaku };

// A yaku of a win as the result lists it.
struct YakuEntry {
    std::string name;  // as written (unknown names kept as text)
    int han = 0;       // 0 for a yakuman
    bool yakuman = false;
};

// The score window's sheet of a win, as it showed it (Zenvale's files only).
struct WinSheet {
    std::string ba, house, furikomi;  // "東場", "南家", "ツモ" / "ロン(西家)"
    ScoreSheet::PaiDisplay paiDisplay = ScoreSheet::PaiDisplay::Blank;
    std::vector<TileCode> pair;                 // lstAtama
    std::array<std::vector<TileCode>, 4> sets;  // lstKumi[1..4]
    std::vector<TileCode> row;                  // lstHaiPai (the one-row display)
    std::array<int, 4> setFu{-1, -1, -1, -1};   // lblKumi[1..4], -1 = empty
    int pairFu = -1, waitFu = -1, setFuTotal = -1;
    std::string otherName, lastName;  // "加符" / "ツモ点" / "計", "計"
    int other = -1, last = -1;
    std::array<std::string, 4> signs{"+", "+", "+", "="};
    int baseFu = -1;              // iTotalKiriage
    bool baseFixed = false;       // seven pairs' "基本点 = 50点"
    int han = 0;                  // lblHansuu
    std::vector<YakuEntry> yaku;  // the grid's cells, in order
    int yakumanCount = 0;
    std::string limit;                                 // lblManganName, "" below the limits
    int dealerPays = 0, nonDealerPays = 0, total = 0;  // lblOyaBarai, lblKoBarai, lblHitoriBarai
    int lastAgariScore = -1;
    bool fuRowShown = true, baseShown = true, yakumanCaption = false;
};

// Fills a score sheet (the one the score window shows) from a recorded sheet. The sheet's texts
// point to storage that lives as long as the program.
void toScoreSheet(const WinSheet& w, ScoreSheet& out);
// The recorded form of a score sheet.
WinSheet fromScoreSheet(const ScoreSheet& s);

// One winner of a hand.
struct Win {
    int winner = 0;
    int from = 0;                  // the discarder, or the winner for a self-draw
    int paySeat = 0;               // responsibility payment: the winner when none
    std::array<int, 4> changes{};  // point changes of this win, honba and sticks included
    std::string scoreText;         // "30符2飜2000点", "満貫8000点", "1000-2000点", "2600点∀"
    int fu = 0, han = 0;           // 0 when the text does not say
    int points = 0;                // the points named by the score text (each payment summed)
    std::string limit;             // "満貫", "跳満", ... or ""
    std::vector<YakuEntry> yaku;
    std::optional<WinSheet> sheet;  // Zenvale's files
};

struct HandResult {
    HandEnd end = HandEnd::exhaustiveDraw;
    std::string label;             // "和了", "流局", "全員聴牌", "全員不聴", "九種九牌", ...
    std::vector<Win> wins;         // HandEnd::win
    std::array<int, 4> changes{};  // all point changes of the hand (the wins' summed)
    Penalty penalty = Penalty::none;
    int offender = -1;                          // the seat paying a penalty
    std::optional<std::array<bool, 4>> tenpai;  // seats waiting at an exhaustive draw (when known)
};

struct HandRecord {
    int round = 0;  // 0..3 East 1..4, 4..7 South 1..4 (dealer: round mod 4)
    int honba = 0;
    int sticks = 0;  // riichi sticks on the table at the start
    std::array<int, 4> startScores{};
    std::vector<RecordTile> dora;  // indicators in the order turned
    std::vector<RecordTile> ura;   // only when a seat in riichi won
    std::array<std::vector<RecordTile>, 4> dealt;
    std::array<std::vector<Take>, 4> takes;
    std::array<std::vector<Discard>, 4> discards;
    HandResult result;

    int dealer() const { return round % 4; }
};

enum class GameStatus { finished, abandoned };

struct GameRecord {
    // Standard part.
    std::vector<std::string> title;  // ["Zenvale 0.20", "2026-12-13 09:41"]
    std::array<std::string, 4> names;
    std::string ruleText;  // rule.disp
    int aka = 0;           // rule.aka
    std::vector<HandRecord> hands;

    // Extension ("zenvale"); hasExtension is false for foreign logs, which leave the rest default.
    bool hasExtension = false;
    int version = kGameRecordVersion;
    int humanSeat = -1;  // record seat of the human, -1 when unknown
    GameStatus status = GameStatus::abandoned;
    std::optional<std::array<int, 4>> finalScores;       // top bonus included (finished games)
    int topBonus = 0;                                    // paid to each top seat
    std::optional<std::array<int, 4>> placings;          // 1..4 (ties share a place)
    std::optional<std::array<std::string, 4>> strength;  // per seat, the opponent strength chosen

    bool finished() const { return status == GameStatus::finished; }
};

// Round label of a hand ("東1局", "南4局") and with honba ("東1局 1本場").
std::string roundLabel(int round);
std::string handLabel(const HandRecord& h);

// The table's seat 1..4 for record seat r: the human (or record seat 0 when unknown) is seat 1,
// the others follow in turn order.
int tableSeat(const GameRecord& g, int recordSeat);
// The record seat shown at table seat 1..4.
int recordSeatAt(const GameRecord& g, int tableSeatNo);

// The final scores: the extension's when present, else the last hand's start scores plus its
// changes less its riichi deposits (empty record: none).
std::optional<std::array<int, 4>> finalScoresOf(const GameRecord& g);
// The human's placing 1..4 (0 when unknown).
int humanPlacing(const GameRecord& g);

}  // namespace zenvale::records
