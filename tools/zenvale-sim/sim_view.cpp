// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_view.h"

#include "invariants.h"
#include "score_sheet.h"
#include "table.h"
#include "texts.h"

namespace zenvale::sim {

// The engine's questions to seat 1 are answered by the HumanPlayer given at construction.
int SimView::answer(Table& t) { return human_.answer(t); }

// The engine waiting with no question posed counts as a broken invariant, so the whole run stops
// here.
void SimView::noQuestion() { throw Breach("the engine waits for an answer to no question"); }

void SimView::changed(Region region, int seat) {
    const Table& t = *table_;
    const GameState& st = t.st;
    switch (region) {
        case Region::newHand: {
            // The seat bands are taken as the baseline at each deal, so a caption still shown from
            // the last hand is not counted again.
            ++counts_.hands;
            const std::string breach = checkPoints(st);
            if (!breach.empty()) throw Breach(breach);
            bands_ = t.screen.seats;
            break;
        }
        case Region::discards: {
            const std::string breach = checkTiles(st);
            if (!breach.empty()) throw Breach("after a discard: " + breach);
            break;
        }
        case Region::banner:
            if (t.screen.ryuKyokuShown) ++counts_.draws;
            break;
        case Region::seat: {
            const SeatBand& now = t.screen.seats[seat];
            SeatBand& was = bands_[seat];
            // A caption counts only when it appears or its text changes. Repeated calls for a
            // caption already on show add nothing.
            const bool newCaption = now.dekaMojiShown && (!was.dekaMojiShown || now.lblDekaMoji != was.lblDekaMoji);
            if (newCaption && now.lblDekaMoji == text::kFuriten) ++counts_.penalties["furiten"];
            if (newCaption && now.lblDekaMoji == text::kNoYaku) ++counts_.penalties["no_yaku"];
            // The band just seen becomes the one the next call compares against.
            was = now;
            break;
        }
        case Region::scoreSheet: {
            const ScoreSheet& sheet = st.score;
            const int winner = st.iTurnPlace;
            ++(st.bTumoAgari ? counts_.tsumo : counts_.ron)[winner];
            // A deal-in is counted only for a ron whose discarding seat is a real seat, 1 to 4.
            if (!st.bTumoAgari && st.iFromPlace >= 1 && st.iFromPlace <= 4) ++counts_.dealIns[st.iFromPlace];
            // Both bounds hold, so a display count above the sheet's capacity never reads past its
            // cells.
            for (int i = 0; i < sheet.iYakuDispCount && i < ScoreSheet::kCellCapacity; ++i)
                ++counts_.yaku[std::string(sheet.yakuCells[i].name)];
            break;
        }
        default: break;
    }
}

}  // namespace zenvale::sim
