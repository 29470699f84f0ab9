// SPDX-License-Identifier: GPL-3.0-or-later
#include "haifu_result.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <numeric>

#include "state.h"
#include "texts.h"
#include "engine_texts.h"
#include "translations.h"

namespace zenvale::haifu {

namespace {

// The same context as the QT_TRANSLATE_NOOP entries below, so the marked words are found by this
// lookup.
QString tr(const char* text) { return QCoreApplication::translate("zenvale::haifu", text); }

// The log format's score of a win ("30符2飜2000点", "満貫8000点", "500-1000点", "2600点∀") in the
// windows' language, word by word.
QString scoreInWords(const std::string& score) {
    QString text = QString::fromStdString(score);
    if (uiLanguage() == Language::Japanese) return text;
    // Longer words come before words they contain: 三倍満 before 倍満 and 点∀ before 点, otherwise the
    // shorter replacement would split them.
    static const char* const kWords[][2] = {
        {"三倍満", QT_TRANSLATE_NOOP("zenvale::haifu", "三倍満")}, {"倍満", QT_TRANSLATE_NOOP("zenvale::haifu", "倍満")},
        {"跳満", QT_TRANSLATE_NOOP("zenvale::haifu", "跳満")},     {"満貫", QT_TRANSLATE_NOOP("zenvale::haifu", "満貫")},
        {"役満", QT_TRANSLATE_NOOP("zenvale::haifu", "役満")},     {"符", QT_TRANSLATE_NOOP("zenvale::haifu", "符")},
        {"飜", QT_TRANSLATE_NOOP("zenvale::haifu", "飜")},         {"点∀", QT_TRANSLATE_NOOP("zenvale::haifu", "点∀")},
        {"点", QT_TRANSLATE_NOOP("zenvale::haifu", "点")}};
    for (const auto& word : kWords) text.replace(QString::fromUtf8(word[0]), tr(word[1]));
    // simplified() trims the ends and collapses the runs of spaces that translated words may
    // leave.
    return text.simplified();
}

QString nameOf(const records::GameRecord& game, int r) {
    // A seat outside 0..3 (such as a missing discarder) gives an empty name.
    return r >= 0 && r < 4 ? QString::fromStdString(game.names[static_cast<std::size_t>(r)]) : QString();
}

QString changesText(const records::GameRecord& game, const std::array<int, 4>& changes) {
    QStringList parts;
    for (int r = 0; r < 4; ++r)
        parts << nameOf(game, r) + QLatin1Char(' ') +
                     QString::fromStdString(pointChangeText(changes[static_cast<std::size_t>(r)]));
    return parts.join(QStringLiteral("   "));
}

QString winText(const records::GameRecord& game, const records::Win& w) {
    QStringList yaku;
    for (const records::YakuEntry& y : w.yaku)
        yaku << (y.yakuman ? tr("%1(役満)").arg(shownText(y.name))
                           : tr("%1(%2飜)").arg(shownText(y.name)).arg(y.han));
    // A win whose discarder is the winner is a self-draw; otherwise the ron names the player who
    // dealt in.
    const QString how = w.from == w.winner ? tr("%1 ツモ").arg(nameOf(game, w.winner))
                                           : tr("%1 ロン（放銃 %2）").arg(nameOf(game, w.winner), nameOf(game, w.from));
    return how + QStringLiteral("  ") + scoreInWords(w.scoreText) + QStringLiteral("  ") +
           yaku.join(QLatin1Char(' '));
}

}  // namespace

QString handTitle(const records::HandRecord& hand) {
    // Rounds 0–3 are East and 4–7 South: round 5 gives South, hand 5 % 4 + 1 = 2.
    const QString round = hand.round < 4 ? tr("東") : tr("南");
    return tr("%1%2局 %3本場").arg(round).arg(hand.round % 4 + 1).arg(hand.honba);
}

QString resultText(const records::GameRecord& game, const records::HandRecord& hand) {
    const records::HandResult& result = hand.result;
    QStringList head;
    switch (result.end) {
        case records::HandEnd::win:
            for (const records::Win& w : result.wins) head << winText(game, w);
            break;
        case records::HandEnd::exhaustiveDraw: {
            // A draw without tenpai data shows only 流局.
            if (!result.tenpai) {
                head << tr("流局");
                break;
            }
            QStringList tenpai, noten;
            // Each seat goes into exactly one of the two lists; an empty list is shown as なし.
            for (int r = 0; r < 4; ++r) ((*result.tenpai)[static_cast<std::size_t>(r)] ? tenpai : noten) << nameOf(game, r);
            const QString none = tr("なし");
            const QString separator = tr("、");
            head << tr("流局  聴牌: %1  不聴: %2")
                        .arg(tenpai.isEmpty() ? none : tenpai.join(separator),
                             noten.isEmpty() ? none : noten.join(separator));
            break;
        }
        case records::HandEnd::penalty:
            head << tr("罰符  %1: %2")
                        .arg(nameOf(game, result.offender),
                             result.penalty == records::Penalty::furiten ? tr("振り聴のロン") : tr("役なしの和了"));
            break;
        case records::HandEnd::otherDraw:
            head << tr("流局  %1").arg(shownText(result.label));
            break;
    }
    // The point changes are always the last line, whatever the ending.
    head << changesText(game, result.changes);
    return head.join(QLatin1Char('\n'));
}

InfoBoard finalStandings(const records::GameRecord& game) {
    InfoBoard info;
    info.lblBa = text::kResults;
    info.lblHonba = text::kGameOver;
    // A record without final scores ranks all four at 0.
    const std::array<int, 4> scores = records::finalScoresOf(game).value_or(std::array<int, 4>{});
    std::array<int, 4> order{};
    std::iota(order.begin(), order.end(), 0);
    // The stable sort puts higher scores first and keeps seat order among equal scores.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return scores[a] > scores[b]; });
    int place = 1;
    for (int j = 1; j <= 4; ++j) {
        const auto r = static_cast<std::size_t>(order[static_cast<std::size_t>(j - 1)]);
        // The place rises only when a score differs from the one above: 40000, 30000, 30000, 20000
        // give places 1, 2, 2, 3.
        if (j > 1 && scores[r] != scores[static_cast<std::size_t>(order[static_cast<std::size_t>(j - 2)])]) ++place;
        InfoRow& row = info.shown[j];
        // Placings kept in the record win over the places counted here.
        row.lblOya = std::to_string(game.placings ? (*game.placings)[r] : place);
        row.lblName = game.names[r];
        row.lblScore = std::to_string(scores[r]);
        // The change is measured from 30000: a final 42000 gives the text for +12000.
        row.lblPlusMinus = pointChangeText(scores[r] - 30000);
    }
    return info;
}

}  // namespace zenvale::haifu
