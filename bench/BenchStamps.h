#pragma once

// What a start-up child stamps and prints, for bench_coldstart and the bare
// Qt program it compares the program with: main() entered, the opening
// steps done, the watched window's first paint, the moment the window is
// ready (at once when nothing has to be waited for), the resident memory
// then.
#include "BenchChild.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace benchchild {

class Stamps : public QObject
{
public:
    qint64 atMain = 0;
    qint64 openingDone = 0;
    bool (*isWatched)(QWidget *window) = nullptr;
    bool (*isReady)() = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()
            && isWatched(static_cast<QWidget *>(watched)->window())) {
            seen_ = true;
            // Once the paint is done; then as soon as the window is ready (a
            // message box may be showing meanwhile).
            QTimer::singleShot(0, this, [this] {
                painted_ = nowNs();
                waitUntilReady();
            });
        }
        return false;
    }

private:
    void waitUntilReady()
    {
        if (!isReady()) {
            QTimer::singleShot(1, this, [this] { waitUntilReady(); });
            return;
        }
        printValues({atMain, openingDone, painted_, nowNs(), residentKb()});
        // Nothing after that is measured.
        std::_Exit(0);
    }

    bool seen_ = false;
    qint64 painted_ = 0;
};

} // namespace benchchild
