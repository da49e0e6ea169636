#pragma once

#include "quiz/QuizOutcome.h"

#include <QObject>
#include <QString>

namespace quiz {

// The logic of a challenge's results window, made with the outcome of the
// quiz that ended. The window calls open() once when it is made, shows the
// three texts, and forwards its two buttons and any close request from the
// window manager; the signals ask it to do the window steps.
class QuizResults : public QObject
{
    Q_OBJECT

public:
    explicit QuizResults(const QuizOutcome &outcome, QObject *parent = nullptr);

    int challengeNumber() const { return outcome_.challengeNumber; }
    const QuizOutcome &outcome() const { return outcome_; }

    // Fills the heading (with the user's name as it is now), the score and
    // the total time from the outcome, then has the outcome recorded. Runs
    // once; a second call does nothing.
    void open();

    QString heading() const { return heading_; }
    QString finalScore() const { return finalScore_; }
    QString timeElapsed() const { return timeElapsed_; }

    // "Try Again": asks the window to close the challenge window and itself
    // and to show a new challenge window, then marks the new quiz's score as
    // not yet recorded.
    void tryAgain();
    // "Menu": asks the window to go back to the start window.
    void menu();
    // A close request from the window manager acts as "Menu", unless one of
    // the buttons has run already; either way the window then lets the close
    // go ahead.
    void closeRequested();
    // One of the buttons (or a close request) has run.
    bool isFinished() const { return finished_; }

signals:
    // Close the challenge window and this window; make and show a new
    // challenge window, its menu bar hidden when hideMenuBar is true.
    void tryAgainRequested(bool hideMenuBar);
    // Show the start window, close the backdrop when closeBackdrop is true,
    // close the challenge window and this window.
    void menuRequested(bool closeBackdrop);

private:
    QuizOutcome outcome_;
    bool opened_ = false;
    bool finished_ = false;
    QString heading_;
    QString finalScore_;
    QString timeElapsed_;
};

} // namespace quiz
