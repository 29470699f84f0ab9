// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_platform.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTime>

#include <algorithm>
#include <cmath>

#include "name_width.h"

namespace zenvale {

// For example 10:00:00.250 gives 36000250 ms, so 36000.25 s.
double QtClock::secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// Single-shot, so each wait gets at most one wake-up.
QtEventPump::QtEventPump() { wakeUp_.setSingleShot(true); }

void QtEventPump::pumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtEventPump::waitForEvents(double maxSeconds) {
    // The single-shot timer guarantees the blocking wait ends in time even if nothing else happens.
    const double ms = std::clamp(std::ceil(maxSeconds * 1000.0), 1.0, 3600.0 * 1000.0);
    // Starting the timer again replaces a wake-up still pending from an earlier wait. The ceil and
    // clamp turn 0.0004 s into 1 ms, 2.5 s into 2500, and anything below zero into 1, while one
    // hour keeps the int cast in range.
    wakeUp_.start(static_cast<int>(ms));
    // WaitForMoreEvents blocks when the queue is empty. The timer's event is what ends the block
    // if no input comes.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool confirm(QWidget* parent, const QString& message, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, message, QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Cancel is both the default and the escape button, so Enter or Esc never confirms.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

std::unique_ptr<QInputDialog> makeTextDialog(QWidget* parent, const QString& prompt, const QString& title,
                                             const QString& defaultText) {
    QString label = prompt;
    // "\r\n" is replaced first, so it becomes one line break, not two.
    label.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setTextValue(defaultText);
    return dialog;
}

std::unique_ptr<QInputDialog> makeNameDialog(QWidget* parent, const QString& prompt, const QString& title,
                                             const QString& defaultText) {
    // The default is cut before the validator is attached, so the starting text already fits the
    // limit.
    auto dialog = makeTextDialog(parent, prompt, title, leftByWidth(defaultText, kNameWidthLimit));
    // If no line edit is found, the dialog is returned without the width check.
    if (auto* line = dialog->findChild<QLineEdit*>()) line->setValidator(new NameValidator(line));
    return dialog;
}

namespace {
// An accepted dialog with an empty line gives the same result as a cancel.
QString answerOf(QInputDialog& dialog) { return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString(); }
}  // namespace

QString askText(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) {
    // The dialog is owned by a temporary unique_ptr and destroyed once the answer is read.
    return answerOf(*makeTextDialog(parent, prompt, title, defaultText));
}

QString askName(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) {
    return answerOf(*makeNameDialog(parent, prompt, title, defaultText));
}

}  // namespace zenvale
