#pragma once

#include <QPointer>
#include <QWidget>

class QScreen;

// Every window class has a single implicit instance, reached through an
// accessor named after the window and created on first reference:
//
//     HelpWindow *helpWindow()
//     {
//         static QPointer<HelpWindow> instance;
//         return Windows::instance(instance);
//     }
//
// The first call creates the window and shows it (a window is visible when
// created, so creating it opens it); later calls return the same window and
// leave it as it is. A window that closes is destroyed (it sets
// Qt::WA_DeleteOnClose), the QPointer goes null, and the next reference
// creates a fresh one whose opening runs again. Windows::show brings an
// existing window to the front (the framework's Show).
namespace Windows {

// Asks the window manager for the frame of a movable modal window: a title
// bar to move the window by, and no close, minimise or maximise button. The
// window manager's own close command (Alt+F4 and the like) still reaches
// the window's close event. A dialog stays a dialog. Called in the
// window's constructor, before it is shown.
void setMovableModalFrame(QWidget *window);

// Shows the window, or brings it to the front when it is open.
void show(QWidget *window);

template <class W>
W *instance(QPointer<W> &slot)
{
    if (!slot) {
        slot = new W;
        slot->show();
    }
    return slot.data();
}

// The application's windows and dialogs, shown or hidden (not menus or
// tool tips).
QList<QWidget *> openWindows();

// Puts a window that is about to show in the middle of the screen's free
// area, frame included, as the platform places a dialog (not where the
// window manager would put a new window).
void centreOnScreen(QWidget *window, QScreen *screen);

// Moves a window that is about to show so that its frame, as it will be
// drawn, has its top-left corner at the point: the inside goes below the
// frame to come, whether or not the toolkit knows the window's frame yet.
void moveFrameTo(QWidget *window, const QPoint &frameTopLeft, const QMargins &frame);

// Brings a minimised window straight back, for a window that blocks the rest
// of the program: minimised, it would leave nothing to work with. Called
// when the window's state has changed.
void undoMinimise(QWidget *window);

// True while an application-modal window is up: a window opened now would
// open behind it, blocked. Menu commands that open a window wait for it.
bool applicationModalWindowUp();

// The program's modal windows with a menu bar (a running quiz, its results,
// the preferences window, the Lock dialog, the password prompt) block the
// rest of the program. The help and the about box stay usable over them all
// the same, whenever they were opened: such a window, as soon as one of
// them blocks it, is attached to the one shown last (as its transient
// window), which lets it through. Message boxes and the like still block it
// while they are up.
//
// Called in the constructor of such a modal window.
void registerModalWindow(QWidget *modalWindow);
// The registered modal window in front of the others; nullptr when none is
// up.
QWidget *frontModalWindow();
// Called in the constructor of a window that stays usable over them.
void keepUsableOverModalWindows(QWidget *window);

} // namespace Windows
