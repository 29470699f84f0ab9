// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>

#include "board.h"
#include "deal.h"
#include "link_search.h"
#include "moves.h"

namespace tessaro::cli {

namespace {

using nlohmann::json;

// A request that cannot be answered; its text becomes the "error" member.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tells whether cell i lies in the first or last column or the first or last row. It works from
// columnOf and rowOf, so it follows whatever grid size kColumns and kRows give.
bool onOuterRing(int i) {
    const int x = columnOf(i), y = rowOf(i);
    return x == 0 || x == kColumns - 1 || y == 0 || y == kRows - 1;
}

// A board given as 264 cell values. Every walk of the search relies on the outer ring being
// border, so a board without it is refused rather than searched off its edge.
Board boardArgument(const json& request) {
    // The shape is checked before any cell is read, so cells[i] in the loop below never indexes
    // past the array. The check refuses a missing member, a non-array and a wrong length alike.
    if (!request.contains("board") || !request["board"].is_array() || request["board"].size() != kCells)
        throw BadRequest("\"board\" must be an array of 264 cell values");
    Board board;
    const json& cells = request["board"];
    for (int i = 0; i < kCells; ++i) {
        // The type is tested before get<long long> is called. A text "7" or a fraction such as 7.5
        // then becomes a BadRequest naming the cell instead of a library exception, which answer()
        // would not catch.
        if (!cells[i].is_number_integer()) throw BadRequest("board cell " + std::to_string(i) + " is not an integer");
        const auto v = cells[i].get<long long>();
        // Tile kinds run from 0 to kKinds - 1. The only other values taken are kBorder and kEmpty,
        // so the error text lists exactly these three ranges.
        const bool valid = (v >= 0 && v < kKinds) || v == kBorder || v == kEmpty;
        if (!valid)
            throw BadRequest("board cell " + std::to_string(i) + " holds " + std::to_string(v) +
                             ": cells hold 0..35, 249 or 250");
        // The first cell that breaks a rule is reported by its index, and the rest of the board
        // goes unread.
        if (onOuterRing(i) && v != kBorder)
            throw BadRequest("board cell " + std::to_string(i) + " lies on the outer ring and must be 249");
        // The cast cannot lose anything here, because every value that reaches it has already
        // passed the range test above.
        board.iBoard[i] = static_cast<std::int16_t>(v);
    }
    // NeedCheckAll is called only once all kCells cells are copied and have passed, so it never
    // sees a partly filled board.
    NeedCheckAll(board);
    return board;
}

// The value is read as long long and compared before it is narrowed. A value beyond int range
// therefore fails the inclusive bounds check instead of wrapping. For example, "first": 264
// against the bounds 0..263 is refused.
int integerArgument(const json& request, const char* name, int lowest, int highest) {
    if (!request.contains(name) || !request[name].is_number_integer())
        throw BadRequest(std::string("\"") + name + "\" must be an integer");
    const auto v = request[name].get<long long>();
    if (v < lowest || v > highest)
        throw BadRequest(std::string("\"") + name + "\" must lie in " + std::to_string(lowest) + ".." +
                         std::to_string(highest));
    return static_cast<int>(v);
}

// The cells are written in index order, which is the same layout boardArgument reads, so an
// answer's board can be sent back in a later request.
json cellsOf(const Board& board) {
    json cells = json::array();
    for (auto v : board.iBoard) cells.push_back(v);
    return cells;
}

// The path always has four [x, y] pairs in the order start, corner1, corner2, end. Corners the
// search did not use come out as linkPath holds them.
json pathOf(const LinkPath& p) {
    json path = json::array();
    for (CellPoint c : {p.start, p.corner1, p.corner2, p.end}) path.push_back(json::array({c.x, c.y}));
    return path;
}

// Any game number outside kLowestGameNo..kHighestGameNo is refused before dealBoard runs.
json deal(const json& request) {
    const int game = integerArgument(request, "game", kLowestGameNo, kHighestGameNo);
    return {{"board", cellsOf(dealBoard(game))}};
}

// The board is a copy taken from the request, and the answer returns that copy as the search left
// it. The search receives first through board.iFirstIndex and second as its argument, and the code
// does not check that either index holds a tile.
json link(const json& request) {
    Board board = boardArgument(request);
    const int first = integerArgument(request, "first", 0, kCells - 1);
    const int second = integerArgument(request, "second", 0, kCells - 1);
    bool hint = false;
    // "hint" may be left out, in which case it is false. When present it must be a JSON boolean,
    // so 1 or "true" is refused.
    if (request.contains("hint")) {
        if (!request["hint"].is_boolean()) throw BadRequest("\"hint\" must be true or false");
        hint = request["hint"].get<bool>();
    }
    board.iFirstIndex = static_cast<std::int16_t>(first);
    board.bHintSearch = hint;
    const int result = fnLinkCheckMain(board, second);
    return {{"result", result}, {"path", pathOf(board.linkPath)}, {"board", cellsOf(board)}};
}

// The search starts from cell index 0. fnPick leaves in iFirstIndex the tile where it stopped, and
// that value is reported whether or not a pair was found.
json hint(const json& request) {
    Board board = boardArgument(request);
    board.bHintSearch = true;
    board.iFirstIndex = 0;
    // fnPick reports only whether it found a pair; the result of its last search is recomputed
    // from the path it left, which holds the two tiles of that search.
    const bool found = fnPick(board);
    int result = 0;
    if (found) {
        const LinkPath& p = board.linkPath;
        // The result is the distance between the two tiles, row plus column. For example, start
        // (6,2) and end (10,2) give |6-10| + |2-2| = 4. When nothing is found the result stays 0.
        result = std::abs(p.start.x - p.end.x) + std::abs(p.start.y - p.end.y);
    }
    return {{"found", found}, {"first", board.iFirstIndex}, {"result", result}, {"path", pathOf(board.linkPath)}};
}

// The table is a function-local static, built on first use. Ops are looked up by their exact name,
// so "Deal" is unknown.
const std::map<std::string, std::function<json(const json&)>>& operations() {
    static const std::map<std::string, std::function<json(const json&)>> ops = {
        {"deal", deal}, {"link", link}, {"hint", hint}};
    return ops;
}

}  // namespace

json answer(const std::string& line) {
    // Parsing runs with exceptions off. Bad text, including an empty line, yields a discarded
    // value instead of throwing.
    const json request = json::parse(line, nullptr, false);
    if (request.is_discarded()) return {{"error", "not valid JSON"}};
    if (!request.is_object() || !request.contains("op") || !request["op"].is_string())
        return {{"error", "a request is an object with a string \"op\""}};
    const std::string op = request["op"].get<std::string>();
    const auto it = operations().find(op);
    if (it == operations().end()) return {{"error", "unknown op \"" + op + "\""}};
    try {
        // Only BadRequest is turned into an error answer here. Any other exception from an op
        // leaves answer().
        return it->second(request);
    } catch (const BadRequest& e) {
        return {{"error", e.what()}};
    }
}

}  // namespace tessaro::cli
