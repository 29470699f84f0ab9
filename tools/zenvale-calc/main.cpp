// SPDX-License-Identifier: GPL-3.0-or-later
// zenvale-calc: one JSON object per input line on stdin, one answer per line on stdout, in
// order. A faulty line gets {"error": "..."} and the run goes on; the exit status is 0 at the
// end of input. With --time, the median time per line of the analysis alone is printed to
// stderr at the end as "median_ns <number>".

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "calc_op.h"

using namespace zenvale::calc;

namespace {

constexpr const char* kUsage =
    "usage: zenvale-calc [--time] < lines.jsonl\n"
    "Reads one JSON object per line (ops agari, waits, calls, score) and answers one per line.\n"
    "  --time       print the median analysis time per line to stderr at the end\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version and exit\n"
    "See zenvale-calc(1) for the ops and their fields.\n";

// Nanoseconds per run of the job, repeating it until the measurement spans at least 50 µs.
double timeJob(Job& job) {
    using Clock = std::chrono::steady_clock;
    for (long reps = 1;; reps *= 2) {
        const auto start = Clock::now();
        for (long i = 0; i < reps; ++i) job.run();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        if (ns >= 50000.0 || reps >= (1L << 24)) return ns / static_cast<double>(reps);
    }
}

OrderedJson answer(const std::string& text, bool timing, std::vector<double>& times) {
    Json line;
    try {
        line = Json::parse(text);
    } catch (const Json::exception&) {
        return OrderedJson{{"error", "invalid JSON"}};
    }
    try {
        if (!line.is_object()) throw CalcError("not a JSON object");
        const auto op = line.find("op");
        if (op == line.end() || !op->is_string()) throw CalcError("missing \"op\"");
        const std::string name = op->get<std::string>();
        const auto& table = ops();
        const auto entry = std::find_if(table.begin(), table.end(), [&](const OpEntry& e) { return e.name == name; });
        if (entry == table.end()) throw CalcError("unknown op: " + name);
        std::unique_ptr<Job> job = entry->prepare(line);
        job->run();
        if (timing) times.push_back(timeJob(*job));
        return job->result();
    } catch (const CalcError& e) {
        return OrderedJson{{"error", e.what()}};
    } catch (const Json::exception& e) {
        return OrderedJson{{"error", std::string("bad input: ") + e.what()}};
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool timing = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--time") == 0) {
            timing = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage;
            return 0;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "zenvale-calc " ZENVALE_VERSION "\n";
            return 0;
        } else {
            std::cerr << "zenvale-calc: unknown option " << argv[i] << "\n" << kUsage;
            return 2;
        }
    }
    std::ios::sync_with_stdio(false);
    std::vector<double> times;
    std::string text;
    while (std::getline(std::cin, text)) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::cout << answer(text, timing, times).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
    std::cout.flush();
    if (timing) {
        double median = 0;
        if (!times.empty()) {
            std::sort(times.begin(), times.end());
            const size_t n = times.size();
            median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        }
        std::cerr << "median_ns " << static_cast<long long>(median + 0.5) << '\n';
    }
    return 0;
}
