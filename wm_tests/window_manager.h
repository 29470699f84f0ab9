// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window manager does to a program's windows, for tests run under a real one
// (with_window_manager.sh starts Xvfb and openbox): its close (the title bar's button), its
// restore of a minimised window (a task bar's click), and what it says a window's state is.
// The requests go through wmctrl, the state is read with xprop, as any other client would.

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace wmtest {

inline QString windowId(const QWidget* w) {
    return QStringLiteral("0x%1").arg(w->winId(), 0, 16);
}

// Runs a command to its end (at most ten seconds); true when it succeeded.
inline bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(10000)) return false;
    if (output) *output = QString::fromLocal8Bit(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The window manager's close: it sends WM_DELETE_WINDOW to the program.
inline bool closeByWindowManager(const QWidget* w) {
    return run(QStringLiteral("wmctrl"), {"-i", "-c", windowId(w)});
}

// Activation as a task bar does it: a minimised window is restored, raised and focused.
inline bool activateByWindowManager(const QWidget* w) {
    return run(QStringLiteral("wmctrl"), {"-i", "-a", windowId(w)});
}

// The window's state as the window manager keeps it (ICCCM WM_STATE).
enum class WmState { withdrawn, normal, iconic };
inline WmState wmState(const QWidget* w) {
    QString out;
    if (!run(QStringLiteral("xprop"), {"-id", windowId(w), "WM_STATE"}, &out)) return WmState::withdrawn;
    if (out.contains(QLatin1String("window state: Normal"))) return WmState::normal;
    if (out.contains(QLatin1String("window state: Iconic"))) return WmState::iconic;
    return WmState::withdrawn;
}

// On the screen, for the program and for the window manager alike.
inline bool onScreen(const QWidget* w) {
    return w->isVisible() && !(w->windowState() & Qt::WindowMinimized) && wmState(w) == WmState::normal;
}
inline bool iconified(const QWidget* w) {
    return wmState(w) == WmState::iconic;
}
inline bool offScreen(const QWidget* w) {
    return !w->isVisible() && wmState(w) == WmState::withdrawn;
}

// Polls `condition` while events are handled, for at most `ms` milliseconds.
template <typename F>
bool waitFor(F condition, int ms = 5000) {
    return QTest::qWaitFor(condition, ms);
}

// Counts the close events a widget receives, taken or refused.
class CloseWatch : public QObject {
  public:
    explicit CloseWatch(QWidget* w) { w->installEventFilter(this); }
    int closes = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close) ++closes;
        return false;
    }
};

// Closes `w` through the window manager once it is on the screen and waits until the program
// has received the close (handled after this returns). False when either did not happen.
inline bool closeAndWait(QWidget* w) {
    if (!waitFor([w] { return onScreen(w); })) return false;
    CloseWatch watch(w);
    if (!closeByWindowManager(w)) return false;
    const bool received = waitFor([&] { return watch.closes > 0; });
    QCoreApplication::processEvents();
    return received;
}

// While a modal dialog runs its own event loop: once one shows, the window manager closes it.
// `result` tells what happened: 1 closed by the window manager's close, 0 not yet, -1 the dialog
// stayed open (it is then rejected, so the test goes on and fails).
inline void closeNextModal(int* result) {
    *result = 0;
    QTimer::singleShot(0, [result] {
        QWidget* modal = nullptr;
        if (!waitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; })) {
            *result = -1;
            return;
        }
        QPointer<QWidget> guard(modal);
        const bool closed = waitFor([&] { return guard && onScreen(guard); }) &&
                            closeByWindowManager(modal) &&
                            waitFor([&] { return !guard || !guard->isVisible(); });
        *result = closed ? 1 : -1;
        if (!closed && guard)
            if (auto* dialog = qobject_cast<QDialog*>(guard.data())) dialog->reject();
    });
}

}  // namespace wmtest
