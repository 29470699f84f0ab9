// SPDX-License-Identifier: GPL-3.0-or-later
// {"op":"agari","hand":[14 - 3k codes]} -> {"standard":bool,"kokushi":bool,"chiitoi":bool}
#include "agari.h"
#include "calc_op.h"
#include "sort.h"

namespace zenvale::calc {

namespace {

class AgariJob final : public Job {
public:
    explicit AgariJob(const std::vector<TileCode>& codes) {
        for (size_t i = 0; i < codes.size(); ++i) work_[i + 1] = codes[i];
        sortSlots(work_);  // the codes first, the 3k empty slots of the melds after them
    }
    void run() override {
        standard_ = fnAgariChk(work_);
        kokushi_ = fnAgariKokusiChk(work_);
        chiitoi_ = fnAgariTiiToituChk(work_);
    }
    OrderedJson result() const override {
        return OrderedJson{{"standard", standard_}, {"kokushi", kokushi_}, {"chiitoi", chiitoi_}};
    }

private:
    HandSlots work_{};
    bool standard_ = false, kokushi_ = false, chiitoi_ = false;
};

}  // namespace

std::unique_ptr<Job> prepareAgari(const Json& line) {
    return std::make_unique<AgariJob>(readHand(line, {14, 11, 8, 5, 2}));
}

}  // namespace zenvale::calc
