#pragma once

#include <QString>

// What ties each challenge number to its shared state and texts. There is no
// challenge 4.
namespace quiz {

struct ChallengeBinding
{
    int challengeNumber;
    QString title;              // the challenge window's title
    QString headingWithoutName; // results heading when no name was typed
    QString headingAfterName;   // results heading that follows the user's name
    int *score;                 // the running score in Globals
    int *numberOfQuestions;     // the questions-per-quiz preference in Globals
};

// The binding of a challenge number (1, 2, 3, 5, 6 or 7); nullptr for any
// other number.
const ChallengeBinding *challengeBinding(int challengeNumber);

} // namespace quiz
