// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_platform.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace zenvale {

double QtClock::secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

QtEventPump::QtEventPump() { wakeUp_.setSingleShot(true); }

void QtEventPump::pumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtEventPump::waitForEvents(double maxSeconds) {
    // The single-shot timer guarantees the blocking wait ends in time even if nothing else happens.
    const double ms = std::clamp(std::ceil(maxSeconds * 1000.0), 1.0, 3600.0 * 1000.0);
    wakeUp_.start(static_cast<int>(ms));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool confirm(QWidget* parent, const QString& message, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, message, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

std::unique_ptr<QInputDialog> makeTextDialog(QWidget* parent, const QString& prompt, const QString& title,
                                             const QString& defaultText) {
    QString label = prompt;
    label.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setTextValue(defaultText);
    return dialog;
}

QString askText(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) {
    const auto dialog = makeTextDialog(parent, prompt, title, defaultText);
    if (dialog->exec() != QDialog::Accepted) return QString();
    return dialog->textValue();
}

}  // namespace zenvale
