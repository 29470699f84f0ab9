// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the views without windows (tests, the simulator). It shows nothing; a wait moves
// the fake clock on by the time asked for, presses the standings window's OK when the engine waits
// for it, and answers an open question (yes/no or a combination) with answer(). A wait on no
// question is a timed pause and passes by itself; an answer awaited with no question shown would
// never come, so after many such waits in a row noQuestion() is called (by default it throws).

#include "screen.h"
#include "view.h"

namespace zenvale {

class HeadlessView : public View {
public:
    explicit HeadlessView(FakeClock& clock, long idleLimit = 1000000) : clock_(clock), idleLimit_(idleLimit) {}

    void changed(Region /*region*/, int /*seat*/) override {}
    void pumpEvents() override {}
    void waitForEvents(double maxSeconds) override;

protected:
    // The answer code for the question open now (6 yes, 7 no, 1..3 a combination).
    virtual int answer(Table& t) = 0;
    // Before the standings window's OK is pressed.
    virtual void onInfoOk() {}
    // The engine has waited idleLimit times in a row with no question open.
    virtual void noQuestion();

    FakeClock& clock_;

private:
    long idleLimit_;
    long idleWaits_ = 0;
};

// Answers no to every yes/no question and takes the first combination: a hand never blocks.
class SilentView : public HeadlessView {
public:
    using HeadlessView::HeadlessView;

protected:
    int answer(Table& t) override;
};

}  // namespace zenvale
