/*
 * Holds the fixed table of the six quiz challenges, each row tying its challenge number to its
 * words, menu item and shortcut, start button, pictures, results layout and the global score and
 * question-count variables it uses, and looks a row up by number, word, menu item or button index.
 * The rows live in one static list built on first use, so the pointers the lookups return stay
 * valid for the rest of the run; a lookup that matches nothing gives null.
 */
#include "quiz/ChallengeCatalogue.h"

#include "data/Globals.h"

namespace quiz {

namespace {

// The Scribe's results window is one pixel narrower than the standard one,
// with its content one pixel further left. The Scribe's and the
// Blacksmith's put "Try Again" two pixels further right and "Menu" first.
constexpr ResultsLayout ScribeResults{299, -1, 12, 49, true};
// The two layouts differ only in their first three values; the other four challenges use
// StandardResults.
constexpr ResultsLayout BlacksmithResults{300, 0, 13, 49, true};

} // namespace

QString ChallengeRow::headingWithoutName() const
{
    // For the Scribe: "Your scribe's challenge final score is:".
    return QLatin1String("Your ") + resultsWord + QLatin1String(" challenge final score is:");
}

QString ChallengeRow::headingAfterName() const
{
    // Begins with a comma, to follow a name: for the Scribe, ", your scribe's challenge final
    // score is:".
    return QLatin1String(", your ") + resultsWord + QLatin1String(" challenge final score is:");
}

const QList<ChallengeRow> &challenges()
{
    // The rows stand in menu order, which follows the shortcuts Ctrl+1 to Ctrl+6, not the
    // challenge numbers (1, 7, 2, 6, 5, 3); buttonIndex is a third numbering again, so the
    // Apothecary is number 6 but button 4. The score and numberOfQuestions fields point at Globals
    // variables, which the rows share with the rest of the program rather than own.
    static const QList<ChallengeRow> rows{
        {.number = 1,
         .word = QStringLiteral("Scribe"),
         .title = QStringLiteral("Scribe's Challenge"),
         .resultsWord = QStringLiteral("scribe's"),
         .menuItem = QStringLiteral("QuizScribesChallenge"),
         .menuCaption = QStringLiteral("Scribe's Challenge"),
         .menuShortcut = QStringLiteral("Ctrl+1"),
         .startButton = QStringLiteral("BevelScribe"),
         .buttonIndex = 1,
         .hoverText = QStringLiteral("Scribe's Challenge: Element Symbols and Names"),
         .labelPicture = QStringLiteral("ScribeLabel"),
         .hilitePicture = QStringLiteral("ScribeHilite"),
         .scorePicture = QStringLiteral("Scribescore"),
         .results = ScribeResults,
         .score = &Globals::scoreC1,
         .numberOfQuestions = &Globals::c1number},
        {.number = 7,
         .word = QStringLiteral("Blacksmith"),
         .title = QStringLiteral("Blacksmith's Challenge"),
         .resultsWord = QStringLiteral("blacksmith's"),
         .menuItem = QStringLiteral("QuizBlacksmithsChallenge"),
         .menuCaption = QStringLiteral("Blacksmith's Challenge"),
         .menuShortcut = QStringLiteral("Ctrl+2"),
         .startButton = QStringLiteral("BevelBlacksmith"),
         .buttonIndex = 7,
         .hoverText = QStringLiteral("Blacksmith's Challenge: Ion Symbols and Names"),
         .labelPicture = QStringLiteral("smithylabel"),
         .hilitePicture = QStringLiteral("smithyhighlight"),
         .scorePicture = QStringLiteral("smithyscore"),
         .results = BlacksmithResults,
         .score = &Globals::scoreC7,
         .numberOfQuestions = &Globals::c7number},
        {.number = 2,
         .word = QStringLiteral("Apprentice"),
         .title = QStringLiteral("Apprentice's Challenge"),
         .resultsWord = QStringLiteral("apprentice's"),
         .menuItem = QStringLiteral("QuizApprenticesChallenge"),
         .menuCaption = QStringLiteral("Apprentice's Challenge"),
         .menuShortcut = QStringLiteral("Ctrl+3"),
         .startButton = QStringLiteral("BevelApprentice"),
         .buttonIndex = 2,
         .hoverText = QStringLiteral("Apprentice's Challenge: Formula Naming"),
         .labelPicture = QStringLiteral("ApprenticeLabel"),
         .hilitePicture = QStringLiteral("ApprenticeHilite"),
         .scorePicture = QStringLiteral("Apprenticescore"),
         .results = StandardResults,
         .score = &Globals::scoreC2,
         .numberOfQuestions = &Globals::c2number},
        {.number = 6,
         .word = QStringLiteral("Apothecary"),
         .title = QStringLiteral("Apothecary's Challenge"),
         .resultsWord = QStringLiteral("apothecary's"),
         .menuItem = QStringLiteral("QuizApothecarysChallenge"),
         .menuCaption = QStringLiteral("Apothecary's Challenge"),
         .menuShortcut = QStringLiteral("Ctrl+4"),
         .startButton = QStringLiteral("BevelApothecary"),
         .buttonIndex = 4,
         .hoverText = QStringLiteral("Apothecary's Challenge: Balancing Equations"),
         .labelPicture = QStringLiteral("ApothecaryLabel"),
         .hilitePicture = QStringLiteral("ApothecaryHilite"),
         .scorePicture = QStringLiteral("Apothecaryscore"),
         .results = StandardResults,
         .score = &Globals::scoreC6,
         .numberOfQuestions = &Globals::c6number},
        {.number = 5,
         .word = QStringLiteral("Journeyman"),
         .title = QStringLiteral("Journeyman's Challenge"),
         .resultsWord = QStringLiteral("journeyman's"),
         .menuItem = QStringLiteral("QuizJourneymansChallenge"),
         .menuCaption = QStringLiteral("Journeyman's Challenge"),
         .menuShortcut = QStringLiteral("Ctrl+5"),
         .startButton = QStringLiteral("BevelJourneyman"),
         .buttonIndex = 3,
         .hoverText = QStringLiteral("Journeyman's Challenge: Electron Configurations"),
         .labelPicture = QStringLiteral("JourneymanLabel"),
         .hilitePicture = QStringLiteral("JourneymanHilite"),
         .scorePicture = QStringLiteral("Journeymanscore"),
         .results = StandardResults,
         .score = &Globals::scoreC5,
         .numberOfQuestions = &Globals::c5number},
        {.number = 3,
         .word = QStringLiteral("Orvantor"),
         .title = QStringLiteral("Orvantor's Challenge"),
         .resultsWord = QStringLiteral("orvantor's"),
         .menuItem = QStringLiteral("QuizOrvantorsChallenge"),
         .menuCaption = QStringLiteral("Orvantor's Challenge"),
         .menuShortcut = QStringLiteral("Ctrl+6"),
         .startButton = QStringLiteral("BevelOrvantor"),
         .buttonIndex = 5,
         .hoverText = QStringLiteral("Orvantor's Challenge: Quorvelantrixa Quiz"),
         .labelPicture = QStringLiteral("OrvantorLabel"),
         .hilitePicture = QStringLiteral("OrvantorHilite"),
         .scorePicture = QStringLiteral("Orvantor2score"),
         .results = StandardResults,
         .score = &Globals::scoreC3,
         .numberOfQuestions = &Globals::c3number},
    };
    // A function-local static, built once on the first call and never changed.
    return rows;
}

namespace {
template <class Matches>
const ChallengeRow *find(Matches matches)
{
    // Walks the rows in menu order and returns the first match; the fields it is used on hold no
    // duplicates, so at most one row can match.
    for (const ChallengeRow &row : challenges()) {
        if (matches(row))
            return &row;
    }
    return nullptr;
}
} // namespace

const ChallengeRow *challengeByNumber(int number)
{
    // challengeByNumber(7) gives the Blacksmith's row; 4 gives null, as no row has that number.
    return find([number](const ChallengeRow &row) { return row.number == number; });
}

const ChallengeRow *challengeByWord(const QString &word)
{
    return find([&word](const ChallengeRow &row) {
        // Case is ignored: "scribe" and "SCRIBE" both find the Scribe's row.
        return row.word.compare(word, Qt::CaseInsensitive) == 0;
    });
}

const ChallengeRow *challengeByMenuItem(const QString &itemName)
{
    // Unlike the word, the item name must match exactly, case included.
    return find([&itemName](const ChallengeRow &row) { return row.menuItem == itemName; });
}

const ChallengeRow *challengeByButtonIndex(int buttonIndex)
{
    // Button index 4 finds the Apothecary (number 6), not a challenge numbered 4.
    return find([buttonIndex](const ChallengeRow &row) { return row.buttonIndex == buttonIndex; });
}

bool isChallengeNumber(int number)
{
    // True for 1, 2, 3, 5, 6 and 7 only.
    return challengeByNumber(number) != nullptr;
}

} // namespace quiz
