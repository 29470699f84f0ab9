#pragma once
// The view: every display call of the engine and every pump of window events goes through it.
// The table window implements it in the program; tests use ScriptedView, the simulator
// SilentView. Every method has an empty default body, so a new method never breaks a view.
//
// Most state that is shown lives in GameState (texts of captions, prompt, question kind, button
// visibility); the engine writes it there first and then calls the matching method here, so a
// view only draws what the state holds.
//
// Waiting for the human: the asker sets iAnswer := 0, shows the question, then calls
// waitForEvents until iAnswer is set (see waitForAnswer in turn.h). A view's input handlers set
// iAnswer or call the engine's click procedures on the table given to bind().

#include <cstdint>
#include <string>

#include "platform.h"
#include "state.h"
#include "tile.h"

namespace zenvale {

struct Table;

enum class WindowId { frmMain, frmDisp, frmInfo, frmScore, frmHand };

class View : public EventPump {
public:
    ~View() override = default;

    // Called by the Table that uses this view.
    virtual void bind(Table& t) { table_ = &t; }
    Table* table() const { return table_; }

    // EventPump: process pending events; block until an event arrives or maxSeconds passed.
    void pumpEvents() override {}
    void waitForEvents(double /*maxSeconds*/) override {}

    // ---- Windows and pointer ----
    virtual void showWindow(WindowId /*w*/, bool /*visible*/) {}
    virtual void setBusyCursor(bool /*busy*/) {}  // hourglass or arrow

    // ---- Table window: hands, discards, dora ----
    virtual void fnDispTehai(const GameState& /*st*/, int /*iPlace*/) {}    // hand of a seat from lstHaiPai
    virtual void fnDispSutehai(const GameState& /*st*/, int /*iPlace*/) {}  // newest discard of a seat
    virtual void fnYamaHouseColor(int /*iPlace*/) {}                        // turn marker on the compass
    virtual void showDora(int /*i*/, TileCode /*indicator*/) {}             // dora image i (1..7)
    virtual void showUraDora(int /*i*/, TileCode /*indicator*/) {}          // ura-dora image i (1..4)
    // Hand start: tile backs in dora images 1..4, ura-dora images cleared, every discard, meld and
    // hand image cleared and put back in place, riichi sticks and big captions hidden.
    virtual void resetTable(const GameState& /*st*/) {}

    // ---- Table window: labels ----
    virtual void showHandLabels(const GameState& /*st*/) {}  // lblKyoku, lblHonba, lblReachCount
    virtual void showSeatWinds(const GameState& /*st*/) {}   // dealer marks, lblHouse, compass letters
    virtual void showPlayerNames(const GameState& /*st*/) {}
    virtual void showFaces(const GameState& /*st*/) {}       // opponents' faces per iJyun
    virtual void showScore(int /*iPlace*/, std::int32_t /*lScore*/) {}
    virtual void showPaiRest(const std::string& /*text*/) {}  // lblPaiRest
    virtual void showPrompt(const std::string& /*text*/) {}   // lblTebanInfo and its shadow
    virtual void showQuestionKind(const std::string& /*kind*/) {}  // lblRetFunction
    virtual void showDekaMoji(int /*iPlace*/, const std::string& /*text*/, bool /*visible*/) {}
    virtual void showComent(int /*iPlace*/, const std::string& /*text*/) {}
    virtual void showRyuKyoku(bool /*visible*/) {}  // the "流局" banner

    // ---- Table window: controls ----
    virtual void showYesNo(bool /*visible*/) {}
    virtual void showKanButton(bool /*visible*/) {}
    virtual void showReachButton(bool /*visible*/) {}
    virtual void showOkButton(bool /*visible*/) {}
    virtual void enableHandTiles(bool /*enabled*/) {}

    // ---- Standings window ----
    virtual void showInfo(const InfoBoard& /*info*/) {}

    // ---- Hand window ----
    virtual void handWindowRead(const GameState& /*st*/) {}    // re-read the human's hand
    virtual void handWindowRiPai(const GameState& /*st*/) {}   // re-read and put the tiles in a row
    virtual void handWindowCaption(const std::string& /*caption*/) {}

    // ---- Scoring: methods added by the scoring code ----
    // The score window draws the score sheet of the last win (pictures, fu formula, yaku grid,
    // limit name, total, yakuman caption); called right before the window is shown.
    virtual void showScoreSheet(const ScoreSheet& /*sheet*/) {}

    // ---- Calls, riichi, meld layout and choices: methods added by the play code ----
    // Riichi stick image imgReach(s) of a seat shown or hidden.
    virtual void showReachStick(int /*iPlace*/, bool /*visible*/) {}
    // The declaring discard of a seat (position `index` of its lstSuteHai) turned sideways.
    virtual void turnReachDiscard(const GameState& /*st*/, int /*iPlace*/, int /*index*/) {}
    // The melds of a seat redrawn from lstNaki1..4 and lstNakiType1..4.
    virtual void fnDispNaki(const GameState& /*st*/, int /*iPlace*/) {}
    // The tile a claim question is about, in the first picture of the fourth choice column.
    virtual void fnDispWhatPai(TileCode /*sPai*/, bool /*visible*/) {}
    // The chi combinations of lstTiiSelect as rows of three pictures.
    virtual void fnDispTiiSelect(const GameState& /*st*/) {}
    // The kan candidates of lstNakeruPaiKan(1) as rows of four pictures.
    virtual void fnDispKanSelect(const GameState& /*st*/) {}
    // All twelve choice pictures hidden.
    virtual void fnIniDispTiiSelect() {}

protected:
    Table* table_ = nullptr;
};

}  // namespace zenvale
