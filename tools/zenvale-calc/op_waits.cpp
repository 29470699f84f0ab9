// SPDX-License-Identifier: GPL-3.0-or-later
// {"op":"waits","hand":[13 - 3k codes]} -> {"waits":[...],"tenpai":bool}
#include "calc_op.h"
#include "sort.h"
#include "tenpai.h"

namespace zenvale::calc {

namespace {

class WaitsJob final : public Job {
public:
    explicit WaitsJob(const std::vector<TileCode>& codes) {
        for (size_t i = 0; i < codes.size(); ++i) hand_[i + 1] = codes[i];
        sortSlots(hand_);  // a seat's sorted, packed hand; its list holds the same codes
    }
    void run() override { tenpaiWaits(hand_, hand_[13], waits_); }
    OrderedJson result() const override {
        return OrderedJson{{"waits", codesJson(waits_.begin(), waits_.end())}, {"tenpai", !waits_.empty()}};
    }

private:
    HandSlots hand_{};
    WaitList waits_;
};

}  // namespace

std::unique_ptr<Job> prepareWaits(const Json& line) {
    return std::make_unique<WaitsJob>(readHand(line, {13, 10, 7, 4, 1}));
}

}  // namespace zenvale::calc
