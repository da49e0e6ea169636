/*
 * Turns a quiz outcome into the results window's three texts and records it once, then turns the
 * first button press or close request into one of two signals.
 */
#include "quiz/QuizResults.h"

#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"
#include "quiz/QuizTexts.h"
#include "quiz/ScoreRecorder.h"

namespace quiz {

QuizResults::QuizResults(const QuizOutcome &outcome, QObject *parent)
    : QObject(parent), outcome_(outcome)
{
    // Until open() runs, the heading is the catalogue's nameless one; an unknown number leaves it
    // empty.
    if (const ChallengeRow *row = challengeByNumber(outcome.challengeNumber))
        heading_ = row->headingWithoutName();
}

void QuizResults::open()
{
    if (opened_)
        return;
    opened_ = true;
    // An unknown challenge keeps the texts as they are and records nothing, yet open() still
    // counts as having run.
    if (!isChallengeNumber(outcome_.challengeNumber))
        return;
    heading_ = resultsHeading(outcome_.challengeNumber, Globals::userName);
    finalScore_ = finalScoreText(outcome_.score, outcome_.questions);
    timeElapsed_ = totalTimeText(outcome_.elapsedMs);
    recordScore(outcome_.challengeNumber, outcome_.score, outcome_.questions, outcome_.elapsedMs);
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
