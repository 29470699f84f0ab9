// SPDX-License-Identifier: GPL-3.0-or-later
#include "player_name.h"

#include <QCoreApplication>

#include "frmMain.h"
#include "name_width.h"

namespace zenvale {

QString greetingTitle() {
    return QCoreApplication::translate("zenvale::PlayerName", "プレイヤー ネーム エントリー");
}
QString nameChangeTitle() {
    return QCoreApplication::translate("zenvale::PlayerName", "プレイヤー ネーム 変更");
}
QString nameChangePrompt() {
    return QCoreApplication::translate("zenvale::PlayerName", "プレイヤーの名前を入力して下さい。");
}

QString greetingPrompt() {
    // Written with \n for the translators; the prompt's lines end in \r.
    return QCoreApplication::translate(
               "zenvale::PlayerName",
               "\nこの度は、 「%1」 for Windows95\nをプレイして頂きまして、誠にありがとうございます。"
               "\n\nあなたの名前を漢字５文字以内で入力して下さい。\n個人成績の記録に用いられます。")
        .arg(frmMain::kProgramTitle)
        .replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

void fnPlayerNameGet(GameState& st, records::SettingsStore& store, const AskText& ask) {
    const QString stored = store.playerName();
    // A stored "Player" is treated like no name, so the greeting asks again.
    const QString name = stored == kDefaultName ? QString() : stored;
    // The name is set before the early return, so a stored name is used without asking.
    st.sPlayerName[1] = name.toStdString();
    if (!name.isEmpty()) return;
    // The answer is cut here too, because ask need not enforce the limit. Six kanji (12 units)
    // keep the first five.
    const QString answer = leftByWidth(ask(greetingPrompt(), greetingTitle(), kDefaultName), kNameWidthLimit);
    // A cancel gives the empty text: the name stays empty and nothing is written to the store.
    if (answer.isEmpty()) return;
    st.sPlayerName[1] = answer.toStdString();
    store.setPlayerName(answer);
}

void changePlayerName(GameState& st, records::SettingsStore& store, const AskText& ask) {
    const QString answer =
        leftByWidth(ask(nameChangePrompt(), nameChangeTitle(), QString::fromStdString(st.sPlayerName[1])), kNameWidthLimit);
    // The old name and the stored value stay as they were.
    if (answer.isEmpty()) return;
    st.sPlayerName[1] = answer.toStdString();
    store.setPlayerName(answer);
}

}  // namespace zenvale
