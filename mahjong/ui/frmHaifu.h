// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record window "牌譜": the kept half-games, newest first, and one of them replayed on the
// table window's controls. → / ← one event, ↓ / ↑ next / previous hand, Home / End start / end
// of the game, Space plays on by itself at the chosen speed; a list of the hands to jump to. At a
// hand's end the result: the score window for a win, tenpai and payments for a draw, the penalty;
// at the end of the game the final standings. The record can be copied as JSON or saved under
// another name. A file dropped on the window or picked in the file dialog opens the same way.

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "haifu_game.h"
#include "platform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace zenvale {

class frmDisp;
class frmInfo;
class frmScore;
class TableView;
struct Table;

namespace haifu {
class TileMarks;
}

class frmHaifu : public QWidget {
    Q_OBJECT
  public:
    // Play speeds, milliseconds between events.
    static constexpr int kSpeeds[3] = {1500, 700, 250};

    explicit frmHaifu(QWidget* parent = nullptr);
    ~frmHaifu() override;

    // Opening from the title window: show the records of `logFolder`, hide the opener.
    void openFrom(QWidget* opener, const QString& logFolder);
    // The list afresh from the folder.
    void refreshList();
    // Opens a record file; a file that cannot be read at all gets a message and the list stays.
    bool openFile(const QString& path);
    // Shows a game already read.
    void showGame(haifu::OpenedGame game);

    // Stepping: one event, one hand, the ends of the game; each stops at the ends.
    void stepForward();
    void stepBack();
    void nextHand();
    void previousHand();
    void gameStart();
    void gameEnd();
    void jumpToHand(int hand);
    void setPlaying(bool playing);
    void setAllOpen(bool allOpen);

    int hand() const { return hand_; }
    int step() const { return step_; }
    bool playing() const { return timer_.isActive(); }
    bool atGameEnd() const;
    bool atHandEnd() const;
    const haifu::OpenedGame& game() const { return game_; }

    // The record's JSON on the clipboard; the record saved as a file (a failed write gets a
    // message and changes nothing).
    void copyRecord();
    QByteArray recordJson() const;
    bool saveRecordAs(const QString& path);

    // Controls, for tests and pictures.
    QTreeWidget* lstRecords() const { return lstRecords_; }
    frmDisp* table() const { return disp_; }
    frmScore* scoreWindow() const { return score_; }
    frmInfo* standingsWindow() const { return info_; }
    QLabel* lblResult() const { return lblResult_; }
    QLabel* lblPosition() const { return lblPosition_; }
    QComboBox* cboHands() const { return cboHands_; }
    QComboBox* cboSpeed() const { return cboSpeed_; }
    QCheckBox* chkAllOpen() const { return chkAllOpen_; }
    QPushButton* cmdOpen() const { return cmdOpen_; }
    QPushButton* cmdPlay() const { return cmdPlay_; }
    bool showingList() const;

    // Replaced in tests: the message box, the file dialogs.
    std::function<void(const QString& message)> reportProblem;
    std::function<QString()> askOpenPath;
    std::function<QString(const QString& suggested)> askSavePath;

  signals:
    void closed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QWidget* buildListPage();
    QWidget* buildReplayPage();
    void openSelected();
    void showList();
    void redraw();
    void showResult();
    void fillHands();
    void playTick();

    QStackedWidget* pages_;
    QTreeWidget* lstRecords_;
    QPushButton* cmdOpen_;
    frmDisp* disp_;
    haifu::TileMarks* marks_;
    QLabel* lblPosition_;
    QLabel* lblResult_;
    QComboBox* cboHands_;
    QComboBox* cboSpeed_;
    QCheckBox* chkAllOpen_;
    QPushButton* cmdPlay_;
    frmScore* score_;
    frmInfo* info_;

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<EventPump> pump_;
    std::unique_ptr<TableView> view_;
    std::unique_ptr<Table> t_;

    QTimer timer_;
    QString folder_;
    QString lastPath_;  // the file the game came from
    QWidget* opener_ = nullptr;
    haifu::OpenedGame game_;
    int hand_ = 0;
    int step_ = 0;
    bool allOpen_ = true;
};

}  // namespace zenvale
