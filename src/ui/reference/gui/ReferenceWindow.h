#pragma once

#include "app/gui/Menu.h"

#include <QMainWindow>

class QTabWidget;

// What the tabbed reference windows (help, naming) share: the window has its
// own menu bar and is destroyed when it closes; File > Close Window closes
// it; Ctrl with a digit picks a tab of its tab panel, and every key that
// reaches the window counts as handled.
class ReferenceWindow : public QMainWindow, public MenuClient
{
    Q_OBJECT

public:
    void enableMenuItems() override;
    bool menuAction(const QString &itemName) override;

protected:
    ReferenceWindow();

    // The tab panel that Ctrl with a digit picks from.
    void setTabPanel(QTabWidget *panel) { tabPanel_ = panel; }
    // A control inside the window that would otherwise take Ctrl with a
    // digit for itself (a text area, a list) passes it on to the window.
    void passTabKeys(QWidget *control);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTabWidget *tabPanel_ = nullptr;
};
