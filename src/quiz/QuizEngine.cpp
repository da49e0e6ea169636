#include "quiz/QuizEngine.h"

#include "app/Routines.h"
#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"
#include "quiz/QuizTexts.h"

#include <limits>
#include <utility>

namespace quiz {

namespace {
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// Counts kept from wrapping when a hand-edited preference starts them at an
// extreme value.
int lowered(int value)
{
    return value == IntMin ? value : value - 1;
}
int raised(int value)
{
    return value == IntMax ? value : value + 1;
}
} // namespace

QuizSettings QuizSettings::current(const ChallengeRow &row)
{
    QuizSettings s;
    s.numberOfQuestions = *row.numberOfQuestions;
    s.guessLimit = Globals::prefIncorrectLimitToggle;
    s.guessesAllowed = Globals::prefincorrect;
    s.timeLimit = Globals::prefTimeLimitToggle;
    s.secondsAllowed = Globals::prefTimeLimit;
    s.showCurrentScore = Globals::prefshowCurrentScore;
    s.showCorrectAnswer = Globals::prefshowCorrectToggle;
    s.announceCorrect = Globals::prefAnnounceCorrect;
    s.announceDurationMs = Globals::prefAnnounceCorrectDurationMS;
    s.blockInterface = Globals::prefBlockInterface;
    return s;
}

// Collects the changes of one event from the window and tells the window
// about them once, when the outermost operation returns.
class QuizEngine::Batch
{
public:
    explicit Batch(QuizEngine &engine) : engine_(engine) { ++engine_.depth_; }
    ~Batch()
    {
        if (--engine_.depth_ == 0)
            engine_.flush();
    }
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

private:
    QuizEngine &engine_;
};

QuizEngine::QuizEngine(QuizChallenge &challenge, QObject *parent)
    : QObject(parent), challenge_(challenge)
{
    challenge_.engine_ = this;
    title_ = row().title;
}

const ChallengeRow &QuizEngine::row() const
{
    if (const ChallengeRow *r = challengeByNumber(challenge_.challengeNumber()))
        return *r;
    // Only a programming error gets here; keep the quiz on a score of its own.
    static int strayScore = 0;
    static int strayNumber = 0;
    static const ChallengeRow stray = [] {
        ChallengeRow row;
        row.score = &strayScore;
        row.numberOfQuestions = &strayNumber;
        return row;
    }();
    return stray;
}

int QuizEngine::challengeNumber() const
{
    return challenge_.challengeNumber();
}

int &QuizEngine::runningScore()
{
    return *row().score;
}

int QuizEngine::score() const
{
    return *row().score;
}

int QuizEngine::numberOfQuestions() const
{
    return settings().numberOfQuestions;
}

QuizSettings QuizEngine::settings() const
{
    return phase_ == Phase::Idle ? QuizSettings::current(row()) : settings_;
}

// ---- Events from the window ---------------------------------------------

void QuizEngine::initializeQuiz()
{
    if (phase_ != Phase::Idle)
        return;
    Batch batch(*this);
    settings_ = QuizSettings::current(row());
    challenge_.prepareQuiz();
    beginQuiz();
    challenge_.quizStarted();
}

void QuizEngine::setEntryText(const QString &text)
{
    entryText_ = text;
}

void QuizEngine::pressAnswerButton()
{
    // A hidden button is never pressed, not even as the default button by
    // Return or Enter: it would judge an answer nobody gave, or skip a
    // question.
    if (!buttonVisible_)
        return;
    if (phase_ == Phase::Asking)
        check();
    else if (phase_ == Phase::Revealed)
        continueQuiz();
}

void QuizEngine::check()
{
    if (phase_ != Phase::Asking)
        return;
    Batch batch(*this);
    concludeAnswer(challenge_.isTextCorrect(challenge_.answerFromEntry(entryText_)));
}

void QuizEngine::choose(const QString &choiceText)
{
    if (phase_ != Phase::Asking)
        return;
    Batch batch(*this);
    concludeAnswer(challenge_.isChoiceCorrect(choiceText));
}

void QuizEngine::continueQuiz()
{
    if (phase_ != Phase::Revealed)
        return;
    Batch batch(*this);
    explanationVisible_ = false;
    entryMarked_ = false;
    buttonCaption_ = QStringLiteral("Check");
    entryEnabled_ = true;
    challenge_.continuing();
    askQuestion();
}

void QuizEngine::questionTick()
{
    // The countdown belongs to an open question: while the judging waits
    // for the announcement, or once the question is revealed or the quiz
    // over, a late tick does nothing.
    if (!questionTimerOn_ || phase_ != Phase::Asking)
        return;
    Batch batch(*this);
    barValue_ = lowered(barValue_);
    timeText_ = secondsRemainingText(barValue_);
    // A time limit below one second, which only a hand-edited preferences
    // file holds, ends at the first tick.
    if (barValue_ <= 0) {
        stopQuestionTimer();
        concludeAnswer(challenge_.isTextCorrect(challenge_.answerFromEntry(entryText_)));
    }
}

void QuizEngine::quizTick()
{
    if (!quizTimerOn_)
        return;
    Globals::totalmsec += 1000.0;
}

void QuizEngine::announcementFinished()
{
    if (phase_ != Phase::Announcing)
        return;
    Batch batch(*this);
    phase_ = Phase::Asking;
    finishRightAnswer();
}

bool QuizEngine::stopQuizNow()
{
    if (!canStopQuiz())
        return false;
    Batch batch(*this);
    endQuiz();
    return true;
}

bool QuizEngine::closeRequested()
{
    if (phase_ == Phase::Idle || phase_ == Phase::Ended)
        return true;
    stopQuizNow();
    return false;
}

void QuizEngine::deactivate()
{
    away_ = true;
    if (quizTimerOn_)
        quizClockPaused_ = true;
    stopQuizTimer();
    if (questionTimerOn_) {
        heldCountdown_ = HeldCountdown::RunOn;
        questionTimerOn_ = false;
        emit questionTimerStopped();
    }
}

void QuizEngine::activate()
{
    away_ = false;
    if (std::exchange(quizClockPaused_, false) && phase_ != Phase::Idle && phase_ != Phase::Ended)
        startQuizTimer();
    // Only an open question counts down: one answered while it waited for
    // the announcement has its successor's countdown to come.
    const HeldCountdown held = std::exchange(heldCountdown_, HeldCountdown::None);
    if (phase_ != Phase::Asking)
        return;
    if (held == HeldCountdown::RunOn)
        resumeQuestionTimer();
    else if (held == HeldCountdown::Start)
        startQuestionTimer();
}

// ---- For the challenge's own steps ---------------------------------------

void QuizEngine::setExplanationText(const QString &text)
{
    Batch batch(*this);
    explanationText_ = text;
}

void QuizEngine::setAnswerButtonVisible(bool visible)
{
    Batch batch(*this);
    buttonVisible_ = visible;
}

// ---- Queries -------------------------------------------------------------

bool QuizEngine::canStopQuiz() const
{
    return phase_ == Phase::Asking || phase_ == Phase::Revealed || phase_ == Phase::Stalled;
}

bool QuizEngine::announcementKeepsMenuBar() const
{
    return !settings().blockInterface;
}

// ---- The shared steps ------------------------------------------------------

void QuizEngine::beginQuiz()
{
    if (settings_.blockInterface)
        title_ += titleSuffix();
    remainingQuestions_ = settings_.numberOfQuestions;
    runningScore() = 0;
    Globals::totalmsec = 0.0;
    startQuizTimer();
    soFarText_.clear();
    askQuestion();
}

void QuizEngine::askQuestion()
{
    phase_ = Phase::Asking;
    challenge_.askQuestion();
    incorrectGuesses_ = 0;
    updateCurrentScore();
    entryText_ = challenge_.initialEntryText();
    emit entryTextReset(entryText_);
    failureMessage_ = challenge_.questionFailure();
    if (!failureMessage_.isEmpty()) {
        stall();
        return;
    }
    // Whatever control the last answer was given in, the keyboard starts
    // each question in the answer entry.
    focusPending_ = true;
    initializeLimits();
}

void QuizEngine::stall()
{
    // Nothing is left to answer or to time: the quiz is held, its clock and
    // countdown stopped for good (the results show the time until the
    // hold), the readouts of guesses and time go, and only Stop Quiz Now or
    // a close can end the quiz.
    phase_ = Phase::Stalled;
    quizClockPaused_ = false;
    stopQuizTimer();
    stopQuestionTimer();
    remainingText_ = questionsRemainingText(qint64(remainingQuestions_) - 1);
    guessVisible_ = false;
    timeVisible_ = false;
    entryEnabled_ = false;
    buttonVisible_ = false;
    failurePending_ = true;
}

void QuizEngine::initializeLimits()
{
    remainingText_ = questionsRemainingText(qint64(remainingQuestions_) - 1);

    if (settings_.guessLimit) {
        guessVisible_ = true;
        guessText_ = guessesRemainingText(qint64(settings_.guessesAllowed) - incorrectGuesses_);
    } else {
        guessVisible_ = false;
    }

    if (settings_.timeLimit) {
        timeText_ = secondsAtStartText(settings_.secondsAllowed);
        timeVisible_ = true;
        barMaximum_ = settings_.secondsAllowed;
        barValue_ = settings_.secondsAllowed;
        startQuestionTimer();
    } else {
        timeVisible_ = false;
        stopQuestionTimer();
    }
}

void QuizEngine::updateCurrentScore()
{
    if (settings_.showCurrentScore)
        soFarText_ = currentScoreText(score(), settings_.numberOfQuestions);
}

void QuizEngine::concludeAnswer(const Verdict &verdict)
{
    if (verdict.right) {
        if (verdict.announce && settings_.announceCorrect) {
            // The judging goes on in announcementFinished().
            phase_ = Phase::Announcing;
            announcementPending_ = true;
            return;
        }
        finishRightAnswer();
        return;
    }

    if (settings_.guessLimit) {
        incorrectGuesses_ = raised(incorrectGuesses_);
        guessText_ = guessesRemainingText(qint64(settings_.guessesAllowed) - incorrectGuesses_);
        if (verdict.hint)
            challenge_.revealHint();
        if (incorrectGuesses_ == settings_.guessesAllowed) {
            finishQuestion();
            revealCorrect();
            if (remainingQuestions_ < 1)
                endQuiz();
            return;
        }
    }
    timeOutCheck();
}

void QuizEngine::finishRightAnswer()
{
    finishQuestion();
    if (incorrectGuesses_ == 0)
        runningScore() = raised(runningScore());
    if (remainingQuestions_ < 1) {
        updateCurrentScore();
        endQuiz();
        return;
    }
    askQuestion();
    timeOutCheck();
}

void QuizEngine::timeOutCheck()
{
    // Only an open question can run out of time; a next question that could
    // not be set up has no countdown.
    if (phase_ != Phase::Asking)
        return;
    if (settings_.timeLimit && barValue_ < 1) {
        finishQuestion();
        revealCorrect();
        if (remainingQuestions_ < 1)
            endQuiz();
    }
}

void QuizEngine::finishQuestion()
{
    remainingQuestions_ = lowered(remainingQuestions_);
}

void QuizEngine::revealCorrect()
{
    const bool shown = revealAnswer(challenge_.answerToReveal());
    challenge_.answerRevealed(shown);
}

bool QuizEngine::revealAnswer(const std::optional<QString> &answer)
{
    stopQuestionTimer();
    phase_ = Phase::Revealed;
    entryMarked_ = true;
    entryEnabled_ = false;
    explanationVisible_ = true;
    buttonCaption_ = QStringLiteral("Continue");
    buttonVisible_ = true;
    if (!settings_.showCorrectAnswer) {
        explanationText_ = orvantor::randomSorry();
        return false;
    }
    if (answer)
        explanationText_ = QStringLiteral("The correct answer was: \n") + *answer;
    return true;
}

void QuizEngine::endQuiz()
{
    // Nothing of this quiz may tick on behind its results.
    quizClockPaused_ = false;
    stopQuizTimer();
    stopQuestionTimer();
    phase_ = Phase::Ended;
    resultsPending_ = true;
}

void QuizEngine::startQuestionTimer()
{
    // A question asked while another window is in front starts counting
    // down once this one is in front again.
    if (away_) {
        heldCountdown_ = HeldCountdown::Start;
        return;
    }
    heldCountdown_ = HeldCountdown::None;
    questionTimerOn_ = true;
    emit questionTimerStarted();
}

void QuizEngine::resumeQuestionTimer()
{
    questionTimerOn_ = true;
    emit questionTimerResumed();
}

void QuizEngine::stopQuestionTimer()
{
    // The countdown is over, also one that stood still while away.
    heldCountdown_ = HeldCountdown::None;
    if (!questionTimerOn_)
        return;
    questionTimerOn_ = false;
    emit questionTimerStopped();
}

void QuizEngine::startQuizTimer()
{
    quizTimerOn_ = true;
    emit quizTimerStarted();
}

void QuizEngine::stopQuizTimer()
{
    if (!quizTimerOn_)
        return;
    quizTimerOn_ = false;
    emit quizTimerStopped();
}

void QuizEngine::flush()
{
    emit changed();
    if (focusPending_) {
        focusPending_ = false;
        emit entryFocusRequested();
    }
    if (failurePending_) {
        failurePending_ = false;
        emit questionFailed(failureMessage_);
    }
    if (announcementPending_) {
        announcementPending_ = false;
        emit announcementRequested(announceDurationMs(settings_.announceDurationMs));
    }
    if (resultsPending_) {
        resultsPending_ = false;
        emit resultsRequested(QuizOutcome{challengeNumber(), score(),
                                          settings_.numberOfQuestions, Globals::totalmsec});
    }
}

} // namespace quiz
