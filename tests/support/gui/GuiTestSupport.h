#pragma once

#include <QPair>
#include <QRect>
#include <QString>

class QColor;
class QImage;
class QLineEdit;
class QWidget;

// Shared helpers for the tests that drive windows.
namespace TestSupport {

// Points XDG_CONFIG_HOME at the folder, puts Globals back to their state of
// process start and sets the application up as its start does: the special
// texts and the menus' handlers.
void setUpApplication(const QString &configHome);

// setUpApplication, then as a user's start finds it: the default
// preferences, the British spelling table, the data texts loaded and each
// quiz's score written to the score file.
void setUpApplicationWithData(const QString &configHome);

// Deletes every window that is left (their menus go with them).
void deleteWindows();

// Stops the quiz of every challenge window, closes every window, then
// deletes what is left.
void closeEverything();

// Lets the "Correct!" announcement's timer fire now instead of after its
// time, and waits until it is gone.
void finishAnnouncement();

// Empties the field, types the text into it and presses Return there.
void typeAnswer(QLineEdit *field, const QString &text);

// Puts the caret of the field at the index, then types the text there or
// pastes it from the clipboard.
void typeOrPasteAt(QLineEdit *field, int caret, const QString &text, bool paste);

// Brings the window to the front (the offscreen platform does not always
// hand the activation back when a window in front closes).
void activate(QWidget *w);

// Closes the About box and waits until it is gone.
void closeAbout();

// The rows (top and bottom) that hold ink in columns x0 to x1 of a picture;
// an empty range as (-1, -1).
QPair<int, int> inkRows(const QImage &picture, int x0, int x1);

// The smallest rectangle that holds every inked pixel.
QRect inkBox(const QImage &picture);

// Every clearly inked pixel has the colour (antialiased edges aside).
bool inkedIn(const QImage &picture, const QColor &colour);

} // namespace TestSupport
