#pragma once

#include <QMetaType>
#include <optional>

namespace quiz {

// How a quiz ended, as its challenge window hands it to the results window:
// which challenge, the score, the number of questions of the quiz and the
// elapsed milliseconds.
struct QuizOutcome
{
    int challengeNumber = 0;
    int score = 0;
    int questions = 0;
    double elapsedMs = 0.0;

    friend bool operator==(const QuizOutcome &, const QuizOutcome &) = default;
};

// A challenge's outcome as the shared state holds it now: its running score,
// its questions-per-quiz preference and Globals::totalmsec. For a results
// window opened by name rather than by the end of a quiz. None for a number
// that is not a challenge's.
std::optional<QuizOutcome> currentOutcome(int challengeNumber);

} // namespace quiz

Q_DECLARE_METATYPE(quiz::QuizOutcome)
