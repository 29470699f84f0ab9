// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch table of zenvale-calc: op name -> its prepare function (one op per op_*.cpp).
#include "calc_op.h"

namespace zenvale::calc {

std::unique_ptr<Job> prepareAgari(const Json& line);
std::unique_ptr<Job> prepareWaits(const Json& line);
std::unique_ptr<Job> prepareCalls(const Json& line);
std::unique_ptr<Job> prepareScore(const Json& line);

const std::vector<OpEntry>& ops() {
    static const std::vector<OpEntry> table = {
        {"agari", prepareAgari},
        {"waits", prepareWaits},
        {"calls", prepareCalls},
        {"score", prepareScore},
    };
    return table;
}

}  // namespace zenvale::calc
