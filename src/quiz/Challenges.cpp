/*
 * Ties each challenge number to its window title, its two results headings and its Globals score
 * and questions-per-quiz counters; challengeBinding builds the six bindings once and finds one by
 * number.
 */
#include "quiz/Challenges.h"

#include "data/Globals.h"

#include <array>

namespace quiz {

namespace {
ChallengeBinding make(int number, const char *title, const char *kind, int *score, int *questions)
{
    // Both headings share this tail: kind "scribe's" gives "Your scribe's challenge final score
    // is:" and ", your scribe's challenge final score is:".
    const QString tail = QLatin1String(kind) + QLatin1String(" challenge final score is:");
    return ChallengeBinding{number, QString::fromUtf8(title),
                            QLatin1String("Your ") + tail, QLatin1String(", your ") + tail,
                            score, questions};
}
} // namespace

const ChallengeBinding *challengeBinding(int challengeNumber)
{
    // As a function-local static, the array is built on the first call only, so the returned
    // pointers stay valid until the program ends.
    static const std::array<ChallengeBinding, 6> bindings{
        make(1, "Scribe's Challenge", "scribe's", &Globals::scoreC1, &Globals::c1number),
        make(7, "Blacksmith's Challenge", "blacksmith's", &Globals::scoreC7, &Globals::c7number),
        make(2, "Apprentice's Challenge", "apprentice's", &Globals::scoreC2, &Globals::c2number),
        make(6, "Apothecary's Challenge", "apothecary's", &Globals::scoreC6, &Globals::c6number),
        make(5, "Journeyman's Challenge", "journeyman's", &Globals::scoreC5, &Globals::c5number),
        make(3, "Orvantor's Challenge", "orvantor's", &Globals::scoreC3, &Globals::c3number),
    };
    for (const ChallengeBinding &b : bindings) {
        if (b.challengeNumber == challengeNumber)
            return &b;
    }
    // Number 4 and any other unlisted number end here.
    return nullptr;
}

} // namespace quiz
