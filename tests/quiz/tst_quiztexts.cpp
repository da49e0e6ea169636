/*
 * Table-driven checks of the quiz's plain text helpers: the remaining-count readouts, score and
 * title texts, the clamped duration of the "Correct!" announcement, the total-time wording and the
 * results heading. Each data function lists inputs next to the exact expected string, and its test
 * function calls the helper and compares. The only state involved is the helpers' return values,
 * so the tests need no application object.
 */
#include "TestSupport.h"
#include "quiz/QuizTexts.h"

#include <QtTest>

using namespace quiz;

class TestQuizTexts : public QObject
{
    Q_OBJECT

private slots:
    void readouts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("questions 9") << "questions" << qint64(9) << "9 questions remaining";
        QTest::newRow("questions 1") << "questions" << qint64(1) << "1 question remaining";
        QTest::newRow("questions 0") << "questions" << qint64(0) << "0 questions remaining";
        // Negative counts are not clamped and take the plural form.
        QTest::newRow("questions -1") << "questions" << qint64(-1) << "-1 questions remaining";
        QTest::newRow("guesses 3") << "guesses" << qint64(3) << "3 guesses remaining";
        QTest::newRow("guesses 1") << "guesses" << qint64(1) << "1 guess remaining";
        QTest::newRow("guesses 0") << "guesses" << qint64(0) << "0 guesses remaining";
        QTest::newRow("seconds 60") << "seconds" << qint64(60) << "60 seconds remaining";
        QTest::newRow("seconds 1") << "seconds" << qint64(1) << "1 second remaining";
        QTest::newRow("seconds 0") << "seconds" << qint64(0) << "0 seconds remaining";
        // The start readout keeps "seconds" even for 1, unlike secondsRemainingText.
        QTest::newRow("start 1 stays plural") << "start" << qint64(1) << "1 seconds remaining";
        QTest::newRow("start 60") << "start" << qint64(60) << "60 seconds remaining";
    }
    // The kind column selects the helper, and any kind not listed falls through to
    // secondsAtStartText.
    void readouts()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        QString text;
        if (kind == QLatin1String("questions"))
            text = questionsRemainingText(number);
        else if (kind == QLatin1String("guesses"))
            text = guessesRemainingText(number);
        else if (kind == QLatin1String("seconds"))
            text = secondsRemainingText(number);
        else
            text = secondsAtStartText(number);
        QCOMPARE(text, expected);
    }

    void scoreAndTitle()
    {
        QCOMPARE(currentScoreText(0, 15), QStringLiteral("Current score: 0/15"));
        QCOMPARE(currentScoreText(12, 100), QStringLiteral("Current score: 12/100"));
        QCOMPARE(finalScoreText(7, 15), QStringLiteral("7 out of 15"));
        // The suffix begins with two spaces so it can be appended straight to a window title.
        QCOMPARE(titleSuffix(), QStringLiteral("  (Ctrl-period stops quiz)"));
    }

    void announceDuration_data()
    {
        QTest::addColumn<int>("preference");
        QTest::addColumn<int>("expected");
        // Preferences below 850 ms become 1000 ms, while 850 and above pass unchanged. For
        // example, 849 gives 1000 but 850 stays 850, and so do 0, negatives and the lowest int.
        QTest::newRow("849") << 849 << 1000;
        QTest::newRow("850") << 850 << 850;
        QTest::newRow("default 1250") << 1250 << 1250;
        QTest::newRow("0") << 0 << 1000;
        QTest::newRow("negative") << -20 << 1000;
        QTest::newRow("lowest int") << std::numeric_limits<int>::min() << 1000;
        QTest::newRow("5000") << 5000 << 5000;
    }
    void announceDuration()
    {
        QFETCH(int, preference);
        QFETCH(int, expected);
        QCOMPARE(announceDurationMs(preference), expected);
    }

    void totalTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0.0 << "Total time: 0 seconds.";
        QTest::newRow("1") << 1.0 << "Total time: 1 second.";
        QTest::newRow("59") << 59.0 << "Total time: 59 seconds.";
        // Once there is a full minute, the seconds part is always written, even when it is 0.
        QTest::newRow("60") << 60.0 << "Total time: 1 minute and 0 seconds.";
        QTest::newRow("61") << 61.0 << "Total time: 1 minute and 1 second.";
        QTest::newRow("90") << 90.0 << "Total time: 1 minute and 30 seconds.";
        QTest::newRow("2700") << 2700.0 << "Total time: 45 minutes and 0 seconds.";
        QTest::newRow("3599") << 3599.0 << "Total time: 59 minutes and 59 seconds.";
        // With whole hours and 0 minutes, the minutes part is dropped and the hours are followed
        // by a comma with no space.
        QTest::newRow("3600") << 3600.0 << "Total time: 1 hour,0 seconds.";
        QTest::newRow("3725") << 3725.0 << "Total time: 1 hour,2 minutes and 5 seconds.";
        // 7261 s is 2 h, 1 min and 1 s, so units of 1 are written in the singular.
        QTest::newRow("7261") << 7261.0 << "Total time: 2 hours,1 minute and 1 second.";
        // Fractions of a second are truncated rather than rounded, so 61.9 s is read as 61 s.
        QTest::newRow("fraction dropped") << 61.9 << "Total time: 1 minute and 1 second.";
    }
    void totalTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, expected);
        // totalTimeText takes milliseconds, so each row's seconds are scaled by 1000.
        QCOMPARE(totalTimeText(seconds * 1000.0), expected);
    }

    void headings_data()
    {
        QTest::addColumn<int>("challenge");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("scribe, no name") << 1 << "" << "Your scribe's challenge final score is:";
        QTest::newRow("scribe, Ann") << 1 << "Ann" << "Ann, your scribe's challenge final score is:";
        QTest::newRow("blacksmith") << 7 << "" << "Your blacksmith's challenge final score is:";
        QTest::newRow("apprentice, Bo") << 2 << "Bo"
                                        << "Bo, your apprentice's challenge final score is:";
        QTest::newRow("apothecary") << 6 << "" << "Your apothecary's challenge final score is:";
        QTest::newRow("journeyman") << 5 << "" << "Your journeyman's challenge final score is:";
        // The name is not trimmed, so a blank name still gets the ", your" form.
        QTest::newRow("orvantor, blanks") << 3 << "  "
                                          << "  , your orvantor's challenge final score is:";
        // Challenge 4 has no heading, whatever the name.
        QTest::newRow("no challenge 4") << 4 << "Ann" << "";
    }
    void headings()
    {
        QFETCH(int, challenge);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(resultsHeading(challenge, name), expected);
    }
};

QTEST_APPLESS_MAIN(TestQuizTexts)
#include "tst_quiztexts.moc"
