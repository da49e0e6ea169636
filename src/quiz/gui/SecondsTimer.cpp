#include "quiz/gui/SecondsTimer.h"

SecondsTimer::SecondsTimer(QObject *parent) : QTimer(parent)
{
    setInterval(1000);
    // Seconds as long as the clock's: a default timer may fire up to 5%
    // early, which would count a 100-second quiz as 105 seconds.
    setTimerType(Qt::PreciseTimer);
    // After the rest of a paused second, whole seconds again.
    connect(this, &QTimer::timeout, this, [this] {
        if (interval() != 1000)
            setInterval(1000);
    });
}

void SecondsTimer::startAfresh()
{
    secondLeftMs_ = -1;
    start(1000);
}

void SecondsTimer::pause()
{
    if (isActive())
        secondLeftMs_ = remainingTime();
    stop();
}

void SecondsTimer::resume()
{
    start(secondLeftMs_ >= 0 ? secondLeftMs_ : 1000);
    secondLeftMs_ = -1;
}
