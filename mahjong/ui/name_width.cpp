// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_width.h"

#include <QFontMetrics>
#include <QLabel>

namespace zenvale {

// Only three ranges count as half-width, so for example 'A' (U+0041) gives 1, the half-width
// katakana at U+FF76 gives 1, and a kana such as U+3042 gives 2.
int characterWidth(char32_t c) {
    const bool halfWidth = c < 0x1100 || (c >= 0xFF61 && c <= 0xFFDC) || (c >= 0xFFE8 && c <= 0xFFEE);
    return halfWidth ? 1 : 2;
}

namespace {
// The character starting at UTF-16 position i, and the position after it. A lone surrogate is
// a character of its own.
char32_t characterAt(const QString& s, qsizetype& i) {
    // The index is moved past the first unit here, so the caller's loop always advances by at
    // least one.
    const QChar c = s[i++];
    // The two units are joined only when a low surrogate really follows; otherwise i stays after
    // the first unit.
    if (c.isHighSurrogate() && i < s.size() && s[i].isLowSurrogate()) return QChar::surrogateToUcs4(c, s[i++]);
    return c.unicode();
}
}  // namespace

int nameWidth(const QString& name) {
    int width = 0;
    // For example "山田A" gives 2 + 2 + 1 = 5.
    for (qsizetype i = 0; i < name.size();) width += characterWidth(characterAt(name, i));
    return width;
}

QString leftByWidth(const QString& name, int limit) {
    int width = 0;
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype start = i;
        width += characterWidth(characterAt(name, i));
        // The cut falls before the character that went over the limit. With limit 3, "山田" reaches
        // 2 after 山 and 4 after 田, so the result is "山".
        if (width > limit) return name.left(start);
    }
    return name;
}

QString shortenedName(const QString& name, int limit) {
    if (nameWidth(name) <= limit) return name;
    // "…" is U+2026, above U+1100, so it counts 2. With the limit of 10, "寿限無寿限無" (12 units)
    // becomes the first 8 units, "寿限無寿", then "…".
    return leftByWidth(name, limit - characterWidth(U'…')) + QStringLiteral("…");
}

void setFittedText(QLabel* label, const QString& text) {
    // Unlike shortenedName, this measures pixels in the label's own font, not half-width units.
    const int room = label->contentsRect().width() - 2 * label->margin();
    const QString shown = QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, room);
    // The tooltip is cleared when the text fits, so an earlier full text does not stay behind.
    label->setToolTip(shown == text ? QString() : text);
    if (label->text() != shown) label->setText(shown);
}

QValidator::State NameValidator::validate(QString& input, int&) const {
    // Only Acceptable or Invalid is returned, never Intermediate, so an edit that would go past
    // the limit is refused as it is typed.
    return nameWidth(input) <= kNameWidthLimit ? Acceptable : Invalid;
}

}  // namespace zenvale
