// SPDX-License-Identifier: GPL-3.0-or-later
// zenvale-sim: plays whole half-games of Zenvale headless and prints one JSON object of figures.
//
//   zenvale-sim [--games N] [--seed S] [--human cpu|random] [--strong SEATS] [--log DIR]
//   zenvale-sim --help | --version
//
// The same options give the same output but for "seconds". Exit status 0 when every invariant
// held, 1 on the first breach (with a message on stderr), 2 for bad options. A record that cannot
// be written (--log) is reported once on stderr and changes neither the games nor the status.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "sim.h"

namespace {

constexpr const char* kUsage =
    "usage: zenvale-sim [--games N] [--seed S] [--human cpu|random] [--strong SEATS] [--log DIR]\n"
    "  --games N      half-games to play, N >= 1 (default 1)\n"
    "  --seed S       seed of the random generator, 0..4294967295 (default 1)\n"
    "  --human KIND   seat 1: cpu (plays as the computer seats) or random (default cpu)\n"
    "  --strong SEATS seats played by the stronger players, a comma-separated list of 1..4\n"
    "                 (seat 1 instead of --human); adds figures per strength\n"
    "  --log DIR      write each half-game's record (tenhou.net/6 JSON) into DIR\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n";

int usage(const std::string& problem) {
    std::cerr << "zenvale-sim: " << problem << "\n" << kUsage;
    return 2;
}

// A list of seats "2,3,4": each 1..4, at least one, none twice.
bool parseSeats(const std::string& text, zenvale::PerSeat<bool>& out) {
    out = {};
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.size() != 1 || item[0] < '1' || item[0] > '4' || out[item[0] - '0']) return false;
        out[item[0] - '0'] = true;
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// A whole decimal number in [lo, hi], or false.
bool parseNumber(const std::string& text, long long lo, long long hi, long long& out) {
    if (text.empty() || text.size() > 12) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoll(text);
    return out >= lo && out <= hi;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zenvale::sim;
    SimOptions options;
    bool humanGiven = false;
    options.program = "Zenvale " ZENVALE_VERSION;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << "zenvale-sim: plays half-games of Zenvale headless and prints their figures as JSON.\n"
                      << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "zenvale-sim " ZENVALE_VERSION "\n";
            return 0;
        }
        if (i + 1 >= argc) return usage("missing value after " + arg);
        const std::string value = argv[++i];
        long long n = 0;
        if (arg == "--games") {
            if (!parseNumber(value, 1, 100000000, n)) return usage("bad number of games: " + value);
            options.games = static_cast<long>(n);
        } else if (arg == "--seed") {
            if (!parseNumber(value, 0, 4294967295LL, n)) return usage("bad seed: " + value);
            options.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--human") {
            if (value == "cpu")
                options.human = HumanKind::Cpu;
            else if (value == "random")
                options.human = HumanKind::Random;
            else
                return usage("--human takes cpu or random, not " + value);
        } else if (arg == "--strong") {
            if (!parseSeats(value, options.strong)) return usage("--strong takes seats 1..4 like 2,3,4, not " + value);
        } else if (arg == "--log") {
            if (value.empty()) return usage("--log takes a folder");
            options.logFolder = value;
        } else {
            return usage("unknown option " + arg);
        }
        humanGiven |= arg == "--human";
    }
    if (humanGiven && options.strong[1]) return usage("seat 1 is played either by --human or by --strong, not both");
    try {
        const SimResult result = runGames(options);
        std::cout << toJson(options, result) << std::endl;
        if (!result.logError.empty())
            std::cerr << "zenvale-sim: a record could not be written: " << result.logError << "\n";
    } catch (const Breach& b) {
        std::cerr << "zenvale-sim: invariant broken: " << b.what() << "\n";
        return 1;
    }
    return 0;
}
