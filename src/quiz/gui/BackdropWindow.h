#pragma once

#include <QWidget>

// The black full-screen window behind a quiz, covering the rest of the
// screen while a student works. It has no controls; the challenge window
// and its results window lie in front of it. Closing it destroys it.
class BackdropWindow : public QWidget
{
    Q_OBJECT

public:
    BackdropWindow();

protected:
    void closeEvent(QCloseEvent *event) override;
};

// The open backdrop, made (and shown full screen) when none is open.
BackdropWindow *backdropWindow();
// The open backdrop, nullptr when none is open.
BackdropWindow *openBackdropWindow();
// Closes the backdrop when one is open.
void closeBackdropWindow();
