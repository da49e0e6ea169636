/*
 * Snapshots a challenge's current score, question count and Globals::totalmsec into an outcome, or
 * none for an unknown number.
 */
#include "quiz/QuizOutcome.h"

#include "data/Globals.h"
#include "quiz/ChallengeCatalogue.h"

namespace quiz {

std::optional<QuizOutcome> currentOutcome(int challengeNumber)
{
    const ChallengeRow *row = challengeByNumber(challengeNumber);
    if (!row)
        return std::nullopt;
    return QuizOutcome{row->number, *row->score, *row->numberOfQuestions, Globals::totalmsec};
}

} // namespace quiz
