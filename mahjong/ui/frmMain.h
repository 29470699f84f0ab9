#pragma once
// The title window: the subtitle, the title picture, the version and the four buttons with
// which the program starts and to which it returns after a game.

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace zenvale {

class frmMain : public QWidget {
    Q_OBJECT
public:
    static inline const QString kProgramTitle = QStringLiteral("Zenvale");
    static inline const QString kVersion = QStringLiteral("ver 0.20");

    explicit frmMain(QWidget* parent = nullptr);

    // Program start: centre, set the version and show, note the program folder.
    void programStart(const QString& programFolder);

    // The program folder with a trailing separator (set by programStart).
    const QString& sAppPath() const { return sAppPath_; }

    // Called on the way out after the player confirmed quitting (the record file is written here).
    std::function<void()> fnProgramEnd;
    // Asks the quit question; replaced in tests so no modal box blocks them.
    std::function<bool(const QString& message, const QString& title)> askConfirm;

    QPushButton* cmdInitialize() const { return cmdInitialize_; }
    QPushButton* cmdOption() const { return cmdOption_; }
    QPushButton* cmdPrivate() const { return cmdPrivate_; }
    QPushButton* cmdQuit() const { return cmdQuit_; }
    QLabel* lblVersion() const { return lblVersion_; }

signals:
    void programEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdQuit_Click();

    QLabel* lblSubTitle_;
    QLabel* imgTitle_;
    QLabel* lblVersion_;
    QPushButton* cmdInitialize_;
    QPushButton* cmdOption_;
    QPushButton* cmdPrivate_;
    QPushButton* cmdQuit_;
    QString sAppPath_;
};

}  // namespace zenvale
