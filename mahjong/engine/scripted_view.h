#pragma once
// A view for tests. It answers the engine's questions from a script of answer codes (6 yes,
// 7 no, 1..3 a combination) in the order they are asked, presses the standings window's OK when
// the engine waits for it, and records what was shown: every question asked with its answer,
// and a log of display calls as short texts ("prompt 打牌して下さい", "deka 1 ツモ", ...).
// When the script runs out it answers `fallback` (7 by default; the first combination for a
// combination question).

#include <deque>
#include <string>
#include <vector>

#include "silent_view.h"

namespace zenvale {

struct AskedQuestion {
    std::string kind;    // lblRetFunction when it was asked
    std::string prompt;  // lblTebanInfo when it was asked
    int answer = 0;
};

class ScriptedView : public SilentView {
public:
    explicit ScriptedView(FakeClock& clock, std::vector<int> answers = {}, int fallback = kAnswerNo)
        : SilentView(clock), answers_(answers.begin(), answers.end()), fallback_(fallback) {}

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
    void waitForEvents(double maxSeconds) override;

    void showWindow(WindowId w, bool visible) override;
    void fnDispTehai(const GameState& st, int iPlace) override;
    void fnDispSutehai(const GameState& st, int iPlace) override;
    void showDora(int i, TileCode indicator) override;
    void showUraDora(int i, TileCode indicator) override;
    void showScore(int iPlace, std::int32_t lScore) override;
    void showPaiRest(const std::string& text) override;
    void showPrompt(const std::string& text) override;
    void showQuestionKind(const std::string& kind) override;
    void showDekaMoji(int iPlace, const std::string& text, bool visible) override;
    void showComent(int iPlace, const std::string& text) override;
    void showRyuKyoku(bool visible) override;
    void showYesNo(bool visible) override;
    void showKanButton(bool visible) override;
    void showReachButton(bool visible) override;
    void showOkButton(bool visible) override;
    void enableHandTiles(bool enabled) override;
    void showInfo(const InfoBoard& info) override;

private:
    std::deque<int> answers_;
    int fallback_;
    std::vector<AskedQuestion> asked_;
    std::vector<std::string> log_;
    int infoOkPresses_ = 0;
    int pumps_ = 0;
    long idleWaits_ = 0;
};

}  // namespace zenvale
