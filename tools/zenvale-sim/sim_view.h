#pragma once
// The simulator's view: shows nothing, lets the timed pauses pass at once on the fake clock,
// answers the human's questions through the HumanPlayer, counts what a statistician wants
// (wins, exhaustive draws, penalties, yaku) and checks the invariants as the game goes.

#include <map>
#include <stdexcept>
#include <string>

#include "human_player.h"
#include "silent_view.h"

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
};

class SimView final : public SilentView {
public:
    SimView(FakeClock& clock, HumanPlayer& human, Counts& counts) : SilentView(clock), human_(human), counts_(counts) {}

    void waitForEvents(double maxSeconds) override;
    void fnDispSutehai(const GameState& st, int iPlace) override;
    void resetTable(const GameState& st) override;
    void showRyuKyoku(bool visible) override;
    void showDekaMoji(int iPlace, const std::string& text, bool visible) override;
    void showScoreSheet(const ScoreSheet& sheet) override;

private:
    HumanPlayer& human_;
    Counts& counts_;
    long idleWaits_ = 0;
};

}  // namespace zenvale::sim
