// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

#include "translations.h"

namespace zenvale {

namespace {

// The translation context, the same one every QT_TRANSLATE_NOOP below marks its strings with, so
// the lookups in translated find those entries.
constexpr const char* kContext = "EngineText";

// Composed texts, the arguments written %1, %2. A more particular pattern stands before a more
// general one that would also match its texts.
constexpr const char* kPatterns[] = {
    QT_TRANSLATE_NOOP("EngineText", "%1の捨て牌をロンしますか？"),
    QT_TRANSLATE_NOOP("EngineText", "%1の捨て牌をカンしますか？"),
    QT_TRANSLATE_NOOP("EngineText", "%1の捨て牌をポンしますか？"),
    QT_TRANSLATE_NOOP("EngineText", "%1の捨て牌をチーしますか？"),
    QT_TRANSLATE_NOOP("EngineText", "ロン(%1)"),
    QT_TRANSLATE_NOOP("EngineText", "東場  %1局"),
    QT_TRANSLATE_NOOP("EngineText", "南場  %1局"),
    QT_TRANSLATE_NOOP("EngineText", "%1局"),
    QT_TRANSLATE_NOOP("EngineText", "%1本場"),
    QT_TRANSLATE_NOOP("EngineText", "残%1牌"),
    QT_TRANSLATE_NOOP("EngineText", "%1家"),
    QT_TRANSLATE_NOOP("EngineText", "基本点 = %1点"),
    QT_TRANSLATE_NOOP("EngineText", "基本点(切り上げ) = %1点"),
    QT_TRANSLATE_NOOP("EngineText", "総あがり点 %1"),
    QT_TRANSLATE_NOOP("EngineText", "役牌 %1"),
    QT_TRANSLATE_NOOP("EngineText", "場風 %1"),
    QT_TRANSLATE_NOOP("EngineText", "自風 %1"),
};

// Whole texts: prompts, captions, remarks, standings, seat winds and rounds, the score sheet's
// captions, limit names, and the yaku as the score grid (window name), the personal data
// (record name) and the game records write them.
[[maybe_unused]] constexpr const char* kWholeTexts[] = {
    QT_TRANSLATE_NOOP("EngineText", "打牌して下さい"),
    QT_TRANSLATE_NOOP("EngineText", "和了しますか？"),
    QT_TRANSLATE_NOOP("EngineText", "組み合わせを選択して下さい"),
    QT_TRANSLATE_NOOP("EngineText", "ＯＫボタンを押して下さい"),
    QT_TRANSLATE_NOOP("EngineText", "ツモ"),
    QT_TRANSLATE_NOOP("EngineText", "ロン"),
    QT_TRANSLATE_NOOP("EngineText", "放銃"),
    QT_TRANSLATE_NOOP("EngineText", "役なし"),
    QT_TRANSLATE_NOOP("EngineText", "振り聴"),
    QT_TRANSLATE_NOOP("EngineText", "聴牌"),
    QT_TRANSLATE_NOOP("EngineText", "不聴"),
    QT_TRANSLATE_NOOP("EngineText", "「リーチ！！」"),
    QT_TRANSLATE_NOOP("EngineText", "「役牌ね。」"),
    QT_TRANSLATE_NOOP("EngineText", "親"),
    QT_TRANSLATE_NOOP("EngineText", "東"),
    QT_TRANSLATE_NOOP("EngineText", "南"),
    QT_TRANSLATE_NOOP("EngineText", "西"),
    QT_TRANSLATE_NOOP("EngineText", "北"),
    QT_TRANSLATE_NOOP("EngineText", "白"),
    QT_TRANSLATE_NOOP("EngineText", "發"),
    QT_TRANSLATE_NOOP("EngineText", "中"),
    QT_TRANSLATE_NOOP("EngineText", "東場"),
    QT_TRANSLATE_NOOP("EngineText", "南場"),
    QT_TRANSLATE_NOOP("EngineText", "流局"),
    QT_TRANSLATE_NOOP("EngineText", "しばらくお待ち下さい。"),
    QT_TRANSLATE_NOOP("EngineText", "OKを押して下さい。"),
    QT_TRANSLATE_NOOP("EngineText", "成績"),
    QT_TRANSLATE_NOOP("EngineText", "半荘終了"),
    QT_TRANSLATE_NOOP("EngineText", "加符"),
    QT_TRANSLATE_NOOP("EngineText", "ツモ点"),
    QT_TRANSLATE_NOOP("EngineText", "計"),
    QT_TRANSLATE_NOOP("EngineText", "満貫"),
    QT_TRANSLATE_NOOP("EngineText", "跳満貫"),
    QT_TRANSLATE_NOOP("EngineText", "倍満貫"),
    QT_TRANSLATE_NOOP("EngineText", "３倍満貫"),
    QT_TRANSLATE_NOOP("EngineText", "役満"),
    QT_TRANSLATE_NOOP("EngineText", "手牌"),
    QT_TRANSLATE_NOOP("EngineText", "門前清"),
    QT_TRANSLATE_NOOP("EngineText", "翻牌"),
    QT_TRANSLATE_NOOP("EngineText", "ドラ"),
    QT_TRANSLATE_NOOP("EngineText", "ﾄﾞﾗ"),
    QT_TRANSLATE_NOOP("EngineText", "平和"),
    QT_TRANSLATE_NOOP("EngineText", "一盃口"),
    QT_TRANSLATE_NOOP("EngineText", "二盃口"),
    QT_TRANSLATE_NOOP("EngineText", "一気通貫"),
    QT_TRANSLATE_NOOP("EngineText", "断ﾔｵ九"),
    QT_TRANSLATE_NOOP("EngineText", "純全帯ヤオ"),
    QT_TRANSLATE_NOOP("EngineText", "純全帯ﾔｵ"),
    QT_TRANSLATE_NOOP("EngineText", "全帯ヤオ"),
    QT_TRANSLATE_NOOP("EngineText", "全帯ﾔｵ"),
    QT_TRANSLATE_NOOP("EngineText", "混老頭"),
    QT_TRANSLATE_NOOP("EngineText", "清一色"),
    QT_TRANSLATE_NOOP("EngineText", "混一色"),
    QT_TRANSLATE_NOOP("EngineText", "七対子"),
    QT_TRANSLATE_NOOP("EngineText", "小三元"),
    QT_TRANSLATE_NOOP("EngineText", "三色同順"),
    QT_TRANSLATE_NOOP("EngineText", "三色同刻"),
    QT_TRANSLATE_NOOP("EngineText", "三連刻"),
    QT_TRANSLATE_NOOP("EngineText", "対々和"),
    QT_TRANSLATE_NOOP("EngineText", "三暗刻"),
    QT_TRANSLATE_NOOP("EngineText", "三槓子"),
    QT_TRANSLATE_NOOP("EngineText", "海底ﾂﾓ"),
    QT_TRANSLATE_NOOP("EngineText", "河底ﾛﾝ"),
    QT_TRANSLATE_NOOP("EngineText", "嶺上開花"),
    QT_TRANSLATE_NOOP("EngineText", "槍槓"),
    QT_TRANSLATE_NOOP("EngineText", "立直"),
    QT_TRANSLATE_NOOP("EngineText", "一発"),
    QT_TRANSLATE_NOOP("EngineText", "ダブルリーチ"),
    QT_TRANSLATE_NOOP("EngineText", "ﾀﾞﾌﾞﾙﾘｰﾁ"),
    QT_TRANSLATE_NOOP("EngineText", "九連宝燈"),
    QT_TRANSLATE_NOOP("EngineText", "大四喜"),
    QT_TRANSLATE_NOOP("EngineText", "小四喜"),
    QT_TRANSLATE_NOOP("EngineText", "四暗刻"),
    QT_TRANSLATE_NOOP("EngineText", "四槓子"),
    QT_TRANSLATE_NOOP("EngineText", "大三元"),
    QT_TRANSLATE_NOOP("EngineText", "天和"),
    QT_TRANSLATE_NOOP("EngineText", "地和"),
    QT_TRANSLATE_NOOP("EngineText", "人和"),
    QT_TRANSLATE_NOOP("EngineText", "緑一色"),
    QT_TRANSLATE_NOOP("EngineText", "清老頭"),
    QT_TRANSLATE_NOOP("EngineText", "字一色"),
    QT_TRANSLATE_NOOP("EngineText", "国士無双"),
    // The names the game records give some yaku.
    QT_TRANSLATE_NOOP("EngineText", "門前清自摸和"),
    QT_TRANSLATE_NOOP("EngineText", "断幺九"),
    QT_TRANSLATE_NOOP("EngineText", "混全帯幺九"),
    QT_TRANSLATE_NOOP("EngineText", "純全帯幺九"),
    QT_TRANSLATE_NOOP("EngineText", "ダブル立直"),
    QT_TRANSLATE_NOOP("EngineText", "裏ドラ"),
};

// One entry of kPatterns ready for matching: the compiled expression that recognises a composed
// text, and the Japanese source it came from, which is the key for looking up the translated
// sentence.
struct Pattern {
    QRegularExpression expression;
    const char* source;
};

// "%1の捨て牌" reads as ^(.+?)の捨て牌$: the fixed pieces literally, each argument any text.
QRegularExpression patternExpression(const QString& source) {
    // Placeholders %1 to %9; made once, on first use, and shared by every call.
    static const QRegularExpression argument(QStringLiteral("%[1-9]"));
    QString expression = QStringLiteral("^");
    qsizetype from = 0;
    // Each fixed piece before a placeholder is escaped, so that any character in it with a meaning
    // in a regular expression reads literally; the placeholder itself becomes a lazy group that
    // takes any text.
    for (auto it = argument.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        expression +=
            QRegularExpression::escape(source.mid(from, m.capturedStart() - from)) + QStringLiteral("(.+?)");
        // The next fixed piece starts after this placeholder.
        from = m.capturedEnd();
    }
    // The text after the last placeholder, then the end anchor; with ^ at the front the expression
    // matches only a whole text, never a text that merely contains the pattern.
    expression += QRegularExpression::escape(source.mid(from)) + QStringLiteral("$");
    return QRegularExpression(expression);
}

// Built on first call, in the order of kPatterns, which is the order translated tries them in.
// That order decides the match: "東場  1局" also fits "%1局" with the argument "東場  1", but "東場  %1局"
// comes first and takes it with the argument "1".
const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> list = [] {
        std::vector<Pattern> made;
        for (const char* source : kPatterns)
            made.push_back({patternExpression(QString::fromUtf8(source)), source});
        return made;
    }();
    return list;
}

// QCoreApplication::translate returns its source unchanged when it has no entry, so a result that
// differs from the text means the whole text was found; only otherwise are the patterns tried.
QString translated(const QString& text) {
    // A whole text first: "流局" is a caption of its own, not hand "流" of "%1局".
    const QByteArray source = text.toUtf8();
    const QString whole = QCoreApplication::translate(kContext, source.constData());
    if (whole != text) return whole;
    for (const Pattern& p : patterns()) {
        const QRegularExpressionMatch m = p.expression.match(text);
        if (!m.hasMatch()) continue;
        QString result = QCoreApplication::translate(kContext, p.source);
        // Each captured argument is translated in turn by this same function, so "西家の捨て牌をポンしますか？"
        // matches the pon question with "西家", which in turn matches "%1家" with "西", a whole text.
        // Every pattern here has a single argument, so the one capture fills %1.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) result = result.arg(translated(m.captured(i)));
        return result;
    }
    // Neither a whole text nor a pattern matched: the Japanese text is shown as it is.
    return text;
}

}  // namespace

// The engine's text is UTF-8. In Japanese, or when the text is empty, it is returned unchanged
// without any lookup; otherwise it goes through translated.
QString shownText(std::string_view engineText) {
    const QString text = QString::fromUtf8(engineText.data(), static_cast<qsizetype>(engineText.size()));
    if (uiLanguage() == Language::Japanese || text.isEmpty()) return text;
    return translated(text);
}

}  // namespace zenvale
