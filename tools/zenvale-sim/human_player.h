// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who plays seat 1 in the simulator. The engine asks the human's questions through the view and
// returns to the driver whenever it waits for the human's discard; a HumanPlayer answers both.

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace zenvale {
struct Table;
}

namespace zenvale::sim {

class HumanPlayer {
public:
    virtual ~HumanPlayer() = default;
    // The answer code (6 yes, 7 no, 1..3 a shown combination) to the question now open; the
    // question kind is in Screen::table.question.
    virtual int answer(Table& t) = 0;
    // The discard prompt is shown: one input through the engine's click procedures (a button or
    // a discard). Called again for as long as the prompt stays.
    virtual void play(Table& t) = 0;
};

// Seat 1 plays as the computer seats do: their call policy, their own-hand kans (a random
// candidate, made only when it is a value tile), riichi whenever the hand is closed and waits,
// and their discard ladder.
std::unique_ptr<HumanPlayer> makeCpuHuman();
// Every legal input at random: any hand position to discard (an empty one throws the rightmost
// tile), the riichi and kan buttons, yes or no to every question, any shown combination, and now
// and then a yes or no where only a combination counts.
std::unique_ptr<HumanPlayer> makeRandomHuman(std::uint32_t seed);
// Seat 1 played by the stronger player, from what seat 1 sees, through the same inputs.
std::unique_ptr<HumanPlayer> makeStrongHuman();

}  // namespace zenvale::sim
