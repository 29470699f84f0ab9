// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A view for tests. It answers the engine's questions from a script of answer codes (6 yes,
// 7 no, 1..3 a combination) in the order they are asked, presses the standings window's OK when
// the engine waits for it, and records what was shown: every question asked with its answer,
// and a log of what changed as short texts ("prompt 打牌して下さい", "deka 1 ツモ on", ...).
// When the script runs out it answers `fallback` (7 by default; the first combination for a
// combination question).

#include <deque>
#include <string>
#include <vector>

#include "headless_view.h"
#include "state.h"

namespace zenvale {

struct AskedQuestion {
    std::string kind;    // the question kind when it was asked
    std::string prompt;  // the prompt line when it was asked
    int answer = 0;
};

class ScriptedView : public HeadlessView {
public:
    explicit ScriptedView(FakeClock& clock, std::vector<int> answers = {}, int fallback = kAnswerNo)
        : HeadlessView(clock, 100000), answers_(answers.begin(), answers.end()), fallback_(fallback) {}

    void script(int answer) { answers_.push_back(answer); }
    bool scriptUsedUp() const { return answers_.empty(); }

    const std::vector<AskedQuestion>& asked() const { return asked_; }
    const std::vector<std::string>& log() const { return log_; }
    int infoOkPresses() const { return infoOkPresses_; }
    int pumps() const { return pumps_; }
    // Number of log lines that start with `prefix`.
    int countLog(const std::string& prefix) const;
    void clearLog() { log_.clear(); asked_.clear(); }

    void pumpEvents() override { ++pumps_; }
    // Logs what changed since the last change of the same region: "window frmScore on",
    // "tehai 3 up", "sutehai 2 5M", "dora 1 2S", "uradora 1 3S", "score 1 24000", "pairest 残69牌",
    // "prompt ...", "kind ...", "deka 1 ツモ on", "coment 2 ...", "ryukyoku on", "yesno on",
    // "kanbutton on", "reachbutton on", "okbutton on", "handtiles on", "info ...".
    void changed(Region region, int seat) override;

protected:
    int answer(Table& t) override;
    void onInfoOk() override;

private:
    void logSeat(int seat);
    void logControls();

    std::deque<int> answers_;
    int fallback_;
    std::vector<AskedQuestion> asked_;
    std::vector<std::string> log_;
    int infoOkPresses_ = 0;
    int pumps_ = 0;
    Screen last_;                   // the screen as last logged
    std::array<int, 5> discards_{};  // discards logged per seat
};

}  // namespace zenvale
