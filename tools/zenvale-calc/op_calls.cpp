// SPDX-License-Identifier: GPL-3.0-or-later
// {"op":"calls","hand":[13 - 3k codes]} -> {"pon":[...],"kan":[...],"chi":[...]}
#include "calc_op.h"
#include "calls_list.h"
#include "sort.h"

namespace zenvale::calc {

namespace {

// The codes fill hand_ from slot 1, and sortSlots then orders them. run() fills the three call
// lists from that hand. work1_ is scratch passed only to nakeruPaiTii and never reported. run()
// can be repeated many times by timeJob when --time is given.
class CallsJob final : public Job {
public:
    explicit CallsJob(const std::vector<TileCode>& codes) {
        for (size_t i = 0; i < codes.size(); ++i) hand_[i + 1] = codes[i];
        sortSlots(hand_);
    }
    void run() override {
        nakeruPaiPon(hand_, pon_);
        nakeruPaiKan(hand_, kan_);
        nakeruPaiTii(hand_, work1_, chi_);
    }
    OrderedJson result() const override {
        return OrderedJson{{"pon", codesJson(pon_.begin(), pon_.end())},
                           {"kan", codesJson(kan_.begin(), kan_.end())},
                           {"chi", codesJson(chi_.begin(), chi_.end())}};
    }

private:
    HandSlots hand_{};
    CallList pon_, kan_, chi_, work1_;
};

}  // namespace

std::unique_ptr<Job> prepareCalls(const Json& line) {
    // The hand must hold 13, 10, 7, 4 or 1 tiles.
    return std::make_unique<CallsJob>(readHand(line, {13, 10, 7, 4, 1}));
}

}  // namespace zenvale::calc
