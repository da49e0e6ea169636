#include "quiz/QuizEngine.h"

#include "app/Routines.h"
#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"
#include "quiz/QuizTexts.h"

#include <limits>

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
    return numberOfQuestions_.value_or(*row().numberOfQuestions);
}

// ---- Events from the window ---------------------------------------------

void QuizEngine::initializeQuiz()
{
    if (phase_ != Phase::Idle)
        return;
    Batch batch(*this);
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
    focusPending_ = true;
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
    stopQuizTimer();
    stopQuestionTimer();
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
    return !Globals::prefBlockInterface;
}

// ---- The shared steps ------------------------------------------------------

void QuizEngine::beginQuiz()
{
    if (Globals::prefBlockInterface)
        title_ += titleSuffix();
    numberOfQuestions_ = *row().numberOfQuestions;
    remainingQuestions_ = numberOfQuestions();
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
    initializeLimits();
}

void QuizEngine::stall()
{
    // Nothing is left to answer or to time: the readouts of guesses and
    // time go, and only Stop Quiz Now or a close can end the quiz.
    phase_ = Phase::Stalled;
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

    if (Globals::prefIncorrectLimitToggle) {
        guessVisible_ = true;
        guessText_ = guessesRemainingText(qint64(Globals::prefincorrect) - incorrectGuesses_);
    } else {
        guessVisible_ = false;
    }

    if (Globals::prefTimeLimitToggle) {
        timeText_ = secondsAtStartText(Globals::prefTimeLimit);
        timeVisible_ = true;
        barMaximum_ = Globals::prefTimeLimit;
        barValue_ = Globals::prefTimeLimit;
        startQuestionTimer();
    } else {
        timeVisible_ = false;
        stopQuestionTimer();
    }
}

void QuizEngine::updateCurrentScore()
{
    if (Globals::prefshowCurrentScore)
        soFarText_ = currentScoreText(score(), numberOfQuestions());
}

void QuizEngine::concludeAnswer(const Verdict &verdict)
{
    if (verdict.right) {
        if (verdict.announce && Globals::prefAnnounceCorrect) {
            // The judging goes on in announcementFinished().
            phase_ = Phase::Announcing;
            announcementPending_ = true;
            return;
        }
        finishRightAnswer();
        return;
    }

    if (Globals::prefIncorrectLimitToggle) {
        incorrectGuesses_ = raised(incorrectGuesses_);
        guessText_ = guessesRemainingText(qint64(Globals::prefincorrect) - incorrectGuesses_);
        if (verdict.hint)
            challenge_.revealHint();
        if (incorrectGuesses_ == Globals::prefincorrect) {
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
    if (Globals::prefTimeLimitToggle && barValue_ < 1) {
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
    if (!Globals::prefshowCorrectToggle) {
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
    stopQuizTimer();
    stopQuestionTimer();
    phase_ = Phase::Ended;
    resultsPending_ = true;
}

void QuizEngine::startQuestionTimer()
{
    questionTimerOn_ = true;
    emit questionTimerStarted();
}

void QuizEngine::stopQuestionTimer()
{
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
        emit announcementRequested(announceDurationMs(Globals::prefAnnounceCorrectDurationMS));
    }
    if (resultsPending_) {
        resultsPending_ = false;
        emit resultsRequested(QuizOutcome{challengeNumber(), score(), numberOfQuestions(),
                                          Globals::totalmsec});
    }
}

} // namespace quiz
