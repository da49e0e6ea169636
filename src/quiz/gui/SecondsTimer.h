#pragma once

#include <QTimer>

// A timer that ticks once a second and can stand still part-way through a
// second: paused, it keeps what was left of the second, and resumed, it
// runs that rest out before it ticks on at whole seconds. So neither the
// time it stood still nor the part of a second before it is lost, however
// often it is paused.
class SecondsTimer : public QTimer
{
    Q_OBJECT

public:
    explicit SecondsTimer(QObject *parent = nullptr);

    // A whole second to the first tick; a paused second is forgotten.
    void startAfresh();
    // Stops, keeping what was left of the second.
    void pause();
    // The rest of the paused second to the next tick (a whole second when
    // none was paused), then whole seconds.
    void resume();

    // What was left of the second when it was paused; -1 when it is not
    // paused.
    int secondLeftMs() const { return secondLeftMs_; }

private:
    int secondLeftMs_ = -1;
};
