#include "quiz/ChallengeCatalogue.h"

#include "data/Globals.h"

namespace quiz {

namespace {

// The Scribe's results window is one pixel narrower than the standard one,
// with its content one pixel further left. The Scribe's and the
// Blacksmith's put "Try Again" two pixels further right and "Menu" first.
constexpr ResultsLayout ScribeResults{299, -1, 12, 49, true};
constexpr ResultsLayout BlacksmithResults{300, 0, 13, 49, true};

} // namespace

QString ChallengeRow::headingWithoutName() const
{
    return QLatin1String("Your ") + resultsWord + QLatin1String(" challenge final score is:");
}

QString ChallengeRow::headingAfterName() const
{
    return QLatin1String(", your ") + resultsWord + QLatin1String(" challenge final score is:");
}

const QList<ChallengeRow> &challenges()
{
    static const QList<ChallengeRow> rows{
        {1, QStringLiteral("Scribe"), QStringLiteral("Scribe's Challenge"),
         QStringLiteral("scribe's"), QStringLiteral("QuizScribesChallenge"),
         QStringLiteral("Scribe's Challenge"), QStringLiteral("Ctrl+1"),
         QStringLiteral("BevelScribe"), 1,
         QStringLiteral("Scribe's Challenge: Element Symbols and Names"),
         QStringLiteral("ScribeLabel"), QStringLiteral("ScribeHilite"),
         QStringLiteral("Scribescore"), ScribeResults, &Globals::scoreC1, &Globals::c1number},
        {7, QStringLiteral("Blacksmith"), QStringLiteral("Blacksmith's Challenge"),
         QStringLiteral("blacksmith's"), QStringLiteral("QuizBlacksmithsChallenge"),
         QStringLiteral("Blacksmith's Challenge"), QStringLiteral("Ctrl+2"),
         QStringLiteral("BevelBlacksmith"), 7,
         QStringLiteral("Blacksmith's Challenge: Ion Symbols and Names"),
         QStringLiteral("smithylabel"), QStringLiteral("smithyhighlight"),
         QStringLiteral("smithyscore"), BlacksmithResults, &Globals::scoreC7, &Globals::c7number},
        {2, QStringLiteral("Apprentice"), QStringLiteral("Apprentice's Challenge"),
         QStringLiteral("apprentice's"), QStringLiteral("QuizApprenticesChallenge"),
         QStringLiteral("Apprentice's Challenge"), QStringLiteral("Ctrl+3"),
         QStringLiteral("BevelApprentice"), 2,
         QStringLiteral("Apprentice's Challenge: Formula Naming"),
         QStringLiteral("ApprenticeLabel"), QStringLiteral("ApprenticeHilite"),
         QStringLiteral("Apprenticescore"), StandardResults, &Globals::scoreC2, &Globals::c2number},
        {6, QStringLiteral("Apothecary"), QStringLiteral("Apothecary's Challenge"),
         QStringLiteral("apothecary's"), QStringLiteral("QuizApothecarysChallenge"),
         QStringLiteral("Apothecary's Challenge"), QStringLiteral("Ctrl+4"),
         QStringLiteral("BevelApothecary"), 4,
         QStringLiteral("Apothecary's Challenge: Balancing Equations"),
         QStringLiteral("ApothecaryLabel"), QStringLiteral("ApothecaryHilite"),
         QStringLiteral("Apothecaryscore"), StandardResults, &Globals::scoreC6, &Globals::c6number},
        {5, QStringLiteral("Journeyman"), QStringLiteral("Journeyman's Challenge"),
         QStringLiteral("journeyman's"), QStringLiteral("QuizJourneymansChallenge"),
         QStringLiteral("Journeyman's Challenge"), QStringLiteral("Ctrl+5"),
         QStringLiteral("BevelJourneyman"), 3,
         QStringLiteral("Journeyman's Challenge: Electron Configurations"),
         QStringLiteral("JourneymanLabel"), QStringLiteral("JourneymanHilite"),
         QStringLiteral("Journeymanscore"), StandardResults, &Globals::scoreC5, &Globals::c5number},
        {3, QStringLiteral("Orvantor"), QStringLiteral("Orvantor's Challenge"),
         QStringLiteral("orvantor's"), QStringLiteral("QuizOrvantorsChallenge"),
         QStringLiteral("Orvantor's Challenge"), QStringLiteral("Ctrl+6"),
         QStringLiteral("BevelOrvantor"), 5,
         QStringLiteral("Orvantor's Challenge: Quorvelantrixa Quiz"),
         QStringLiteral("OrvantorLabel"), QStringLiteral("OrvantorHilite"),
         QStringLiteral("Orvantor2score"), StandardResults, &Globals::scoreC3, &Globals::c3number},
    };
    return rows;
}

namespace {
template <class Matches>
const ChallengeRow *find(Matches matches)
{
    for (const ChallengeRow &row : challenges()) {
        if (matches(row))
            return &row;
    }
    return nullptr;
}
} // namespace

const ChallengeRow *challengeByNumber(int number)
{
    return find([number](const ChallengeRow &row) { return row.number == number; });
}

const ChallengeRow *challengeByWord(const QString &word)
{
    return find([&word](const ChallengeRow &row) {
        return row.word.compare(word, Qt::CaseInsensitive) == 0;
    });
}

const ChallengeRow *challengeByMenuItem(const QString &itemName)
{
    return find([&itemName](const ChallengeRow &row) { return row.menuItem == itemName; });
}

const ChallengeRow *challengeByButtonIndex(int buttonIndex)
{
    return find([buttonIndex](const ChallengeRow &row) { return row.buttonIndex == buttonIndex; });
}

bool isChallengeNumber(int number)
{
    return challengeByNumber(number) != nullptr;
}

} // namespace quiz
