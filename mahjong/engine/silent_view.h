#pragma once
// A view without windows, for simulation. It shows nothing. When the engine waits, it advances
// the fake clock by the time asked for and answers at once: the standings window's OK is
// pressed when it is shown, a combination question takes the first combination, and every other
// question is answered no (7). So a hand never blocks on it.

#include "view.h"

namespace zenvale {

class SilentView : public View {
public:
    explicit SilentView(FakeClock& clock) : clock_(clock) {}
    void waitForEvents(double maxSeconds) override;

protected:
    // Answers the question that is open.
    void answerOpenQuestion(int answer);
    FakeClock& clock_;
};

}  // namespace zenvale
