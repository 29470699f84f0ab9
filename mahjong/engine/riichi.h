// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Riichi and ippatsu: the stick on the table, the sideways declaring discard, the ippatsu chance,
// the double-riichi mark, the human's riichi button and how a declaration is settled.
//
// The human presses the button before discarding; the stick is shown at once (bReach(1)) and
// bReachDeclare stays true until the declaring discard has been offered for ron. A computer seat
// declares after its discard and the ron test of it, whenever it is tenpai with a closed hand.
// fnReachCount (the sticks on the table) is in state.h; the riichi button, fnReachClick, is an
// input (input.h).

namespace zenvale {

struct Table;

// Shows the seat's stick (bReach := true) and turns its last discard sideways.
void fnDispReach(Table& t, int iPlace);
// bDoubleReach := true when the declaring discard is the seat's first discard of the hand.
void fnDoubleReachChk(Table& t, int iPlace);
// Ends every seat's ippatsu chance (a pon, chi or open kan was made).
void fnIppatuErase(Table& t);
// After the declaring discard of the human went round without a ron: the riichi stands when the
// hand waits (1000 points, ippatsu, double riichi), else the stick is taken back silently.
void fnHumanReachSettle(Table& t);
// Takes back a declaration of the human that was not settled (the hand ended on the declaring
// discard or before it): the stick leaves the table, nothing is paid, nothing is counted.
void fnReachWithdraw(Table& t);
// A computer seat after its discard and the ron test: declares when tenpai, not yet in riichi
// and closed.
void fnCpuReach(Table& t, int iPlace);

}  // namespace zenvale
