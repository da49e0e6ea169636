#pragma once

#include <QString>
#include <QtGlobal>

// The texts a challenge window and a results window show, built from numbers.
// Every number is written in decimal without leading zeros or blanks; a
// negative number keeps its minus sign.
namespace quiz {

// "9 questions remaining", "1 question remaining", "0 questions remaining".
QString questionsRemainingText(qint64 questions);
// "3 guesses remaining", "1 guess remaining", "0 guesses remaining".
QString guessesRemainingText(qint64 guesses);
// "60 seconds remaining", "1 second remaining", "0 seconds remaining".
QString secondsRemainingText(qint64 seconds);
// The seconds readout at the start of a question: always the plural form.
QString secondsAtStartText(qint64 seconds);
// "Current score: 3/15".
QString currentScoreText(int score, int questions);

// What a challenge window's title gets while the interface is blocked.
QString titleSuffix();

// How long the "Correct!" announcement stays up for the stored preference:
// the value itself from 850 ms up, 1000 ms for anything below.
int announceDurationMs(int preferenceMs);

// The results window's heading, with the user's name in front when there
// is one. An unknown challenge number gives the empty text.
QString resultsHeading(int challengeNumber, const QString &userName);
// "7 out of 15".
QString finalScoreText(int score, int questions);
// "Total time: 1 hour,2 minutes and 5 seconds." for 3725000 ms.
QString totalTimeText(double totalMilliseconds);

} // namespace quiz
