/*
 * Tracks the backdrop window through one guarded pointer shared by the accessors. backdropWindow()
 * makes and shows one on demand, openBackdropWindow() only looks, and closeBackdropWindow() closes
 * the current one. The pointer is cleared as soon as a close is accepted, so a new backdrop can be
 * made before Qt deletes the old one.
 */
#include "quiz/gui/BackdropWindow.h"

#include <QCloseEvent>
#include <QPalette>
#include <QPointer>

namespace {
QPointer<BackdropWindow> &slot()
{
    // QPointer also turns null by itself when the widget is deleted by any other means.
    static QPointer<BackdropWindow> instance;
    return instance;
}
} // namespace

BackdropWindow::BackdropWindow() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("BackdropWindow"));
    setWindowTitle(QStringLiteral("Orvantor's Challenge"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    QPalette black = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        black.setColor(group, QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    resize(300, 300);
    setWindowState(Qt::WindowFullScreen);
}

void BackdropWindow::closeEvent(QCloseEvent *event)
{
    // The base handler runs first so that isAccepted() below reflects its decision.
    QWidget::closeEvent(event);
    // A closed window is gone for the accessor at once, though Qt deletes
    // it only later: the next reference makes a new one.
    if (event->isAccepted() && slot() == this)
        slot().clear();
}

BackdropWindow *backdropWindow()
{
    if (!slot()) {
        slot() = new BackdropWindow;
        slot()->show();
    }
    return slot().data();
}

BackdropWindow *openBackdropWindow()
{
    return slot().data();
}

void closeBackdropWindow()
{
    if (BackdropWindow *backdrop = slot().data())
        backdrop->close();
}
