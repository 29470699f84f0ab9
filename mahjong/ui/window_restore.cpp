// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_restore.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace zenvale {

// The filter is parented to the window and so is deleted with it; the native window may not exist
// yet, so it is looked for again at each Show.
WindowRestore::WindowRestore(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
    watchNativeWindow();
}

bool WindowRestore::minimised() const {
    return window_->windowState() & Qt::WindowMinimized;
}

void WindowRestore::watchNativeWindow() {
    QWindow* native = window_->windowHandle();
    // A native window already watched is skipped, so its filter is installed once.
    if (!native || native == watched_) return;
    watched_ = native;
    native->installEventFilter(this);
}

void WindowRestore::showRestored() {
    // Only a hidden window's native window is destroyed; show() below then makes a fresh one whose
    // hints carry no minimised start.
    if (minimisedSinceMade_ && !window_->isVisible()) {
        if (QWindow* native = window_->windowHandle()) native->destroy();
        minimisedSinceMade_ = false;
    }
    hiddenWhileMinimised_ = false;
    // The minimised bit is cleared before show, so the window maps restored.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
}

bool WindowRestore::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Show) watchNativeWindow();
        // Any minimise marks the current native window until showRestored replaces it.
        if (event->type() == QEvent::WindowStateChange && minimised()) minimisedSinceMade_ = true;
    } else if (watched == watched_ && event->type() == QEvent::Expose && window_->isVisible()) {
        // Back on the screen while still counted as minimised: a restore nobody reported.
        if (!watched_->isExposed()) {
            // Going off the screen records whether the window was minimised at that moment.
            hiddenWhileMinimised_ = minimised();
        } else if (hiddenWhileMinimised_ && minimised()) {
            hiddenWhileMinimised_ = false;
            // The restore is queued and checks its conditions again when it runs, since the state
            // may change in between.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (minimised() && watched_ && watched_->isExposed())
                        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zenvale
