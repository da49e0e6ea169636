#include "app/gui/Windows.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace Windows {

void setMovableModalFrame(QWidget *window)
{
    if (!window)
        return;
    // A customised title bar with no button named: on X11 Qt turns it into
    // window-manager hints that offer no close, minimise or maximise
    // function (only moving and resizing; the windows' fixed sizes keep
    // them from being resized). Window managers that honour the hints draw
    // no such buttons; some (openbox) draw them all the same, and their
    // commands then act as the window's own way out.
    const Qt::WindowType type = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void show(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

// The frame the window manager draws around a window.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

// The window's frame, or before the window manager has framed it, that of
// another window of the program (they all wear the same decoration).
QMargins expectedFrame(const QWidget *window)
{
    QMargins frame = frameOf(window);
    if (!frame.isNull())
        return frame;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (const QWidget *other : all) {
        if (other == window || !other->testAttribute(Qt::WA_WState_Created)
            || other->isFullScreen())
            continue;
        frame = frameOf(other);
        if (!frame.isNull())
            return frame;
    }
    return {};
}

// The registered modal windows, in the order they were last shown.
QList<QPointer<QWidget>> &modalWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The windows that stay usable over the registered modal windows.
QList<QPointer<QWidget>> &keptWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// Attaches the window to the front modal window (as its transient window),
// which lets it through; Qt looks again at once, so a window that something
// else blocks (a message box) stays blocked until that closes.
void attachToFront(QWidget *window)
{
    QWidget *modal = frontModalWindow();
    QWindow *handle = window->windowHandle();
    if (modal && modal != window && handle && modal->windowHandle()
        && handle->transientParent() != modal->windowHandle())
        handle->setTransientParent(modal->windowHandle());
}

// A registered modal window has gone (hidden, or destroyed): the windows
// attached to it go to the modal window now in front, or stand on their own
// when none is left. (Left attached to a window that has gone, Qt would
// find them blocked by the one behind it without telling them so.)
void attachKeptWindowsAfter(const QWindow *gone)
{
    QList<QPointer<QWidget>> &windows = keptWindows();
    windows.removeAll(QPointer<QWidget>());
    const bool modalLeft = frontModalWindow() != nullptr;
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        QWindow *handle = window->windowHandle();
        if (!handle || (handle->transientParent() && handle->transientParent() != gone))
            continue;
        if (modalLeft)
            attachToFront(window);
        else if (handle->transientParent())
            handle->setTransientParent(nullptr);
    }
}

// Keeps the registered modal windows in the order of their showing (the
// prompt, for one, is shown again and again), and the kept windows attached
// to the one in front when one goes.
class ModalWindowWatch : public QObject
{
public:
    explicit ModalWindowWatch(QWidget *modalWindow) : QObject(modalWindow)
    {
        connect(modalWindow, &QObject::destroyed, this, [] { attachKeptWindowsAfter(nullptr); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show) {
            QList<QPointer<QWidget>> &windows = modalWindows();
            windows.removeAll(QPointer<QWidget>(window));
            windows.append(window);
        } else if (event->type() == QEvent::Hide) {
            attachKeptWindowsAfter(window->windowHandle());
        }
        return QObject::eventFilter(watched, event);
    }
};

// Lets a kept window through as soon as a registered modal window blocks
// it.
class UsableOverModalWindows : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            attachToFront(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QWidget *frontModalWindow()
{
    // The one shown last that is not hidden.
    QList<QPointer<QWidget>> &windows = modalWindows();
    windows.removeAll(QPointer<QWidget>());
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (!(*it)->isHidden())
            return it->data();
    }
    return nullptr;
}

bool applicationModalWindowUp()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (const QWidget *w : all) {
        if (w->isVisible() && w->windowModality() == Qt::ApplicationModal)
            return true;
    }
    return false;
}

void registerModalWindow(QWidget *modalWindow)
{
    if (!modalWindow)
        return;
    modalWindows().append(modalWindow);
    modalWindow->installEventFilter(new ModalWindowWatch(modalWindow));
}

void keepUsableOverModalWindows(QWidget *window)
{
    if (!window)
        return;
    keptWindows().append(window);
    window->installEventFilter(new UsableOverModalWindows(window));
}

void centreOnScreen(QWidget *window, QScreen *screen)
{
    if (!window)
        return;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrame(window);
    QRect outer(QPoint(0, 0), window->size().grownBy(frame));
    outer.moveCenter(area.center());
    // A window larger than the screen keeps its title bar in reach.
    outer.moveTopLeft(QPoint(qMax(outer.left(), area.left()), qMax(outer.top(), area.top())));
    moveFrameTo(window, outer.topLeft(), frame);
}

void moveFrameTo(QWidget *window, const QPoint &frameTopLeft, const QMargins &frame)
{
    if (!window)
        return;
    // The inside's place, which means the same whether or not the toolkit
    // knows the window's own frame yet (a move would place the inside
    // where the frame belongs until it does).
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}

void undoMinimise(QWidget *window)
{
    if (!window || !window->isMinimized())
        return;
    // After the window manager has finished with the minimise.
    QTimer::singleShot(0, window, [window] {
        if (!window->isMinimized())
            return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    });
}

QList<QWidget *> openWindows()
{
    QList<QWidget *> result;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Window || type == Qt::Dialog)
            result.append(w);
    }
    return result;
}

} // namespace Windows
