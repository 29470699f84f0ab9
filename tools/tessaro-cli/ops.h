// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations of tessaro-cli: one JSON object in, one JSON object out.

#include <nlohmann/json.hpp>
#include <string>

namespace tessaro::cli {

// Answers one input line: the result of its op, or {"error": "..."} for a line that is not
// valid JSON, an unknown op, or arguments out of range.
nlohmann::json answer(const std::string& line);

}  // namespace tessaro::cli
