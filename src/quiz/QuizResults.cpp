#include "quiz/QuizResults.h"

#include "data/Globals.h"
#include "quiz/Challenges.h"
#include "quiz/QuizTexts.h"
#include "quiz/ScoreRecorder.h"

namespace quiz {

QuizResults::QuizResults(int challengeNumber, QObject *parent)
    : QObject(parent), challengeNumber_(challengeNumber)
{
    if (const ChallengeBinding *b = challengeBinding(challengeNumber))
        heading_ = b->headingWithoutName;
}

void QuizResults::open()
{
    if (opened_)
        return;
    opened_ = true;
    const ChallengeBinding *b = challengeBinding(challengeNumber_);
    if (!b)
        return;
    const int score = *b->score;
    const int questions = *b->numberOfQuestions;
    const double elapsed = Globals::totalmsec;

    heading_ = resultsHeading(challengeNumber_, Globals::userName);
    finalScore_ = finalScoreText(score, questions);
    timeElapsed_ = totalTimeText(elapsed);
    recordScore(challengeNumber_, score, questions, elapsed);
}

void QuizResults::tryAgain()
{
    if (finished_)
        return;
    finished_ = true;
    emit tryAgainRequested(Globals::prefBlockInterface);
    Globals::storedScore = false;
}

void QuizResults::menu()
{
    if (finished_)
        return;
    finished_ = true;
    emit menuRequested(Globals::prefBlockInterface);
}

void QuizResults::closeRequested()
{
    menu();
}

} // namespace quiz
