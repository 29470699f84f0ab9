#pragma once
// Plug points of the turn cycle. The turn cycle calls these procedures through the Table's
// `plug` member; defaultPlugs() points each at its implementation. Until a procedure exists its
// plug is a placeholder with the plainest behaviour: nobody calls, nobody declares riichi, a
// computer seat discards the tile it drew, a declared win only moves the hand counters.
// Tests may replace single plugs to script a situation.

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

// The placeholders alone: nobody calls or declares riichi, computer seats discard what they drew,
// a declared win only moves the hand counters and shows the score window.
Plugs placeholderPlugs();
// The plugs a game runs with: the placeholders, replaced by each procedure that exists.
Plugs defaultPlugs();

}  // namespace zenvale
