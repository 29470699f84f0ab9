// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_platform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace tessaro {

double QtClock::secondsSinceMidnight() {
    // Milliseconds of the day over 1000, so 12:00:00.250 gives 43200.25; the value drops back to 0
    // at midnight.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtPump::pumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPump::waitForEvents(double maxSeconds) {
    // The single-shot timer guarantees a wake-up; any other event wakes us earlier.
    QTimer wake;
    wake.setSingleShot(true);
    // The wait is rounded up to whole milliseconds, with at least 1: 0.0004 seconds gives 1 ms,
    // and zero or negative gives 1 ms too. The timer starts before the wait so that processEvents
    // has an event that ends it; it is destroyed on return, so it never fires later.
    wake.start(std::max(1, static_cast<int>(std::ceil(maxSeconds * 1000.0))));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QString qtLineBreaks(const std::string& text) {
    QString s = QString::fromStdString(text);
    // "\r\n" is replaced first so that it becomes one newline and not two: "a\r\nb" gives "a\nb",
    // and any lone '\r' left is then turned into '\n'.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

bool QtDialogs::confirm(const std::string& message, const std::string& title) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), qtLineBreaks(message),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Cancel);
    // Only OK returns true; Cancel, Enter on the default button and closing the box all return
    // false.
    return box.exec() == QMessageBox::Ok;
}

void QtDialogs::inform(const std::string& message, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), qtLineBreaks(message), QMessageBox::Ok,
                    parent_);
    box.exec();
}

std::string QtDialogs::askText(const std::string& prompt, const std::string& title,
                               const std::string& defaultText) {
    // With a null parent_ the dialog opens as a top-level window.
    QInputDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("askTextDialog"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(qtLineBreaks(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    // A cancelled dialog returns the same empty text as an accepted empty entry.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

}  // namespace tessaro
