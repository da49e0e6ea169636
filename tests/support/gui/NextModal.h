#pragma once

// Acts on the next modal dialog of a class that comes up while a GUI test
// runs: the call that shows such a dialog returns only once it has closed,
// so the test hands over what to do with it before that call.

#include <QApplication>
#include <QTimer>

#include <functional>

template <class Dialog>
void onNextModal(std::function<void(Dialog *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}
