#pragma once
// Hand progression and end of game: the standings window and the OK buttons between hands.

namespace zenvale {

struct GameState;
struct Table;

// Fills the standings after a hand (and at game start) and ends the game after South 4 or when
// a score is below zero.
void fnDispInfo(Table& t);
// End of the game: top bonus, placings, record counters.
void fnHanchanEnd(Table& t);

// The OK of the table window (after an exhaustive draw or a penalty).
void fnDispOkClick(Table& t);
// The OK of the score window (after a win).
void fnScoreOkClick(Table& t);
// The OK of the standings window (also Enter while it is shown).
void fnInfoOkClick(Table& t);
// True while the standings window shows its OK and the game goes on: pressing it is the
// answer being waited for.
bool infoOkAwaited(const GameState& st);

}  // namespace zenvale
