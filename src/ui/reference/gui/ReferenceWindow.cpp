/*
 * Gives the reference windows their shared behaviour: each is deleted when closed and answers File
 * > Close Window. Key presses from controls handed to passTabKeys reach eventFilter, which
 * consumes a press only when selectTabByDigit takes it. Presses that reach the window itself are
 * all accepted, so none goes on to a parent.
 */
#include "ui/reference/gui/ReferenceWindow.h"

#include "ui/widgets/gui/TabKeys.h"

#include <QKeyEvent>
#include <QTabWidget>

ReferenceWindow::ReferenceWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Menu::attachTo(this);
}

void ReferenceWindow::enableMenuItems()
{
    Menu::enable(QStringLiteral("FileCloseWindow"));
}

bool ReferenceWindow::menuAction(const QString &itemName)
{
    if (itemName != QLatin1String("FileCloseWindow"))
        return false;
    close();
    return true;
}

void ReferenceWindow::passTabKeys(QWidget *control)
{
    control->installEventFilter(this);
}

bool ReferenceWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (tabPanel_ && event->type() == QEvent::KeyPress
        && selectTabByDigit(tabPanel_, static_cast<QKeyEvent *>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void ReferenceWindow::keyPressEvent(QKeyEvent *event)
{
    if (tabPanel_)
        selectTabByDigit(tabPanel_, event);
    // Every key counts as handled here.
    event->accept();
}
