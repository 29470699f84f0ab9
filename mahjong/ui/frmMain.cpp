// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "frmData.h"
#include "frmHaifu.h"
#include "frmSetup.h"
#include "look.h"
#include "player_name.h"
#include "qt_platform.h"
#include "record_store.h"

namespace zenvale {

namespace {
constexpr int kWidth = 305;
// The four buttons of the title and, below them, the record button.
constexpr int kHeight = 420;
constexpr QSize kPictureSize{265, 132};
constexpr int kButtonWidth = 185;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 6;

// Two phrases, the first with its blanks: the label breaks the line at the last blank.
constexpr const char* kSubTitle =
    QT_TRANSLATE_NOOP("zenvale::frmMain", "              四人打ち              麻雀シミュレーション");
}  // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(kProgramTitle);
    setWindowIcon(look::programIcon());
    look::feltWindow(this, kWidth, kHeight);

    const QString subTitle = tr(kSubTitle);
    lblSubTitle_ = new QLabel(subTitle, this);
    lblSubTitle_->setFont(look::font(14.25, true));
    QPalette subtitlePalette = lblSubTitle_->palette();
    subtitlePalette.setColor(QPalette::WindowText, look::kSubtitle);
    lblSubTitle_->setPalette(subtitlePalette);
    lblSubTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSubTitle_->setWordWrap(true);
    // The label is as wide as the first phrase with its blanks, so the line breaks at the blanks
    // and the second phrase stands on a line of its own.
    const QFontMetrics metrics(lblSubTitle_->font());
    const qsizetype secondPhrase = subTitle.lastIndexOf(QLatin1Char(' ')) + 1;
    const int width = std::max(metrics.horizontalAdvance(subTitle.left(secondPhrase)),
                               metrics.horizontalAdvance(subTitle.mid(secondPhrase))) + 2;
    lblSubTitle_->setGeometry((kWidth - width) / 2, 10, width, 56);

    imgTitle_ = new QLabel(this);
    imgTitle_->setGeometry((kWidth - kPictureSize.width()) / 2, 72, kPictureSize.width(), kPictureSize.height());
    imgTitle_->setPixmap(look::picture(QStringLiteral(":/art/title.svg"), kPictureSize, devicePixelRatioF()));

    lblVersion_ = new QLabel(this);
    lblVersion_->setFont(look::font(9));
    lblVersion_->setAlignment(Qt::AlignCenter);
    lblVersion_->setGeometry(20, 208, kWidth - 40, 18);

    const QString captions[] = {tr("スタート(&S)"), tr("設定(&O)"), tr("個人データ(&D)"), tr("終了(&Q)")};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(captions[i], this);
        buttons[i]->setFont(look::font(10.5));
        buttons[i]->setGeometry((kWidth - kButtonWidth) / 2, 234 + i * (kButtonHeight + kButtonGap), kButtonWidth,
                                kButtonHeight);
    }
    cmdHaifu_ = new QPushButton(tr("牌譜(&P)"), this);
    cmdHaifu_->setObjectName(QStringLiteral("cmdHaifu"));
    cmdHaifu_->setFont(look::font(10.5));
    cmdHaifu_->setGeometry((kWidth - kButtonWidth) / 2, 234 + 4 * (kButtonHeight + kButtonGap), kButtonWidth,
                           kButtonHeight);
    cmdInitialize_ = buttons[0];
    cmdOption_ = buttons[1];
    cmdPrivate_ = buttons[2];
    cmdQuit_ = buttons[3];
    cmdInitialize_->setDefault(true);
    cmdInitialize_->setFocus();

    askConfirm = [this](const QString& message, const QString& title) { return confirm(this, message, title); };
    askText = [this](const QString& prompt, const QString& title, const QString& defaultText) {
        return zenvale::askName(this, prompt, title, defaultText);
    };
    reportWriteFailure = [this](const QString& message) {
        QMessageBox::warning(isVisible() ? this : nullptr, kProgramTitle, message);
    };
    connect(cmdQuit_, &QPushButton::clicked, this, &frmMain::cmdQuit_Click);
    connect(cmdOption_, &QPushButton::clicked, this, &frmMain::cmdOption_Click);
    connect(cmdPrivate_, &QPushButton::clicked, this, &frmMain::cmdData_Click);
    connect(cmdHaifu_, &QPushButton::clicked, this, &frmMain::cmdHaifu_Click);
}

frmMain::~frmMain() = default;

void frmMain::attach(GameState& st, records::SettingsStore& store, std::function<void()> loadIni) {
    st_ = &st;
    store_ = &store;
    loadIni_ = std::move(loadIni);
}

void frmMain::programStart(const QString& programFolder) {
    lblVersion_->setText(kVersion);
    show();
    sAppPath_ = QDir::cleanPath(programFolder);
    if (!sAppPath_.endsWith(QLatin1Char('/'))) sAppPath_ += QLatin1Char('/');
    if (!st_) return;
    recordPath_ = records::recordPath(sAppPath_);
    records::fnPrivateYakuCountRead(*st_, records::recordReadPath(sAppPath_));
    if (loadIni_) loadIni_();
    QApplication::restoreOverrideCursor();
    fnPlayerNameGet(*st_, *store_, askText);
}

bool frmMain::fnProgramEnd() {
    if (ending_) return false;
    ending_ = true;
    if (!st_) return false;
    const QString failure = records::writeRecordFile(*st_, recordPath_);
    if (failure.isEmpty()) return true;
    if (reportWriteFailure)
        reportWriteFailure(tr("個人データを保存できませんでした。\n%1\n%2")
                               .arg(QDir::toNativeSeparators(recordPath_), failure));
    return false;
}

frmData* frmMain::dataWindow() {
    if (!data_) data_ = new frmData(this);
    return data_;
}

frmSetup* frmMain::setupWindow() {
    if (!setup_ && st_) setup_ = new frmSetup(*st_, *store_, this);
    return setup_;
}

void frmMain::cmdOption_Click() {
    if (frmSetup* menu = setupWindow()) menu->openFrom(this);
}

void frmMain::cmdData_Click() {
    if (st_) dataWindow()->openFrom(this, *st_);
}

frmHaifu* frmMain::haifuWindow() {
    if (!haifu_) haifu_ = new frmHaifu(this);
    return haifu_;
}

void frmMain::cmdHaifu_Click() {
    if (recordPath_.isEmpty()) return;
    haifuWindow()->openFrom(this, records::gameLogFolder(sAppPath_));
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter presses the button that has the focus, else the default button.
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            (focused ? focused : cmdInitialize_)->click();
            return;
        }
        case Qt::Key_Escape:
            cmdQuit_->click();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void frmMain::cmdQuit_Click() {
    if (!askConfirm(tr("%1を終了しますか？").arg(kProgramTitle), tr("確認"))) return;
    fnProgramEnd();
    emit programEnded();
    // exit, not quit: quit first asks every window to close, and the game's windows refuse.
    QCoreApplication::exit(0);
}

// Centred each time it shows: at the start, after a game, back from the settings or the record.
void frmMain::showEvent(QShowEvent* event) {
    look::centreOnScreen(this);
    QWidget::showEvent(event);
}

// The window manager's close ends the program at once; the record is written first, so the
// counts of this run are not lost.
void frmMain::closeEvent(QCloseEvent* event) {
    const bool first = !ending_;
    fnProgramEnd();
    event->accept();
    if (first) emit programEnded();
    // exit, not quit: quit first asks every window to close, and the game's windows refuse.
    QCoreApplication::exit(0);
}

}  // namespace zenvale
