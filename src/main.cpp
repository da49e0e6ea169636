#include "app/gui/Application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends when the start window closes or on Quit, not when
    // its last window closes (the start window hides during a quiz).
    app.setQuitOnLastWindowClosed(false);
    orvantor::installMessageBoxes();
    if (!orvantor::startUp())
        return 0;
    return app.exec();
}
