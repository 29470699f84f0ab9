// tessaro-cli: the Tessaro model over JSON lines. Reads one request object per line from
// standard input and writes one answer object per line to standard output:
//
//   {"op":"deal","game":N}                                  -> {"board":[264 cells]}
//   {"op":"link","board":[...],"first":i,"second":j,"hint":b} -> {"result":r,"path":[[x,y]*4],"board":[...]}
//   {"op":"hint","board":[...]}                             -> {"found":f,"first":i,"result":r,"path":[...]}
//
// Cells: 0..35 tile kinds, 249 border, 250 empty; index x + 22 y. A missing path corner is [0,0].
// A request that cannot be answered gets {"error":"..."} and the tool goes on with the next line.

#include <iostream>
#include <string>

#include "ops.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::cout << tessaro::cli::answer(line).dump() << '\n' << std::flush;
    }
    return 0;
}
