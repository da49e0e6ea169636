#pragma once

#include "quiz/QuizChallenge.h"
#include "quiz/QuizOutcome.h"

#include <QObject>
#include <QString>
#include <optional>

namespace quiz {

struct ChallengeRow;

// The preferences a quiz runs by, read once as it begins: preferences saved
// while it runs take effect from the next quiz on.
struct QuizSettings
{
    int numberOfQuestions = 0;
    bool guessLimit = false; // a guess limit per question
    int guessesAllowed = 0;
    bool timeLimit = false; // a time limit per question
    int secondsAllowed = 0;
    bool showCurrentScore = false;
    bool showCorrectAnswer = false; // a reveal shows the answer, not a consolation
    bool announceCorrect = false;
    int announceDurationMs = 0; // as stored; the announcement's own rule applies
    bool blockInterface = false;

    // The shared quiz preferences and the challenge's number of questions
    // as Globals hold them now.
    static QuizSettings current(const ChallengeRow &row);
};

// The quiz that one challenge window runs: the questions left, the wrong
// guesses of the shown question, the running score, the elapsed time, the
// countdown of the shown question, and what the window shows for them.
//
// The engine owns no timer. It says when each of its two timers runs
// (questionTimerStarted / ...Stopped, quizTimerStarted / ...Stopped) and the
// window forwards one tick a second of each running timer (questionTick,
// quizTick). A tick that arrives while the engine holds its timer off is
// ignored.
//
// The window calls:
//   initializeQuiz()        when it opens (every window instance runs one quiz)
//   setEntryText(text)      whenever the user changes the answer entry
//   pressAnswerButton()     for a click on the answer button (judges the
//                           entry while a question is open, goes on while a
//                           lost question shows its answer; ignored while
//                           the button is hidden)
//   choose(text)            for a choice button (top challenge)
//   questionTick()          each tick of its question timer
//   quizTick()              each tick of its quiz timer
//   announcementFinished()  when the "Correct!" announcement has closed
//   stopQuizNow()           for the Stop Quiz Now command
//   closeRequested()        for a close request from the window manager
//   deactivate()            when the window stops being the active window
//                           (not when the announcement shows over it)
//   activate()              when the window is the active window again
//
// After each of these the engine emits changed() once when anything shown
// may have changed; the window then reads the queries below. The events
// entryFocusRequested, questionFailed, announcementRequested and
// resultsRequested follow changed(), so the window has rendered the new
// state when they come.
class QuizEngine : public QObject
{
    Q_OBJECT

public:
    enum class Phase {
        Idle,       // no quiz started yet
        Asking,     // a question is open for answers
        Announcing, // a right answer is being announced; the judging waits
        Revealed,   // a lost question shows its answer; Continue goes on
        Stalled,    // no question could be set up: the quiz is held, its
                    // clock and countdown stopped; only Stop Quiz Now and a
                    // close act, both ending the quiz
        Ended,      // the results are showing; nothing acts any more
    };
    Q_ENUM(Phase)

    explicit QuizEngine(QuizChallenge &challenge, QObject *parent = nullptr);

    // ---- Events from the window -------------------------------------------
    // Starts the quiz: the settings taken from the preferences, the
    // challenge's preparation, the common start (title, counts, score and
    // clock reset, quiz timer on, first question), then the challenge's own
    // steps after it.
    void initializeQuiz();
    void setEntryText(const QString &text);
    // The answer button: "Check" while a question is open, "Continue" while
    // a lost question shows its answer; at any other time, and whenever the
    // button is hidden, it does nothing.
    void pressAnswerButton();
    // Judges the entry as it stands (the "Check" branch). Only while asking.
    void check();
    // Judges a chosen answer. Only while asking.
    void choose(const QString &choiceText);
    // The "Continue" branch: only while a lost question is revealed.
    void continueQuiz();
    void questionTick();
    void quizTick();
    void announcementFinished();
    // Opens the results with the score as it stands. Returns false when the
    // command does nothing (no quiz running, the results already open, or an
    // announcement showing).
    bool stopQuizNow();
    // Returns true when the window may close: only once its quiz has ended
    // (the results window closes it) or before any quiz began. Otherwise it
    // acts as Stop Quiz Now (which waits out an announcement: nothing
    // happens then) and the window stays open.
    bool closeRequested();
    // Another window came to the front: both timers stop, so the time away
    // counts for nothing. The quiz clock and the countdown of the question
    // on screen stand where they were; a question asked meanwhile (after an
    // announcement that ended in the background) waits with its countdown
    // unstarted.
    void deactivate();
    // The window is in front again: a paused quiz clock runs on, and so
    // does the countdown of a question still open (from where it stood, or
    // from its start for a question asked while away). Before the quiz,
    // after its end and while it is held it does nothing.
    void activate();

    // ---- For the challenge's own steps ------------------------------------
    // The explanation label's text (a challenge that writes its own reveal,
    // or one that keeps a question's explanation there).
    void setExplanationText(const QString &text);
    // Whether the answer button shows; a reveal always shows it.
    void setAnswerButtonVisible(bool visible);

    // ---- What the window shows ------------------------------------------
    Phase phase() const { return phase_; }
    int challengeNumber() const;
    QString windowTitle() const { return title_; }
    int remainingQuestions() const { return remainingQuestions_; }
    int incorrectGuesses() const { return incorrectGuesses_; }
    int score() const;
    // The quiz's number of questions (before the quiz begins, the
    // challenge's preference as it stands).
    int numberOfQuestions() const;
    // What the quiz runs by (before it begins, the preferences as they
    // stand).
    QuizSettings settings() const;

    QString remainingText() const { return remainingText_; }
    bool isGuessReadoutVisible() const { return guessVisible_; }
    QString guessText() const { return guessText_; }
    bool isTimeLimitVisible() const { return timeVisible_; }
    QString timeReadoutText() const { return timeText_; }
    int timeBarMaximum() const { return barMaximum_; }
    int timeBarValue() const { return barValue_; }
    QString scoreReadoutText() const { return soFarText_; }

    QString entryText() const { return entryText_; }
    // The answer controls (entry, choices, boxes) take input.
    bool isEntryEnabled() const { return entryEnabled_; }
    // The entry shows a lost answer (in red).
    bool isEntryMarked() const { return entryMarked_; }
    bool isExplanationVisible() const { return explanationVisible_; }
    // Shown in red whenever visible.
    QString explanationText() const { return explanationText_; }
    QString answerButtonCaption() const { return buttonCaption_; }
    bool isAnswerButtonVisible() const { return buttonVisible_; }
    // Why no question could be set up (Stalled); empty otherwise.
    QString failureMessage() const { return failureMessage_; }

    // Stop Quiz Now is available (its menu item enabled).
    bool canStopQuiz() const;
    bool isQuestionTimerRunning() const { return questionTimerOn_; }
    bool isQuizTimerRunning() const { return quizTimerOn_; }
    // While the "Correct!" announcement shows, whether the menu bar stays
    // (not while the quiz blocks the interface).
    bool announcementKeepsMenuBar() const;

signals:
    void changed();
    // The engine replaced the entry's text (a new question); the window puts
    // it into its field with the caret at the end.
    void entryTextReset(const QString &text);
    // A new question is on show (the first, one after a right answer or
    // after Continue): the keyboard goes to the answer entry.
    void entryFocusRequested();
    // Start the one-second question timer with a whole second to its
    // first tick / run on the second it stood in when it stopped / switch
    // it off.
    void questionTimerStarted();
    void questionTimerResumed();
    void questionTimerStopped();
    void quizTimerStarted();
    void quizTimerStopped();
    // No question could be set up: show the message to the user. The quiz
    // is Stalled: the answer controls are off and both timers stop.
    void questionFailed(const QString &message);
    // Show "Correct!" for the given time, then call announcementFinished().
    void announcementRequested(int durationMs);
    // Open the challenge's results window with how the quiz ended.
    void resultsRequested(const quiz::QuizOutcome &outcome);

private:
    class Batch;
    friend class Batch;

    const ChallengeRow &row() const;
    int &runningScore();
    void beginQuiz();
    void askQuestion();
    void stall();
    void initializeLimits();
    void updateCurrentScore();
    void concludeAnswer(const Verdict &verdict);
    void finishRightAnswer();
    void timeOutCheck();
    void revealCorrect();
    bool revealAnswer(const std::optional<QString> &answer);
    void endQuiz();
    void finishQuestion();
    void startQuestionTimer();
    void resumeQuestionTimer();
    void stopQuestionTimer();
    void startQuizTimer();
    void stopQuizTimer();
    void flush();

    QuizChallenge &challenge_;
    Phase phase_ = Phase::Idle;
    QuizSettings settings_; // taken when the quiz begins
    QString title_;
    int remainingQuestions_ = 0;
    int incorrectGuesses_ = 0;

    // The design texts, replaced or hidden before the first question shows.
    QString remainingText_ = QStringLiteral("N questions remaining");
    bool guessVisible_ = true;
    QString guessText_ = QStringLiteral("N guesses remaining");
    bool timeVisible_ = true;
    QString timeText_ = QStringLiteral("N seconds remaining");
    int barMaximum_ = 100;
    int barValue_ = 0;
    QString soFarText_ = QStringLiteral("N/N current score");

    QString entryText_;
    bool entryEnabled_ = true;
    bool entryMarked_ = false;
    bool explanationVisible_ = false;
    QString explanationText_;
    QString buttonCaption_ = QStringLiteral("Check");
    bool buttonVisible_ = true;
    QString failureMessage_;

    bool questionTimerOn_ = false;
    bool quizTimerOn_ = false;
    // Another window is in front: neither clock runs.
    bool away_ = false;
    // The quiz clock stands still only while the window is not in front.
    bool quizClockPaused_ = false;
    // What the countdown of the question on screen does once the window is
    // in front again.
    enum class HeldCountdown { None, RunOn, Start };
    HeldCountdown heldCountdown_ = HeldCountdown::None;

    int depth_ = 0;
    bool dirty_ = false;
    bool focusPending_ = false;
    bool failurePending_ = false;
    bool announcementPending_ = false;
    bool resultsPending_ = false;
};

} // namespace quiz
