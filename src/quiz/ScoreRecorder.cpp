/*
 * Keeps one process-wide recorder in a function-local static and forwards score records to it only
 * when one is installed.
 */
#include "quiz/ScoreRecorder.h"

namespace quiz {

namespace {
ScoreRecorder &current()
{
    static ScoreRecorder recorder;
    return recorder;
}
} // namespace

void setScoreRecorder(ScoreRecorder recorder)
{
    current() = std::move(recorder);
}

void recordScore(int challengeNumber, int rightAnswers, int questions, double elapsedMs)
{
    if (current())
        current()(challengeNumber, rightAnswers, questions, elapsedMs);
}

} // namespace quiz
