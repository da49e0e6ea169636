#include "quiz/QuizResults.h"

#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"
#include "quiz/QuizTexts.h"
#include "quiz/ScoreRecorder.h"

namespace quiz {

QuizResults::QuizResults(int challengeNumber, QObject *parent)
    : QObject(parent), challengeNumber_(challengeNumber)
{
    if (const ChallengeRow *row = challengeByNumber(challengeNumber))
        heading_ = row->headingWithoutName();
}

void QuizResults::open()
{
    if (opened_)
        return;
    opened_ = true;
    const ChallengeRow *row = challengeByNumber(challengeNumber_);
    if (!row)
        return;
    const int score = *row->score;
    const int questions = *row->numberOfQuestions;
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
