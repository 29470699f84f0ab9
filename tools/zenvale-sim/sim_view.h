// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator's view: shows nothing, lets the timed pauses pass at once on the fake clock,
// answers the human's questions through the HumanPlayer, counts what a statistician wants
// (wins, exhaustive draws, penalties, yaku) and checks the invariants as the game goes.

#include <map>
#include <stdexcept>
#include <string>

#include "headless_view.h"
#include "human_player.h"

namespace zenvale::sim {

// A broken invariant; the simulator stops with this message.
struct Breach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Counts {
    long hands = 0;
    std::array<long, 5> tsumo{};  // by seat 1..4
    std::array<long, 5> ron{};
    long draws = 0;
    std::map<std::string, long> penalties;  // "furiten", "no_yaku"
    std::map<std::string, long> yaku;       // window name -> wins with it
    std::array<long, 5> dealIns{};           // by seat: scored rons on the seat's discard
    std::array<long, 5> riichis{};           // by seat: hands ended with its riichi stick down
    std::array<long, 5> calls{};             // by seat: hands ended with a pon, chi or open kan
};

class SimView final : public HeadlessView {
public:
    SimView(FakeClock& clock, HumanPlayer& human, Counts& counts) : HeadlessView(clock), human_(human), counts_(counts) {}

    void changed(Region region, int seat) override;

protected:
    int answer(Table& t) override;
    void noQuestion() override;

private:
    HumanPlayer& human_;
    Counts& counts_;
    PerSeat<SeatBand> bands_{};  // the seat bands as last seen, for the captions shown
};

}  // namespace zenvale::sim
