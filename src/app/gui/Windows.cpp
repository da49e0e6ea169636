#include "app/gui/Windows.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace Windows {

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

// The quiz and results windows, oldest first.
QList<QPointer<QWidget>> &quizWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The quiz window in front of all: the one opened last that is not hidden.
QWidget *frontQuizWindow()
{
    QList<QPointer<QWidget>> &windows = quizWindows();
    windows.removeAll(QPointer<QWidget>());
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (!(*it)->isHidden())
            return it->data();
    }
    return nullptr;
}

// Lets a window through that the quiz windows block: it becomes the front
// quiz window's transient window. Qt looks again at once, so a window that
// something else blocks (a message box) stays blocked until that closes.
class UsableDuringQuiz : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowBlocked) {
            auto *window = static_cast<QWidget *>(watched);
            QWidget *quiz = frontQuizWindow();
            QWindow *handle = window->windowHandle();
            if (quiz && quiz != window && handle && quiz->windowHandle()
                && handle->transientParent() != quiz->windowHandle())
                handle->setTransientParent(quiz->windowHandle());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void registerQuizWindow(QWidget *quizWindow)
{
    if (quizWindow)
        quizWindows().append(quizWindow);
}

void keepUsableDuringQuiz(QWidget *window)
{
    if (window)
        window->installEventFilter(new UsableDuringQuiz(window));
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
