// SPDX-License-Identifier: GPL-3.0-or-later
// tessaro-cli: the Tessaro model over JSON lines. Reads one request object per line from
// standard input and writes one answer object per line to standard output:
//
//   {"op":"deal","game":N}                                  -> {"board":[264 cells]}
//   {"op":"link","board":[...],"first":i,"second":j,"hint":b} -> {"result":r,"path":[[x,y]*4],"board":[...]}
//   {"op":"hint","board":[...]}                             -> {"found":f,"first":i,"result":r,"path":[...]}
//
// Cells: 0..35 tile kinds, 249 border, 250 empty; index x + 22 y. A missing path corner is [0,0].
// A request that cannot be answered gets {"error":"..."} and the tool goes on with the next line.
// Options: --help, --version; any other argument is refused with exit status 2.

#include <cstring>
#include <iostream>
#include <string>

#include "ops.h"

namespace {

constexpr const char* kUsage =
    "usage: tessaro-cli < requests.jsonl\n"
    "Answers one JSON request per line (ops deal, link, hint) with one JSON object per line.\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version and exit\n"
    "See tessaro-cli(1) for the requests and answers.\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage;
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "tessaro-cli " TESSARO_VERSION "\n";
            return 0;
        }
        std::cerr << "tessaro-cli: unknown option " << argv[i] << "\n" << kUsage;
        return 2;
    }
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::cout << tessaro::cli::answer(line).dump() << '\n' << std::flush;
    }
    return 0;
}
