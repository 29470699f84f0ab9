// SPDX-License-Identifier: GPL-3.0-or-later
// Renders Zenvale's windows to PNG files: shots_zenvale <output folder>.
// Every picture is taken at 1x; then the program runs itself once more with QT_SCALE_FACTOR=2
// for the same pictures at 2x. File names end in "-1x.png" and "-2x.png".

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QInputDialog>
#include <QTemporaryDir>
#include <cstdio>

#include "display_scale.h"
#include "frmData.h"
#include "frmMain.h"
#include "frmSetup.h"
#include "help_viewer.h"
#include "look.h"
#include "player_name.h"
#include "qt_platform.h"
#include "settings_store.h"
#include "shots_haifu.h"
#include "shots_language.h"
#include "shots_windows.h"
#include "state.h"

namespace {

// Main sets this to "1" for the first run. shootAtTwiceTheScale sets it to "2" for the child run,
// and main reads it back to tell which pass it is in.
const char* const kScaleVariable = "QT_SCALE_FACTOR";

// Set once in main before any picture is taken. Every file name that save writes carries it, so
// the 1x and 2x runs write into one folder without overwriting each other.
QString g_suffix;  // "-1x" or "-2x"

// Pending events run first so a window just shown or changed is laid out and painted before grab.
// Each result is printed as "wrote" or "FAILED" with the path and returned, so a failure is
// counted while the rest are still taken. For example, "zenvale-data" in the second run becomes
// "<out>/zenvale-data-2x.png".
bool save(QWidget* w, const QDir& out, const QString& name) {
    QApplication::processEvents();
    const QString file = out.filePath(name + g_suffix + QStringLiteral(".png"));
    const bool ok = w->grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

// The title window lives on the stack only for this picture; programStart is given the
// executable's folder before the grab.
bool shootTitle(const QDir& out) {
    zenvale::frmMain title;
    title.programStart(QApplication::applicationDirPath());
    return save(&title, out, QStringLiteral("zenvale-title"));
}

// The help window on both files: the contents, and the glossary scrolled to one of its sections.
bool shootHelp(const QDir& out) {
    // The help viewer is opened from this parent-less widget, which is destroyed when the function
    // returns.
    QWidget owner;
    zenvale::HelpViewer* viewer = zenvale::showHelpFrom(&owner, QApplication::applicationDirPath(),
                                                        zenvale::helpFileInLanguage(QStringLiteral("zenvale.hlp")));
    bool ok = save(viewer, out, QStringLiteral("zenvale-help"));
    // The same viewer is reused: setSource moves it to the glossary file and its "#waits" anchor,
    // so the second picture shows that section rather than the contents.
    viewer->browser()->setSource(
        QUrl(zenvale::helpFileInLanguage(QStringLiteral("vaku.hlp")) + QStringLiteral("#waits")));
    ok &= save(viewer, out, QStringLiteral("zenvale-help-glossary"));
    viewer->close();
    return ok;
}

// The statistics window with a record of some games, and the settings menu.
bool shootRecordWindows(const QDir& out) {
    zenvale::GameState st;
    st.sPlayerName[1] = zenvale::shots::playerName();
    // Pairs of a yaku number and its win count, copied into iYakuCount; numbers not listed keep
    // the state's default.
    const int wins[][2] = {{1, 12}, {2, 31}, {3, 40}, {4, 18}, {5, 3},  {7, 2},   {8, 25},  {10, 1},
                           {13, 6}, {14, 4}, {16, 2}, {19, 1}, {26, 27}, {27, 5}, {28, 1}, {55, 1}};
    for (const auto& [no, count] : wins) st.iYakuCount[no] = static_cast<std::int16_t>(count);
    st.iTotalKyoku = 412;
    st.iWinKyoku = 96;
    st.iTotalHanchan = 45;
    st.iRankCount = {0, 14, 12, 10, 9};
    // Both the statistics window and the settings menu are opened from this widget, so it must
    // outlive them both.
    QWidget opener;
    zenvale::frmData data;
    data.openFrom(&opener, st);
    bool ok = save(&data, out, QStringLiteral("zenvale-data"));
    data.hide();

    // The settings menu's store points at a file inside a temporary folder, so whatever it reads
    // or writes stays in a folder removed when the function returns.
    QTemporaryDir settingsFolder;
    zenvale::records::SettingsStore store(settingsFolder.filePath(QStringLiteral("Zenvale.conf")));
    zenvale::frmSetup menu(st, store);
    menu.openFrom(&opener);
    ok &= save(&menu, out, QStringLiteral("zenvale-setup"));
    menu.hide();
    return ok;
}

// The greeting at the first start, the name change and the scale question.
bool shootNameAndScaleDialogs(const QDir& out) {
    // The result is ANDed after every dialog, so one failed save makes the whole result false
    // while the remaining dialogs are still shot.
    bool ok = true;
    const auto greeting = zenvale::makeNameDialog(nullptr, zenvale::greetingPrompt(), zenvale::greetingTitle(),
                                                  zenvale::kDefaultName);
    // Each dialog is shown before its picture is saved.
    greeting->show();
    ok &= save(greeting.get(), out, QStringLiteral("zenvale-greeting"));
    const auto change = zenvale::makeNameDialog(nullptr, zenvale::nameChangePrompt(), zenvale::nameChangeTitle(),
                                                QString::fromStdString(zenvale::shots::playerName()));
    change->show();
    ok &= save(change.get(), out, QStringLiteral("zenvale-name-change"));
    const auto scale = zenvale::makeScaleDialog(nullptr, zenvale::scaleQuestion(), 150, QSize(1920, 1040));
    scale->show();
    ok &= save(scale.get(), out, QStringLiteral("zenvale-scale"));
    const auto language = zenvale::makeLanguageDialog(nullptr, QString());
    language->show();
    ok &= save(language.get(), out, QStringLiteral("zenvale-language"));
    return ok;
}

// Runs this program again at twice the scale, into the same folder.
bool shootAtTwiceTheScale(const char* folder) {
    // The child gets this process's environment with QT_SCALE_FACTOR replaced by "2", and the same
    // folder argument.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kScaleVariable), QStringLiteral("2"));
    child.setProcessEnvironment(env);
    // Forwarded channels put the child's "wrote"/"FAILED" lines into this run's output.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLocal8Bit(folder)});
    // This succeeds only if the child finishes within 120000 ms, exits normally and returns 0; a
    // timeout counts as failure.
    return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A missing folder argument exits with 2, unlike the 1 used for every other failure.
    if (argc < 2) {
        std::fprintf(stderr, "usage: shots_zenvale <output folder>\n");
        return 2;
    }
    // This is read before QApplication is built, because Qt applies QT_SCALE_FACTOR at startup.
    // The first run forces "1" so an inherited scale cannot change the 1x pictures.
    const bool twice = qEnvironmentVariable(kScaleVariable) == QLatin1String("2");
    if (!twice) qputenv(kScaleVariable, "1");
    g_suffix = twice ? QStringLiteral("-2x") : QStringLiteral("-1x");

    QApplication app(argc, argv);
    // The application font is set before any window is built, so every picture uses it.
    QApplication::setFont(zenvale::look::font(9));
    if (!zenvale::shots::useLanguage()) {
        std::fprintf(stderr, "the English translation is missing\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // A missing output folder is created together with any missing parents.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    // Every shot set runs even after an earlier failure, because `ok &= f()` always calls f.
    bool ok = shootTitle(out);
    ok &= shootHelp(out);
    ok &= shootRecordWindows(out);
    ok &= shootNameAndScaleDialogs(out);
    // The lambdas capture out by reference; they are used only during these calls.
    ok &= shootWindowsAroundTheTable([&out](QWidget* w, const QString& name) { return save(w, out, name); });
    ok &= shootRecordWindow([&out](QWidget* w, const QString& name) { return save(w, out, name); });

    // Only the first run starts the 2x run and the English pass, so the child, which sees "2",
    // never starts another. The exit code is 0 only if every step reported success.
    if (!twice) ok &= shootAtTwiceTheScale(argv[1]);
    if (!twice && !zenvale::shots::inEnglish()) ok &= zenvale::shots::shootInEnglish(QString::fromLocal8Bit(argv[1]));
    return ok ? 0 : 1;
}
