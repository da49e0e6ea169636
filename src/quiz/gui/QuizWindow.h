#pragma once

#include "app/gui/Menu.h"
#include "quiz/QuizChallenge.h"
#include "quiz/QuizEngine.h"
#include "quiz/gui/SecondsTimer.h"

#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <memory>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class CorrectWindow;

// What every challenge window shows and does alike, as a thin shell over a
// quiz::QuizEngine: the answer entry, the answer button, the readouts of the
// questions, guesses, seconds and score left, the countdown bar, the
// explanation label, the question and quiz timers, Stop Quiz Now, the
// "Correct!" announcement and the way to the results window.
//
// The window has its own menu bar from the shared menu; it enables and
// handles Quiz > Stop Quiz Now (Ctrl+period, which works with the bar
// hidden too) while its quiz can be stopped.
//
// Building a challenge window on it (see C1Window and C7Window). The
// challenge's row in quiz/ChallengeCatalogue already gives its number,
// title, menu item, start button, pictures and results window; the window
// itself lives in src/challenges/<name>/gui/ and its quiz logic, a
// quiz::QuizChallenge, in src/challenges/<name>/:
//   - derive, and pass the constructor the challenge and the answer entry:
//     a SelectEditField for typed answers, a SubscriptEditField for typed
//     formulas (both in ui/widgets/gui), a plain QLineEdit that the window
//     hides for answers given otherwise;
//   - give canvas() the window's content size (setFixedSize) and place the
//     common controls and your own on it, place() setting the pixel font;
//     shared controls come from ui/widgets/gui, drawn formulas from
//     FormulaCanvas (ui/formula/gui) with a style of ui/formula/FormulaStyles;
//   - show your own controls' state in renderChallenge(), which runs after
//     every change of the engine; choice buttons call engine().choose(),
//     and controls that take the answer follow engine().isEntryEnabled()
//     and isEntryMarked(); each new question puts the keyboard back in the
//     answer entry (a hidden entry leaves the focus where it is);
//   - add an accessor that returns the open window or makes one
//     (QuizWindow::openOrMake<W>(number)), and register it with one line in
//     src/app/shell/gui/ChallengeRegistry.cpp. The start window, the Quiz
//     menu and "Try Again" then reach it by its number; nothing else names
//     the window, and nothing below the shell includes its header.
//
// The quiz starts when the window is first shown, since every window
// instance runs exactly one quiz. The engine decides everything; the window
// forwards the user's actions and timer ticks and re-renders on every
// change. A close from the window manager acts as Stop Quiz Now; the window
// closes once its results window closes it (or when the program quits).
// When a question cannot be set up, the window shows the engine's message
// in a message box once it is up and then waits, its answer controls off,
// for Stop Quiz Now or a close.
class QuizWindow : public QMainWindow, public MenuClient
{
    Q_OBJECT

public:
    // The window takes the challenge and the answer entry (reparented into
    // the window; a hidden plain field for challenges that are not typed).
    QuizWindow(std::unique_ptr<quiz::QuizChallenge> challenge, QLineEdit *responseField,
               QWidget *parent = nullptr);
    ~QuizWindow() override;

    quiz::QuizEngine &engine() { return *engine_; }
    const quiz::QuizEngine &engine() const { return *engine_; }
    int challengeNumber() const { return challengeNumber_; }
    quiz::QuizChallenge &challenge() const { return *challenge_; }

    // The common controls, by their names.
    QWidget *canvas() const { return canvas_; }
    QLineEdit *responseField() const { return responseField_; }
    QLabel *remainingField() const { return remainingField_; }
    QLabel *GuessField() const { return guessField_; }
    QProgressBar *TimeLimitBar() const { return timeLimitBar_; }
    QLabel *TimeLimitReadout() const { return timeLimitReadout_; }
    QLabel *soFarField() const { return soFarField_; }
    QLabel *explanationLabel() const { return explanationLabel_; }
    QPushButton *answerButton() const { return answerButton_; }
    SecondsTimer *questionTimer() { return &questionTimer_; }
    SecondsTimer *quizTimer() { return &quizTimer_; }
    // The menu's Stop Quiz Now command (Ctrl+period).
    static QAction *stopQuizNowAction();
    // The "Correct!" announcement while one shows over this window.
    CorrectWindow *announcement() const;

    // Whether the window's menu bar shows while it is in front.
    void setMenuBarVisible(bool visible);
    bool isMenuBarVisible() const { return menuBarVisible_; }

    // The Stop Quiz Now command: opens the results with the score as it
    // stands.
    void stopQuizNow();

    // The open window of a challenge number, nullptr when none is open.
    static QuizWindow *openWindow(int challengeNumber);

    // A challenge window's accessor: the open window of the number, or a
    // new W, shown (so its quiz starts).
    template <class W>
    static W *openOrMake(int challengeNumber)
    {
        if (auto *open = qobject_cast<W *>(openWindow(challengeNumber)))
            return open;
        auto *window = new W;
        window->show();
        return window;
    }

    // Return, or the keypad's Enter: the key that presses a window's
    // default button.
    static bool pressesDefaultButton(const QKeyEvent *event);

    void enableMenuItems() override;
    bool menuAction(const QString &itemName) override;

protected:
    // The window's own controls follow the engine's state.
    virtual void renderChallenge() {}

    // A message over the window; returns once the user has read it.
    void showMessage(const QString &text);

    // Places a control and gives it the system font at a pixel size.
    static void place(QWidget *control, int left, int top, int width, int height,
                      int pixelSize = 0, bool bold = false);
    // Gives a control's text the colour, enabled or not, active or not.
    static void setTextColour(QWidget *control, const QColor &colour,
                              QPalette::ColorRole role = QPalette::WindowText);
    // A white background behind a text field or box, enabled or not.
    static void setWhiteBackground(QWidget *control);

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void render();
    void resetEntry(const QString &text);
    void showAnnouncement(int durationMs);
    void announcementClosed();
    // No question could be set up: the message, then the window waits for
    // Stop Quiz Now or a close, either of which ends the quiz.
    void showQuestionFailure(const QString &message);
    void showResults(const quiz::QuizOutcome &outcome);
    void applyMenuBarVisible(bool visible);

    std::unique_ptr<quiz::QuizChallenge> challenge_;
    quiz::QuizEngine *engine_ = nullptr;
    int challengeNumber_ = 0;

    QWidget *canvas_ = nullptr;
    QLineEdit *responseField_ = nullptr;
    QLabel *remainingField_ = nullptr;
    QLabel *guessField_ = nullptr;
    QProgressBar *timeLimitBar_ = nullptr;
    QLabel *timeLimitReadout_ = nullptr;
    QLabel *soFarField_ = nullptr;
    QLabel *explanationLabel_ = nullptr;
    QPushButton *answerButton_ = nullptr;
    SecondsTimer questionTimer_;
    SecondsTimer quizTimer_;
    QPointer<CorrectWindow> announcement_;
    QPointer<QWidget> focusBeforeAnnouncement_;

    bool opened_ = false;
    bool wasActive_ = false;
    bool menuBarVisible_ = true;
};
