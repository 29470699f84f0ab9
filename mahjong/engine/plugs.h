// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam of the turn cycle: the procedures of calls, riichi, own-hand kans, the computer's
// discard and the declared win are reached only through the Table's `plug` member, so that a test
// can put a scripted procedure in the place of one of them. defaultPlugs() holds the game's own.

#include "tile.h"

namespace zenvale {

struct Table;

struct Plugs {
    // Claims on the last discard of iTurnPlace, in the fixed order ron, kan, pon, chi.
    bool (*fnWhoRon)(Table&);  // always false; a ron sets bKyokuEnd
    bool (*fnWhoKan)(Table&);  // true when an open kan was made (iTurnPlace moved)
    bool (*fnWhoPon)(Table&);
    bool (*fnWhoTii)(Table&);
    // The computer seat's discard: one discard made through fnSuteHai.
    void (*fnSuteSelect)(Table&, int iPlace);
    // Own-hand kan: whether the seat could kan now (renews lstNakeruPaiKan), which tile a
    // computer seat picks, whether the tile is a value tile for it, and making the kan with its
    // replacement draw.
    bool (*fnKanChk)(Table&, int iPlace);
    TileCode (*fnKanSelectCPU)(Table&, int iPlace);
    bool (*fnChkFanpai)(Table&, TileCode sPai, int iPlace);
    void (*fnKanWork)(Table&, TileCode sPai, int iPlace);
    // Closed-hand test (also decides whether the human is offered the riichi button).
    bool (*fnMenzenChk)(Table&, int iPlace);
    // Riichi of a computer seat after its discard and the ron test of it (the seat decides).
    void (*fnCpuReach)(Table&, int iPlace);
    // Settles the human's riichi declared with the discard just made (bReachDeclare is true).
    void (*fnHumanReachSettle)(Table&);
    // The declared win: winner and winning tile; bKyokuEnd and bTumoAgari are set by the caller.
    void (*fnAgariMain)(Table&, int iPlace, TileCode sSutehai);
};

// The game's own procedures.
Plugs defaultPlugs();

}  // namespace zenvale
