// SPDX-License-Identifier: GPL-3.0-or-later
#include "haifu_table.h"

#include <QCoreApplication>

#include "meld_layout.h"
#include "screen_update.h"
#include "seating.h"
#include "table.h"
#include "engine_texts.h"
#include "texts.h"

namespace zenvale::haifu {

namespace {

using records::StepKind;

// Copies one recorded seat into table seat s, which tableSeat maps from the record's seat r. It
// rebuilds the hand, the river, the melds, the riichi flag and the score from scratch on every
// call, so nothing from the step shown before survives.
void putSeat(Table& t, const OpenedGame& game, int r, const records::SeatState& seat, bool faceUp) {
    const int s = records::tableSeat(game.record, r);
    GameState& st = t.st;
    SeatBand& band = t.screen.seats[s];
    st.lstHaiPai[s].clear();
    for (const records::RecordTile& c : seat.hand) st.lstHaiPai[s].push_back(c.code);
    // The drawn tile, when there is one, goes after the hand tiles so it ends the list.
    if (seat.drawn) st.lstHaiPai[s].push_back(seat.drawn->code);
    st.lstSuteHai[s].clear();
    band.reachDiscard = -1;
    for (std::size_t j = 0; j < seat.river.size(); ++j) {
        st.lstSuteHai[s].push_back(seat.river[j].tile.code);
        // reachDiscard holds the index of the discard marked riichi. If several are marked, the
        // last one wins; -1 stays when none is marked.
        if (seat.river[j].riichi) band.reachDiscard = static_cast<int>(j);
    }
    std::array<MeldList, 5> naki{};
    std::array<TextList, 5> types{};
    records::engineMelds(game.record, r, seat.melds, naki, types);
    // The meld pictures are blanked before meldPictures fills them, so a seat with fewer melds
    // than at the previous step shows no leftover pictures.
    band.naki.fill(TilePicture());
    meldPictures(s, naki, types, band.naki);
    st.bReach[s] = seat.riichi;
    st.lScore[s] = seat.score;
    band.lblScore = std::to_string(seat.score);
    band.handFaceUp = faceUp;
    // The big caption and the comment are cleared for every seat, so only showEnding can put
    // captions back, and only at an ended state.
    band.dekaMojiShown = false;
    band.lblComent.clear();
}

void caption(Table& t, int s, const char* text) {
    t.screen.seats[s].lblDekaMoji = text;
    t.screen.seats[s].dekaMojiShown = true;
}

// The big captions and the banner of a hand's end, as the table shows them in play.
void showEnding(Table& t, const OpenedGame& game, const records::HandRecord& hand, const records::TableState& state) {
    // The record numbers seats as the log does; every caption goes to the table seat that
    // tableSeat maps it to.
    const auto seatOf = [&](int r) { return records::tableSeat(game.record, r); };
    const records::HandResult& result = hand.result;
    switch (result.end) {
        case records::HandEnd::win:
            for (const records::Win& w : result.wins) {
                // A win counts as tsumo when the tile came from the winner. Otherwise the
                // discarder also gets the kHoujuu caption. With several wins, each one captions
                // its own seats.
                caption(t, seatOf(w.winner), w.from == w.winner ? text::kTsumo : text::kRon);
                if (w.from != w.winner) caption(t, seatOf(w.from), text::kHoujuu);
            }
            for (std::size_t i = 0; i < state.ura.size() && i < kUraPictures; ++i)
                t.screen.ura[i + 1] = uprightPicture(state.ura[i].code);
            return;
        case records::HandEnd::exhaustiveDraw:
            // As in play: the banner gives way to the tenpai captions; a log that does not say who
            // was waiting keeps the banner.
            if (!result.tenpai) {
                t.screen.ryuKyokuShown = true;
                return;
            }
            // The tenpai flags are indexed by record seat, so each flag is mapped through seatOf.
            for (int r = 0; r < 4; ++r) caption(t, seatOf(r), (*result.tenpai)[r] ? text::kTenpai : text::kNoten);
            return;
        case records::HandEnd::penalty:
            // A negative offender gives no caption; the hand still counts as ended.
            if (result.offender >= 0)
                caption(t, seatOf(result.offender),
                        result.penalty == records::Penalty::furiten ? text::kFuriten : text::kNoYaku);
            return;
        case records::HandEnd::otherDraw:
            t.screen.ryuKyokuShown = true;
            return;
    }
}

// Every prompt text of the replay is translated under the "zenvale::haifu" context.
QString tr(const char* text) { return QCoreApplication::translate("zenvale::haifu", text); }

QString tileText(const records::RecordTile& tile) {
    const QString text = shownText(tile.code.text());
    // A red tile gets the red prefix before its shown text.
    return tile.red ? tr("赤%1").arg(text) : text;
}

}  // namespace

void drawStep(Table& t, const OpenedGame& game, int handNo, int stepNo, bool allOpen) {
    const records::HandRecord& hand = game.record.hands[static_cast<std::size_t>(handNo)];
    const records::TableState& state = game.state(handNo, stepNo);
    GameState& st = t.st;
    Screen& sc = t.screen;

    // The engine's hand counter is one above the record's round: round 0 shows as 1.
    st.iKyoku = static_cast<std::int16_t>(state.round + 1);
    st.iHonba = static_cast<std::int16_t>(state.honba);
    st.iReachStick = static_cast<std::int16_t>(state.sticks);
    // The dealer is record seat round % 4. For example, round 5 gives record seat 1, which is then
    // mapped to its table seat.
    st.iOya = static_cast<SeatNo>(records::tableSeat(game.record, state.round % 4));
    // At the end the winners' and the waiting hands lie open, as in play.
    std::array<bool, 4> shownAtEnd{};
    if (state.ended) {
        // Winners' hands are opened first. When the result says who was tenpai, that array then
        // replaces the flags wholesale.
        for (const records::Win& w : hand.result.wins) shownAtEnd[static_cast<std::size_t>(w.winner)] = true;
        if (hand.result.tenpai) shownAtEnd = *hand.result.tenpai;
    }
    for (int r = 0; r < 4; ++r) {
        const int s = records::tableSeat(game.record, r);
        st.sPlayerName[s] = game.record.names[static_cast<std::size_t>(r)];
        // Table seat 1, the human's, is always face up. The other seats are face up only with
        // allOpen or when they are shown at the end.
        putSeat(t, game, r, state.seats[static_cast<std::size_t>(r)], s == 1 || allOpen || shownAtEnd[r]);
    }
    // This runs after iOya and all four seats are set, so each seat's dealer flag and house label
    // agree with the new state.
    for (int s = 1; s <= 4; ++s) {
        sc.seats[s].lblHouse = houseLabel(st, s);
        sc.seats[s].dealer = s == st.iOya;
    }

    for (int i = 1; i <= kDoraPictures; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // A recorded indicator is shown upright. A slot past the recorded ones shows a tile back
        // when it is among the first four, and is blank after that. With 2 recorded: slots 1–2
        // upright, 3–4 backs, the rest empty.
        sc.dora[i] = k < state.dora.size() ? uprightPicture(state.dora[k].code) : i <= 4 ? backPicture() : TilePicture();
    }
    // The ura pictures, the banner, the choices and the controls are reset on every step, so
    // stepping back from a hand's end removes the end display.
    sc.ura.fill(TilePicture());
    sc.ryuKyokuShown = false;
    sc.choices = Choices();
    sc.controls = Controls();

    TableLabels& l = sc.table;
    l.lblKyoku = handLabel(st);
    l.lblHonba = honbaLabel(st);
    l.lblReachCount = text::kSticksPrefix + std::to_string(state.sticks);
    l.lblPaiRest = text::kRestPrefix + std::to_string(state.wallLeft) + text::kRestSuffix;
    l.lblTebanInfo = stepText(game, handNo, stepNo).toStdString();
    l.question = Question::none;
    // The turn marker goes to the seat whose turn it is, else to the seat of the last step. When
    // neither is a seat, turnSeat is 0 and no seat is marked.
    const int actor = state.turn >= 0 ? state.turn : state.last.seat;
    l.turnSeat = actor >= 0 ? records::tableSeat(game.record, actor) : 0;

    // showEnding runs last so its captions and banner overwrite what putSeat cleared. The view is
    // then told that the whole hand region changed.
    if (state.ended) showEnding(t, game, hand, state);
    t.view.changed(Region::newHand, 0);
}

QString stepText(const OpenedGame& game, int handNo, int stepNo) {
    // Only the state's last step is described. Deals and draws get fixed texts, and other draws
    // take the label kept in the hand's result.
    const records::Step& step = game.state(handNo, stepNo).last;
    if (step.kind == StepKind::deal) return tr("配牌");
    if (step.kind == StepKind::exhaustiveDraw) return tr("流局");
    if (step.kind == StepKind::otherDraw)
        return QString::fromStdString(game.record.hands[static_cast<std::size_t>(handNo)].result.label);
    // A seat outside 0–3 leaves the name empty instead of indexing names.
    const QString who = step.seat >= 0 && step.seat < 4
                            ? QString::fromStdString(game.record.names[static_cast<std::size_t>(step.seat)])
                            : QString();
    const QString tile = tileText(step.tile);
    switch (step.kind) {
        case StepKind::draw: return tr("%1 ツモ %2").arg(who, tile);
        case StepKind::discard:
            return step.riichi ? tr("%1 リーチ 打 %2").arg(who, tile) : tr("%1 打 %2").arg(who, tile);
        case StepKind::chi: return tr("%1 チー %2").arg(who, tile);
        case StepKind::pon: return tr("%1 ポン %2").arg(who, tile);
        case StepKind::openKan: return tr("%1 大明槓 %2").arg(who, tile);
        case StepKind::closedKan: return tr("%1 暗槓 %2").arg(who, tile);
        case StepKind::addedKan: return tr("%1 加槓 %2").arg(who, tile);
        // A win is described as tsumo when the tile came from the winner, and as ron otherwise.
        case StepKind::win: return step.from == step.seat ? tr("%1 ツモ和了").arg(who) : tr("%1 ロン").arg(who);
        case StepKind::penalty: return tr("%1 罰符").arg(who);
        // Any other step kind has no prompt text.
        default: return QString();
    }
}

}  // namespace zenvale::haifu
