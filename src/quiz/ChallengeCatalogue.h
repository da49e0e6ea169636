#pragma once

#include <QList>
#include <QString>

// The one place that says what each challenge is called and how it shows
// outside its own window: one row per challenge. The start window, the Quiz
// menu, the results windows, the recent high scores, the quiz engine and
// (later) the scores window and the preferences window read their texts,
// pictures and order from here; none keeps a table of its own.
namespace quiz {

// What sets one challenge's results window apart from the others (all are
// 215 pixels high with the same controls).
struct ResultsLayout
{
    int width;        // the window's content width
    int pictureLeft;  // left edge of the results picture (Canvas1)
    int labelLeft;    // left edge of the heading, score and time labels
    int tryAgainLeft; // left edge of "Try Again" (PushButton1); "Menu" is at 161
    bool menuFirst;   // "Menu" comes before "Try Again" in the Tab order
};

// The results window of most challenges.
inline constexpr ResultsLayout StandardResults{300, 0, 13, 47, false};

struct ChallengeRow
{
    // challengeNumber, as score records and preference prefixes ("c7") have
    // it: 1 Scribe, 2 Apprentice, 3 Orvantor, 5 Journeyman, 6 Apothecary,
    // 7 Blacksmith. There is no 4.
    int number = 0;
    // "Blacksmith": the Challenge column of the recent high scores and of the
    // scores window, the scores window's challenge filter row and the
    // preferences window's tab caption.
    QString word;
    // The challenge window's title: "Blacksmith's Challenge".
    QString title;
    // The word of the results heading: "blacksmith's".
    QString resultsWord;
    // The Quiz menu item: its name, caption and shortcut.
    QString menuItem;
    QString menuCaption;
    QString menuShortcut;
    // The start window's button: its name, its own number (what the
    // pointer's entry passes to cleanUpOtherIcons; not the challenge
    // number) and the text shown while the pointer is over it.
    QString startButton;
    int buttonIndex = 0;
    QString hoverText;
    // Picture names (Pictures::byName): the start button's label and
    // highlighted label, the results window's picture.
    QString labelPicture;
    QString hilitePicture;
    QString scorePicture;
    ResultsLayout results = StandardResults;
    // The running score and the questions-per-quiz preference in Globals.
    int *score = nullptr;
    int *numberOfQuestions = nullptr;

    // "Your blacksmith's challenge final score is:"
    QString headingWithoutName() const;
    // ", your blacksmith's challenge final score is:" (after the user's name)
    QString headingAfterName() const;
};

// The six rows in the order of the Quiz menu, which is also the order of the
// start window's buttons, of the preferences window's tabs and of the scores
// window's challenge filter (after "All"): Scribe, Blacksmith, Apprentice,
// Apothecary, Journeyman, Orvantor.
const QList<ChallengeRow> &challenges();

// The row of a challenge number; nullptr for any other number.
const ChallengeRow *challengeByNumber(int number);
// The row whose word equals the text, letter case ignored; nullptr for none.
const ChallengeRow *challengeByWord(const QString &word);
// The row of a Quiz menu item name; nullptr for any other name.
const ChallengeRow *challengeByMenuItem(const QString &itemName);
// The row of a start window button's own number; nullptr for none.
const ChallengeRow *challengeByButtonIndex(int buttonIndex);

// True for the six challenge numbers.
bool isChallengeNumber(int number);

} // namespace quiz
