/*
 * Builds the quiz windows' display strings from numbers, choosing singular or plural wording by
 * the count and turning milliseconds into hours, minutes and seconds.
 */
#include "quiz/QuizTexts.h"

#include "quiz/ChallengeCatalogue.h"

#include <cmath>
#include <limits>

namespace quiz {

namespace {
QString counted(qint64 n, const char *singular, const char *plural)
{
    // Only exactly 1 takes the singular, so 0 and negative counts read as plural; for example, 0
    // gives "0 questions remaining".
    return QString::number(n) + QLatin1String(n == 1 ? singular : plural);
}

// The whole part of a non-negative real, kept within qint64.
qint64 wholePart(double value)
{
    // The negated test also sends NaN to 0, since every comparison with NaN is false.
    if (!(value > 0.0))
        return 0;
    // Values at or past the largest qint64 clamp to it instead of overflowing the cast.
    if (value >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return qint64(value);
}
} // namespace

QString questionsRemainingText(qint64 questions)
{
    return counted(questions, " question remaining", " questions remaining");
}

QString guessesRemainingText(qint64 guesses)
{
    return counted(guesses, " guess remaining", " guesses remaining");
}

QString secondsRemainingText(qint64 seconds)
{
    return counted(seconds, " second remaining", " seconds remaining");
}

QString secondsAtStartText(qint64 seconds)
{
    return QString::number(seconds) + QLatin1String(" seconds remaining");
}

QString currentScoreText(int score, int questions)
{
    return QLatin1String("Current score: ") + QString::number(score) + QLatin1Char('/')
           + QString::number(questions);
}

QString titleSuffix()
{
    return QStringLiteral("  (Ctrl-period stops quiz)");
}

int announceDurationMs(int preferenceMs)
{
    // For example, 900 stays 900, while 500 becomes 1000.
    return preferenceMs >= 850 ? preferenceMs : 1000;
}

QString resultsHeading(int challengeNumber, const QString &userName)
{
    const ChallengeRow *row = challengeByNumber(challengeNumber);
    if (!row)
        return QString();
    if (userName.isEmpty())
        return row->headingWithoutName();
    return userName + row->headingAfterName();
}

QString finalScoreText(int score, int questions)
{
    return QString::number(score) + QLatin1String(" out of ") + QString::number(questions);
}

QString totalTimeText(double totalMilliseconds)
{
    const double seconds = totalMilliseconds / 1000.0;
    const qint64 whole = wholePart(seconds);
    // Hours come from the seconds directly, and minutes and seconds from what is left after whole
    // hours: 7261000 ms is 7261 s, giving 2 hours and a rest of 61, so 1 minute and 1 second.
    const qint64 rest = whole % 3600;
    const qint64 hours = wholePart(seconds / 3600.0);
    const qint64 minutes = rest / 60;
    const qint64 secs = rest % 60;

    QString text = QStringLiteral("Total time: ");
    // Zero hours or minutes are left out, but seconds always appear, so 59000 ms reads "Total
    // time: 59 seconds."
    if (hours > 0)
        text += QString::number(hours) + QLatin1String(hours == 1 ? " hour," : " hours,");
    if (minutes > 0)
        text += QString::number(minutes)
                + QLatin1String(minutes == 1 ? " minute and " : " minutes and ");
    text += QString::number(secs) + QLatin1String(secs == 1 ? " second." : " seconds.");
    return text;
}

} // namespace quiz
