// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's view on Qt: when the engine says a region of its screen model changed, the region
// is copied onto the table window's controls (and the other windows'); its pumps run the Qt event
// loop through an EventPump that blocks instead of spinning (or, in tests, moves a fake clock).

#include <functional>

#include "view.h"

namespace zenvale {

class frmDisp;
class WindowRestore;
struct Table;

class TableView final : public View {
public:
    TableView(frmDisp& window, EventPump& pump);

    void changed(Region region, int seat) override;
    void pumpEvents() override;
    void waitForEvents(double maxSeconds) override;

    // Every region of the table window afresh.
    void syncAll();

    // The regions of the windows beside the table (title, standings, score, hand window), handed
    // on to their owner.
    std::function<void(Region region)> otherWindows;

private:
    void syncLabels();
    void syncPrompt();
    void syncCompass();
    void syncControls();
    void syncSeat(int s);
    void syncHand(int s);
    void syncDiscards(int s);
    void syncMelds(int s);
    void syncDora();
    void syncChoices();
    void syncBanner();
    void syncTableShown();
    void syncCursor();

    frmDisp& w_;
    EventPump& pump_;
    bool busyShown_ = false;
    bool centred_ = false;
    WindowRestore* restore_;  // owned by the window
};

}  // namespace zenvale
