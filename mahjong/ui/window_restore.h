// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window that the player minimises and the program hides and shows again (the table
// window, hidden at every deal): it comes back on the screen restored, however it was restored
// meanwhile — by the program, or by the window manager as a task bar does.
//
// Two things stand in the way under X11. The toolkit marks a window it minimises as one that
// starts minimised (the initial state of its WM_HINTS) and takes that mark back only when it
// restores the window itself; after a restore by the window manager the next map of the same
// native window comes up minimised again. And a restore that follows the minimise quickly may
// never be reported, so the window shows while it still counts as minimised.

#include <QObject>

class QWidget;
class QWindow;

namespace zenvale {

class WindowRestore : public QObject {
    Q_OBJECT
  public:
    explicit WindowRestore(QWidget* window);

    // Shows the window restored; a window minimised since its native window was made gets a
    // fresh native window, whose hints carry no minimised start.
    void showRestored();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watchNativeWindow();
    bool minimised() const;

    QWidget* window_;
    QWindow* watched_ = nullptr;
    bool minimisedSinceMade_ = false;    // the toolkit has minimised the native window
    bool hiddenWhileMinimised_ = false;  // it went off the screen while minimised
};

}  // namespace zenvale
