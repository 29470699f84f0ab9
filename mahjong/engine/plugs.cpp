// SPDX-License-Identifier: GPL-3.0-or-later
#include "plugs.h"

#include "agari_main.h"
#include "claims.h"
#include "cpu.h"
#include "furiten.h"
#include "kan_select.h"
#include "meld.h"
#include "riichi.h"

namespace zenvale {

// Value-initialises every slot to null, then binds each of the thirteen slots to the game's
// procedure of the same name. A test copies this set and swaps single slots for scripted
// procedures.
Plugs defaultPlugs() {
    Plugs p{};
    p.fnWhoRon = fnWhoRon;
    p.fnWhoKan = fnWhoKan;
    p.fnWhoPon = fnWhoPon;
    p.fnWhoTii = fnWhoTii;
    p.fnSuteSelect = fnSuteSelect;
    p.fnKanChk = fnKanChk;
    p.fnKanSelectCPU = fnKanSelectCPU;
    p.fnChkFanpai = fnChkFanpai;
    p.fnKanWork = fnKanWork;
    p.fnMenzenChk = fnMenzenChk;
    p.fnCpuReach = fnCpuReach;
    p.fnHumanReachSettle = fnHumanReachSettle;
    p.fnAgariMain = fnAgariMain;
    return p;
}

}  // namespace zenvale
