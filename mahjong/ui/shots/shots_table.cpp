// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the table window to PNG files at 1x and 2x: shots_table <output folder>.
//   zenvale-table-melds     the middle of a hand: pon, chi, open, closed and added kans from every
//                           direction, riichi discards in both rows, the dora of three kans
//   zenvale-table-riichi    four riichi discards, a call question with its offered tile
//   zenvale-table-ryukyoku  an exhaustive draw: the banner, the waiting hands open, the captions
//   zenvale-table-choice    a chi with three combinations, each with its key digit; a long name
//                           from the settings store shortened on seat 1
// The 2x pictures are rendered by a child process started with QT_SCALE_FACTOR=2.

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>
#include <functional>

#include "fake_qt_pump.h"
#include "frmDisp.h"
#include "game_start.h"
#include "input.h"
#include "look.h"
#include "shots_language.h"
#include "screen_update.h"
#include "table.h"
#include "table_scenes.h"
#include "table_view.h"
#include "texts.h"

using namespace zenvale;
using namespace zenvale::scenes;

namespace {

struct Stage {
    FakeClock clock{10 * 3600.0};
    FakeClockQtPump pump{clock};
    MtRandom random{20240611u};
    frmDisp window;
    TableView view{window, pump};
    Table t{view, random, clock};

    Stage() {
        // Every question the deal runs into is passed; the standings OK is pressed.
        pump.beforeWait = [this] {
            if (infoOkAwaited(t))
                fnInfoOkClick(t);
            else if (isCombinationChoice(t.screen.table.question))
                answerChoice(t, 0);
            else if (t.screen.controls.yesNo)
                answerNo(t);
        };
        fnLoadIni(t);
        t.st.sPlayerName[1] = "Player";
        cmdInitialize_Click(t);
        pump.beforeWait = nullptr;
        window.show();
        for (int s = 1; s <= 4; ++s) {
            for (int k = 1; k <= 4; ++k) {
                t.st.lstNaki[k][s].clear();
                t.st.lstNakiType[k][s].clear();
            }
        }
    }
};

void melds(Table& t) {
    t.st.iKanCount = 3;
    for (int i = 1; i <= 4; ++i) showDora(t, i, tile(i == 1 ? "3P" : i == 2 ? "西" : i == 3 ? "7M" : "1S"));
    // Seat 1: pon from the left (seat 4), chi of 4M from seat 4, added kan on a pon from seat 3.
    setMeld(t, 1, 1, {"5P", "5P", "5P"}, {"4"});
    setMeld(t, 1, 2, {"3M", "4M", "5M"}, {"4(4M)"});
    setMeld(t, 1, 3, {"中", "中", "中", "中"}, {"3", "1"});
    setHand(t, 1, {"2S", "3S", "", "", "", "", "", "", "", "", "", "", "", "9P"});
    setDiscards(t, 1, {"北", "1M", "9S", "發", "2P", "8M", "東", "1P", "7S", "白", "6M", "4S", "9M"});
    // Seat 2: a closed kan, a pon from the opposite seat, riichi in the second row.
    setMeld(t, 2, 1, {"9S", "9S", "9S", "9S"}, {"2"});
    setMeld(t, 2, 2, {"白", "白", "白"}, {"4"});
    setHand(t, 2, {"1M", "2M", "3M", "6P", "7P", "8P", "南"});
    setDiscards(t, 2, {"1P", "9M", "西", "2S", "8S", "4P", "3M", "中", "1S", "9P", "東", "5S", "7M", "2P"}, 13);
    // Seat 3: an open kan from the next seat (seat 4), a chi of 7S from seat 2, riichi in row one.
    setMeld(t, 3, 1, {"6M", "6M", "6M", "6M"}, {"4"});
    setMeld(t, 3, 2, {"6S", "7S", "8S"}, {"2(7S)"});
    setHand(t, 3, {"2P", "3P", "4P", "5S", "5S", "南", "南"});
    setDiscards(t, 3, {"北", "9P", "1M", "3S", "發", "8P", "2M"}, 4);
    // Seat 4: pon from the next seat (seat 1), pon from the opposite seat (seat 2), a third meld below.
    setMeld(t, 4, 1, {"東", "東", "東"}, {"1"});
    setMeld(t, 4, 2, {"8M", "8M", "8M"}, {"2"});
    setMeld(t, 4, 3, {"1P", "2P", "3P"}, {"3(1P)"});
    setHand(t, 4, {"4S", "5S", "6S", "7P"});
    setDiscards(t, 4, {"西", "9S", "1S", "5M", "2M", "7P", "4M", "6P", "北", "3S", "1M", "8P", "5P", "6S", "中"});
    setComent(t, 3, text::kSaysReach);
    fnYamaHouseColor(t, 3);
    setPrompt(t, text::kPleaseDiscard, Question::discard);
    showReachButton(t, false);
    showKanButton(t, true);
    enableHandTiles(t, true);
}

void riichi(Table& t) {
    for (int s = 1; s <= 4; ++s) {
        static const int at[5] = {0, 6, 0, 11, 15};
        setDiscards(t, s, {"北", "1M", "9S", "發", "2P", "8M", "東", "1P", "7S", "白", "6M", "4S", "9M", "5P", "3S", "7M"},
                    at[s]);
        setHand(t, s, {"1M", "2M", "3M", "4P", "5P", "6P", "7S", "8S", "9S", "東", "東", "中", "中"});
    }
    setDiscards(t, 3, {"北", "1M", "9S", "發", "2P", "8M", "東", "1P", "7S", "白", "6M", "4S", "9M", "5P", "3S", "7M", "6M"},
                11);
    setComent(t, 2, text::kSaysReach);
    fnDispWhatPai(t, tile("6M"), true);
    setPrompt(t, std::string("西家") + text::kAskPon, Question::pon);
    showReachButton(t, false);
    enableHandTiles(t, false);
    showYesNo(t, true);
}

void ryukyoku(Table& t) {
    setHand(t, 1, {"1M", "2M", "3M", "4P", "5P", "6P", "7S", "8S", "9S", "東", "東", "中", "中"});
    setHand(t, 2, {"2M", "3M", "4M", "3P", "4P", "5P", "6S", "6S", "7S", "8S", "9S", "白", "白"});
    setHand(t, 3, {"1M", "5M", "9M", "1P", "4P", "9P", "2S", "7S", "東", "南", "西", "北", "發"});
    setHand(t, 4, {"2P", "2P", "3P", "4P", "6M", "7M", "8M", "3S", "4S", "5S", "9M", "9M", "9M"});
    for (int s = 1; s <= 4; ++s)
        setDiscards(t, s, {"北", "1M", "9S", "發", "2P", "8M", "東", "1P", "7S", "白", "6M", "4S", "9M", "5P", "3S", "7M", "2S"});
    showReachButton(t, false);
    enableHandTiles(t, false);
    showRyuKyoku(t, true);
    revealHand(t, 2);
    revealHand(t, 4);
    for (int s = 1; s <= 4; ++s) setDekaMoji(t, s, s == 3 ? text::kNoten : text::kTenpai, true);
    setPrompt(t, text::kPressOk, Question::ok);
    showOkButton(t, true);
}

void choice(Table& t) {
    t.st.sPlayerName[1] = "寿限無寿限無五劫の擦り切れ";
    t.view.changed(Region::seat, 1);
    setHand(t, 1, {"1M", "2M", "4M", "5M", "6P", "7P", "8P", "2S", "3S", "4S", "白", "白", "中"});
    setDiscards(t, 1, {"北", "9S", "發", "1P"});
    setDiscards(t, 4, {"西", "9P", "東", "3M"});
    t.st.lstTiiSelect.clear();
    for (const char* combination : {"1M2M3M", "2M3M4M", "3M4M5M"}) t.st.lstTiiSelect.push_back(combination);
    fnDispTiiSelect(t);
    setPrompt(t, text::kPickCombination, Question::chiChoice);
    showReachButton(t, false);
    enableHandTiles(t, false);
}

bool save(QWidget& w, const QDir& out, const QString& name) {
    QApplication::processEvents();
    const QString file = out.filePath(name);
    if (!w.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shots_table <output folder>\n");
        return 2;
    }
    const bool child = qEnvironmentVariableIsSet("ZENVALE_SHOTS_SUFFIX");
    QApplication app(argc, argv);
    QApplication::setFont(look::font(9));
    if (!shots::useLanguage()) return 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) return 1;
    const QString suffix = child ? qEnvironmentVariable("ZENVALE_SHOTS_SUFFIX") : QStringLiteral("-1x");

    const std::pair<const char*, std::function<void(Table&)>> scenes[] = {
        {"zenvale-table-melds", melds}, {"zenvale-table-riichi", riichi}, {"zenvale-table-ryukyoku", ryukyoku},
        {"zenvale-table-choice", choice}};
    for (const auto& [name, build] : scenes) {
        Stage stage;
        build(stage.t);
        if (!save(stage.window, out, QString::fromLatin1(name) + suffix + QStringLiteral(".png"))) return 1;
    }

    if (!child) {
        QProcess twice;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        env.insert(QStringLiteral("ZENVALE_SHOTS_SUFFIX"), QStringLiteral("-2x"));
        twice.setProcessEnvironment(env);
        twice.setProcessChannelMode(QProcess::ForwardedChannels);
        twice.start(QCoreApplication::applicationFilePath(), {out.path()});
        if (!twice.waitForFinished(120000) || twice.exitCode() != 0) return 1;
        if (!shots::inEnglish() && !shots::shootInEnglish(out.path())) return 1;
    }
    return 0;
}
