/*
 * Ctrl with the keys 1 to 9 picks one of the first nine tabs, by the key's distance from
 * Qt::Key_1.
 */
#include "ui/widgets/gui/TabKeys.h"

#include <QKeyEvent>
#include <QTabWidget>

bool selectTabByDigit(QTabWidget *tabs, const QKeyEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    const int tab = event->key() - Qt::Key_1;
    if (tab < 0 || tab >= tabs->count() || tab > 8)
        return false;
    tabs->setCurrentIndex(tab);
    return true;
}
