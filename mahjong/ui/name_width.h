// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a player's name may be: the dialogs ask for at most five kanji, so a name is measured
// in half-width units, a full-width character counting 2 and a half-width one 1, up to 10 in
// all. Names are never cut inside a character (a surrogate pair stays whole).

#include <QString>
#include <QValidator>

class QLabel;

namespace zenvale {

inline constexpr int kNameWidthLimit = 10;

// Half-width characters: Latin and the other alphabets below U+1100, the half-width katakana
// and the half-width forms; every other character is full-width.
int characterWidth(char32_t c);
// The width of a text in half-width units.
int nameWidth(const QString& name);
// The longest beginning of `name` no wider than `limit` units.
QString leftByWidth(const QString& name, int limit);
// `name` when it is no wider than the limit, else its beginning followed by "…" (the two
// together no wider than the limit, "…" counting 2).
QString shortenedName(const QString& name, int limit = kNameWidthLimit);

// Shows `text` in the label, ended by "…" where it is too wide for the label (the whole text
// then stands in the label's tooltip).
void setFittedText(QLabel* label, const QString& text);

// Accepts a text of at most kNameWidthLimit units; typing or pasting more is refused.
class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace zenvale
