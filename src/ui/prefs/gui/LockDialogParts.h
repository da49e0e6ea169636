#pragma once

#include <QRect>
#include <QString>

class Canvas;
class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;
class SelectEditField;

// What the Lock dialog and the password prompt have in common: a black
// window of a fixed content size with the menu bar, white texts, password
// fields and the caution icon (the program icon with its mask) at the top
// left.
namespace lockparts {

// Makes the window a movable modal window (no close, minimise or maximise
// button, not resizable) of that content size, black, with the menu bar,
// over which the help and the about box stay usable; returns its content
// widget.
QWidget *setUpWindow(QMainWindow *window, const QString &title, int width, int height);

// The caution icon's canvas at (13, 13), 90 x 84, with the program icon
// scaled onto it through its mask; takes no focus.
Canvas *cautionIconCanvas(QWidget *content);

// A white label of that pixel size and alignment (several lines when
// wrapping), its text shown as plain text.
QLabel *whiteLabel(QWidget *content, const QRect &geometry, int pixelSize, Qt::Alignment alignment,
                   bool wrap, const QString &text = QString());

// A bordered password field, 12 pixels, black on white, typed characters
// shown as bullets.
SelectEditField *passwordField(QWidget *content, const QRect &geometry);

// A push button with a 12-pixel caption that Return does not press.
QPushButton *pushButton(QWidget *content, const QRect &geometry, const QString &caption);

// Places the window, about to be shown for the first time, over the middle
// of its parent window, or of the screen without one.
void placeWindow(QWidget *window);

} // namespace lockparts
