// SPDX-License-Identifier: GPL-3.0-or-later
#include "player_name.h"

#include "frmMain.h"
#include "name_width.h"

namespace zenvale {

QString greetingPrompt() {
    const QChar cr(u'\r');
    return QString() + cr + QStringLiteral("この度は、 「") + frmMain::kProgramTitle + QStringLiteral("」 for Windows95") +
           cr + QStringLiteral("をプレイして頂きまして、誠にありがとうございます。") + cr + cr +
           QStringLiteral("あなたの名前を漢字５文字以内で入力して下さい。") + cr +
           QStringLiteral("個人成績の記録に用いられます。");
}

void fnPlayerNameGet(GameState& st, records::SettingsStore& store, const AskText& ask) {
    const QString stored = store.playerName();
    const QString name = stored == kDefaultName ? QString() : stored;
    st.sPlayerName[1] = name.toStdString();
    if (!name.isEmpty()) return;
    const QString answer = leftByWidth(ask(greetingPrompt(), kGreetingTitle, kDefaultName), kNameWidthLimit);
    if (answer.isEmpty()) return;
    st.sPlayerName[1] = answer.toStdString();
    store.setPlayerName(answer);
}

void changePlayerName(GameState& st, records::SettingsStore& store, const AskText& ask) {
    const QString answer =
        leftByWidth(ask(kNameChangePrompt, kNameChangeTitle, QString::fromStdString(st.sPlayerName[1])), kNameWidthLimit);
    if (answer.isEmpty()) return;
    st.sPlayerName[1] = answer.toStdString();
    store.setPlayerName(answer);
}

}  // namespace zenvale
