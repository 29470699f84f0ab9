// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title window: the subtitle, the title picture, the version and the four buttons with
// which the program starts and to which it returns after a game, and the button of the kept
// game records below them.

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace zenvale {

struct GameState;
class frmData;
class frmHaifu;
class frmSetup;
namespace records {
class SettingsStore;
}

class frmMain : public QWidget {
    Q_OBJECT
public:
    static inline const QString kProgramTitle = QStringLiteral("Zenvale");
    static inline const QString kVersion = QStringLiteral("ver 0.20");

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The game state whose record counters and player name the title window keeps, the
    // settings store, and the tile-table set-up of program start (fnLoadIni). Call before
    // programStart.
    void attach(GameState& st, records::SettingsStore& store, std::function<void()> loadIni = {});

    // Program start: centre, set the version and show, note the program folder; then read the
    // personal record, fnLoadIni and the player's name (greeting at the first start).
    void programStart(const QString& programFolder);

    // The program folder with a trailing separator (set by programStart).
    const QString& sAppPath() const { return sAppPath_; }
    // Where the personal record is written to (set by programStart); it is read from there too,
    // unless only an older one beside the program exists (records::recordReadPath).
    const QString& recordPath() const { return recordPath_; }

    // Writes the personal record, once per run, on every way out: the quit button, the table
    // window's quit and the window manager's close. A failed write is reported once by
    // reportWriteFailure; the program ends all the same. Returns whether the record was written.
    bool fnProgramEnd();

    // Asks the quit question; replaced in tests so no modal box blocks them.
    std::function<bool(const QString& message, const QString& title)> askConfirm;
    // Asks for a text (the greeting); replaced in tests.
    std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)> askText;
    // Tells the player that the record could not be written; replaced in tests.
    std::function<void(const QString& message)> reportWriteFailure;

    frmData* dataWindow();
    frmSetup* setupWindow();
    frmHaifu* haifuWindow();

    QPushButton* cmdInitialize() const { return cmdInitialize_; }
    QPushButton* cmdOption() const { return cmdOption_; }
    QPushButton* cmdPrivate() const { return cmdPrivate_; }
    QPushButton* cmdQuit() const { return cmdQuit_; }
    QPushButton* cmdHaifu() const { return cmdHaifu_; }
    QLabel* lblVersion() const { return lblVersion_; }

signals:
    void programEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cmdQuit_Click();
    void cmdOption_Click();
    void cmdData_Click();
    void cmdHaifu_Click();

    QLabel* lblSubTitle_;
    QLabel* imgTitle_;
    QLabel* lblVersion_;
    QPushButton* cmdInitialize_;
    QPushButton* cmdOption_;
    QPushButton* cmdPrivate_;
    QPushButton* cmdQuit_;
    QPushButton* cmdHaifu_;
    QString sAppPath_;
    QString recordPath_;
    GameState* st_ = nullptr;
    records::SettingsStore* store_ = nullptr;
    std::function<void()> loadIni_;
    frmData* data_ = nullptr;
    frmSetup* setup_ = nullptr;
    frmHaifu* haifu_ = nullptr;
    bool ending_ = false;
};

}  // namespace zenvale
