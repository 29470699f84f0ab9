// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_view.h"

#include <string>

#include "table.h"

namespace zenvale {

namespace {

// Returns the state with a leading space, so callers append it straight after the key word, as in
// "yesno on".
std::string onOff(bool b) { return b ? " on" : " off"; }

// Adds a line only when the flag flipped; an unchanged window leaves the log as it was.
void logWindow(std::vector<std::string>& log, const char* name, bool was, bool now) {
    if (was != now) log.push_back(std::string("window ") + name + onOff(now));
}

// Pictures are read from index 1 to count. A picture is logged only when it differs from the last
// logged one and now lies upright, so a picture turned down or cleared adds no line.
void logPictures(std::vector<std::string>& log, const char* name, const TilePicture* was, const TilePicture* now,
                 int count) {
    for (int i = 1; i <= count; ++i)
        if (now[i] != was[i] && now[i].face == Face::upright)
            log.push_back(std::string(name) + " " + std::to_string(i) + " " + now[i].code.str());
}

}  // namespace

// rfind at position 0 is a starts-with test; an empty prefix counts every line.
int ScriptedView::countLog(const std::string& prefix) const {
    int n = 0;
    for (const auto& line : log_) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// The script comes first. Once it is empty, a combination question takes the first combination (1)
// and any other question takes the fallback. Kind and prompt are read at this moment, so asked_
// and the log hold them as they were when asked.
int ScriptedView::answer(Table& t) {
    const bool choice = isCombinationChoice(t.screen.table.question);
    int a = fallback_;
    if (!answers_.empty()) {
        a = answers_.front();
        answers_.pop_front();
    } else if (choice) {
        a = 1;
    }
    const std::string kind = questionText(t.screen.table.question);
    asked_.push_back({kind, t.screen.table.lblTebanInfo, a});
    log_.push_back("ask " + kind + " " + t.screen.table.lblTebanInfo + " -> " + std::to_string(a));
    return a;
}

void ScriptedView::onInfoOk() {
    ++infoOkPresses_;
    log_.push_back("infook");
}

// Each label is compared with the seat's copy in last_, and the whole band is copied afterwards,
// so the next call logs only what changed since this one.
void ScriptedView::logSeat(int s) {
    const SeatBand& now = table_->screen.seats[s];
    SeatBand& was = last_.seats[s];
    if (now.lblScore != was.lblScore) log_.push_back("score " + std::to_string(s) + " " + now.lblScore);
    if (now.lblDekaMoji != was.lblDekaMoji || now.dekaMojiShown != was.dekaMojiShown)
        log_.push_back("deka " + std::to_string(s) + " " + now.lblDekaMoji + onOff(now.dekaMojiShown));
    if (now.lblComent != was.lblComent) log_.push_back("coment " + std::to_string(s) + " " + now.lblComent);
    was = now;
}

// Same compare-then-copy scheme as logSeat, over the five button flags.
void ScriptedView::logControls() {
    const Controls& now = table_->screen.controls;
    Controls& was = last_.controls;
    if (now.yesNo != was.yesNo) log_.push_back("yesno" + onOff(now.yesNo));
    if (now.kan != was.kan) log_.push_back("kanbutton" + onOff(now.kan));
    if (now.reach != was.reach) log_.push_back("reachbutton" + onOff(now.reach));
    if (now.ok != was.ok) log_.push_back("okbutton" + onOff(now.ok));
    if (now.handTiles != was.handTiles) log_.push_back("handtiles" + onOff(now.handTiles));
    was = now;
}

void ScriptedView::changed(Region region, int seat) {
    // Without a table there is nothing to read, so every region is ignored.
    if (!table_) return;
    const Screen& sc = table_->screen;
    const GameState& st = table_->st;
    switch (region) {
        case Region::newHand:
            // A new hand takes the current screen as the baseline and logs nothing, so later
            // comparisons start from the hand's first screen; the discard counts restart at zero.
            last_ = sc;
            discards_.fill(0);
            break;
        case Region::windows: {
            const WindowFlags& w = sc.windows;
            const WindowFlags& o = last_.windows;
            logWindow(log_, "frmMain", o.frmMain, w.frmMain);
            logWindow(log_, "frmDisp", o.frmDisp, w.frmDisp);
            logWindow(log_, "frmInfo", o.frmInfo, w.frmInfo);
            logWindow(log_, "frmScore", o.frmScore, w.frmScore);
            logWindow(log_, "frmHand", o.frmHand, w.frmHand);
            last_.windows = w;
            break;
        }
        case Region::labels:
            // Only the wall count is logged, but the whole table part is copied so the baseline
            // stays current for the prompt comparison too.
            if (sc.table.lblPaiRest != last_.table.lblPaiRest) log_.push_back("pairest " + sc.table.lblPaiRest);
            last_.table = sc.table;
            break;
        case Region::prompt:
            // A prompt is logged on every call, changed or not, with the question kind on a second
            // line.
            log_.push_back("prompt " + sc.table.lblTebanInfo);
            log_.push_back(std::string("kind ") + questionText(sc.table.question));
            last_.table = sc.table;
            break;
        case Region::controls: logControls(); break;
        case Region::seat: logSeat(seat); break;
        case Region::hand:
            log_.push_back("tehai " + std::to_string(seat) + (sc.seats[seat].handFaceUp ? " up" : " down"));
            break;
        case Region::discards:
            // Only a grown discard list adds a line, and only its last tile: if two discards
            // arrived since the last call, only the second is logged. The stored count follows the
            // list either way.
            if (st.lstSuteHai[seat].size() > discards_[seat])
                log_.push_back("sutehai " + std::to_string(seat) + " " + st.lstSuteHai[seat].back().str());
            discards_[seat] = st.lstSuteHai[seat].size();
            break;
        case Region::dora:
            logPictures(log_, "dora", last_.dora.data(), sc.dora.data(), kDoraPictures);
            logPictures(log_, "uradora", last_.ura.data(), sc.ura.data(), kUraPictures);
            last_.dora = sc.dora;
            last_.ura = sc.ura;
            break;
        case Region::banner:
            if (sc.ryuKyokuShown != last_.ryuKyokuShown) log_.push_back("ryukyoku" + onOff(sc.ryuKyokuShown));
            last_.ryuKyokuShown = sc.ryuKyokuShown;
            break;
        case Region::info: {
            const InfoBoard& info = sc.info;
            log_.push_back("info " + info.lblBa + " " + info.lblKyoku + " " + info.lblHonba + " " + info.lblMessage);
            break;
        }
        default: break;
    }
}

}  // namespace zenvale
