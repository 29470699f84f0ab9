// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ops of zenvale-calc. An op turns one input line into a Job: the line is read and checked
// first (prepare), then the analysis runs (run), then the answer is written (result). Only run()
// is timed by --time.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tile.h"

namespace zenvale::calc {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A fault of the input line; its text becomes {"error": ...}.
struct CalcError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Job {
public:
    virtual ~Job() = default;
    virtual void run() = 0;
    virtual OrderedJson result() const = 0;
};

using PrepareFn = std::unique_ptr<Job> (*)(const Json& line);

struct OpEntry {
    std::string_view name;
    PrepareFn prepare;
};

// The dispatch table (ops.cpp).
const std::vector<OpEntry>& ops();

// The tile codes of line["hand"]: an array of tile texts whose length is one of `sizes`, with no
// kind more than four times. Throws CalcError naming what is wrong.
std::vector<TileCode> readHand(const Json& line, std::initializer_list<int> sizes);

// Tile codes as a JSON array of texts.
OrderedJson codesJson(const TileCode* first, const TileCode* last);

}  // namespace zenvale::calc
