#include "app/gui/Windows.h"

#include <QApplication>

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
