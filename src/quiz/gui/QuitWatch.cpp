#include "quiz/gui/QuitWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace QuitWatch {

namespace {

bool quitting = false;

// Sees the Quit event on its way to the application object, before the
// application closes its windows for it.
class Watcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            quitting = true;
            // When a window refuses to close, the quit is called off and
            // the program runs on: forget the request at the next turn.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { quitting = false; });
        }
        return false;
    }
};

} // namespace

void watch()
{
    static QPointer<Watcher> watcher;
    QCoreApplication *app = QCoreApplication::instance();
    if (watcher || !app)
        return;
    watcher = new Watcher(app);
    app->installEventFilter(watcher);
}

bool isQuitting()
{
    return quitting;
}

} // namespace QuitWatch
