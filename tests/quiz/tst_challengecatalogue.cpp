/*
 * Checks the fixed table of six challenges that the quiz windows, the Quiz menu and the score
 * lists read from. A data-driven test compares each row's texts, picture names and layout numbers
 * with the values below. The other tests check the table's order, check that each lookup by
 * number, word, menu item or start-button index returns the very row that challenges() holds, and
 * check that each row's score and questions-per-quiz pointers aim at its own Globals variables.
 * QTEST_APPLESS_MAIN runs it without an application object.
 */
#include "TestSupport.h"
#include "quiz/ChallengeCatalogue.h"

#include <QtTest>

using namespace quiz;

class TestChallengeCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Every row as the windows, the menu and the score lists show it.
    void rows_data()
    {
        // Rows are tagged by challenge number but added in menu order, so a failure names the
        // challenge even though the table is not sorted by number.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("buttonIndex");
        QTest::addColumn<QString>("hoverText");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QList<int>>("results"); // width, picture, labels, Try Again, Menu first

        // Scribe is the one row with picture left -1 and width 299; Apprentice, Apothecary,
        // Journeyman and Orvantor share 300, 0, 13, 47, 0, and Blacksmith shares 300, 0, 13 but
        // has Try Again at 49 and menu first 1 like Scribe.
        QTest::newRow("1") << 1 << "Scribe" << "Scribe's Challenge"
                           << "Your scribe's challenge final score is:" << "QuizScribesChallenge"
                           << "Ctrl+1" << "BevelScribe" << 1
                           << "Scribe's Challenge: Element Symbols and Names"
                           << QStringList{"ScribeLabel", "ScribeHilite", "Scribescore"}
                           << QList<int>{299, -1, 12, 49, 1};
        // Blacksmith is challenge 7 yet second in the menu with Ctrl+2, and its picture names
        // follow a lowercase pattern of their own, so nothing may derive them from the word.
        QTest::newRow("7") << 7 << "Blacksmith" << "Blacksmith's Challenge"
                           << "Your blacksmith's challenge final score is:"
                           << "QuizBlacksmithsChallenge" << "Ctrl+2" << "BevelBlacksmith" << 7
                           << "Blacksmith's Challenge: Ion Symbols and Names"
                           << QStringList{"smithylabel", "smithyhighlight", "smithyscore"}
                           << QList<int>{300, 0, 13, 49, 1};
        QTest::newRow("2") << 2 << "Apprentice" << "Apprentice's Challenge"
                           << "Your apprentice's challenge final score is:"
                           << "QuizApprenticesChallenge" << "Ctrl+3" << "BevelApprentice" << 2
                           << "Apprentice's Challenge: Formula Naming"
                           << QStringList{"ApprenticeLabel", "ApprenticeHilite", "Apprenticescore"}
                           << QList<int>{300, 0, 13, 47, 0};
        // From here number and button index part ways: Apothecary is 6 but button 4, Journeyman 5
        // but button 3, Orvantor 3 but button 5, so code must never use one for the other.
        QTest::newRow("6") << 6 << "Apothecary" << "Apothecary's Challenge"
                           << "Your apothecary's challenge final score is:"
                           << "QuizApothecarysChallenge" << "Ctrl+4" << "BevelApothecary" << 4
                           << "Apothecary's Challenge: Balancing Equations"
                           << QStringList{"ApothecaryLabel", "ApothecaryHilite", "Apothecaryscore"}
                           << QList<int>{300, 0, 13, 47, 0};
        QTest::newRow("5") << 5 << "Journeyman" << "Journeyman's Challenge"
                           << "Your journeyman's challenge final score is:"
                           << "QuizJourneymansChallenge" << "Ctrl+5" << "BevelJourneyman" << 3
                           << "Journeyman's Challenge: Electron Configurations"
                           << QStringList{"JourneymanLabel", "JourneymanHilite", "Journeymanscore"}
                           << QList<int>{300, 0, 13, 47, 0};
        // The score picture "Orvantor2score" breaks the pattern of the other rows; the test pins
        // the name exactly as it stands.
        QTest::newRow("3") << 3 << "Orvantor" << "Orvantor's Challenge"
                           << "Your orvantor's challenge final score is:" << "QuizOrvantorsChallenge"
                           << "Ctrl+6" << "BevelOrvantor" << 5
                           << "Orvantor's Challenge: Quorvelantrixa Quiz"
                           << QStringList{"OrvantorLabel", "OrvantorHilite", "Orvantor2score"}
                           << QList<int>{300, 0, 13, 47, 0};
    }
    void rows()
    {
        QFETCH(int, number);
        QFETCH(QString, word);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, menuItem);
        QFETCH(QString, shortcut);
        QFETCH(QString, button);
        QFETCH(int, buttonIndex);
        QFETCH(QString, hoverText);
        QFETCH(QStringList, pictures);
        QFETCH(QList<int>, results);

        // A null here means the number is unknown; QVERIFY ends the row before the pointer is
        // used.
        const ChallengeRow *row = challengeByNumber(number);
        QVERIFY(row);
        QCOMPARE(row->number, number);
        QCOMPARE(row->word, word);
        QCOMPARE(row->title, title);
        QCOMPARE(row->headingWithoutName(), heading);
        // headingAfterName is the form that follows a player's name: for "Your scribe's challenge
        // final score is:" it must be ", your scribe's challenge final score is:", so "Ann" plus
        // it equals "Ann, y" plus the heading from its second letter.
        QCOMPARE(QStringLiteral("Ann") + row->headingAfterName(),
                 QStringLiteral("Ann, y") + heading.mid(1));
        QCOMPARE(row->menuItem, menuItem);
        // The menu caption is expected to equal the window title, so no column of its own holds
        // it.
        QCOMPARE(row->menuCaption, title);
        QCOMPARE(row->menuShortcut, shortcut);
        QCOMPARE(row->startButton, button);
        QCOMPARE(row->buttonIndex, buttonIndex);
        QCOMPARE(row->hoverText, hoverText);
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{row->labelPicture, row->hilitePicture, row->scorePicture}), pictures);
        QCOMPARE((QList<int>{row->results.width, row->results.pictureLeft, row->results.labelLeft,
                             row->results.tryAgainLeft, int(row->results.menuFirst)}),
                 results);
    }

    // The order of the Quiz menu, the start window's buttons, the
    // preferences tabs and the scores window's challenge filter.
    void orderOfTheMenu()
    {
        // challenges() is walked in storage order, which the expected lists fix as 1, 7, 2, 6, 5,
        // 3.
        QList<int> numbers;
        QStringList words;
        for (const ChallengeRow &row : challenges()) {
            numbers << row.number;
            words << row.word;
        }
        QCOMPARE(numbers, (QList<int>{1, 7, 2, 6, 5, 3}));
        QCOMPARE(words, (QStringList{"Scribe", "Blacksmith", "Apprentice", "Apothecary",
                                     "Journeyman", "Orvantor"}));
    }

    void lookups()
    {
        // Word lookup ignores letter case, so "BLACKSMITH" finds 7, but it needs the whole word:
        // the possessive and an empty string find nothing.
        QCOMPARE(challengeByWord(QStringLiteral("Apothecary"))->number, 6);
        QCOMPARE(challengeByWord(QStringLiteral("BLACKSMITH"))->number, 7);
        QVERIFY(!challengeByWord(QStringLiteral("Blacksmith's")));
        QVERIFY(!challengeByWord(QString()));
        QCOMPARE(challengeByMenuItem(QStringLiteral("QuizJourneymansChallenge"))->number, 5);
        // A menu item of some other Quiz command finds no row.
        QVERIFY(!challengeByMenuItem(QStringLiteral("QuizStopQuizNow")));
        // Button indices are 1 to 5 and 7, so 6 finds nothing even though challenge 6 exists.
        QCOMPARE(challengeByButtonIndex(5)->number, 3);
        QCOMPARE(challengeByButtonIndex(7)->number, 7);
        QVERIFY(!challengeByButtonIndex(6));
        // 0, 4, 8 and -1 are not challenge numbers, and isChallengeNumber must agree with the
        // lookup.
        for (int n : {0, 4, 8, -1}) {
            QVERIFY(!challengeByNumber(n));
            QVERIFY(!isChallengeNumber(n));
        }
        for (const ChallengeRow &row : challenges()) {
            // Comparing addresses proves each lookup returns the row stored in challenges()
            // itself, not an equal copy.
            QCOMPARE(challengeByNumber(row.number), &row);
            QCOMPARE(challengeByWord(row.word), &row);
            QCOMPARE(challengeByMenuItem(row.menuItem), &row);
            QCOMPARE(challengeByButtonIndex(row.buttonIndex), &row);
            QVERIFY(isChallengeNumber(row.number));
        }
    }

    // Each row reaches its own running score and questions-per-quiz
    // preference, no other.
    void rowsReachTheirOwnState()
    {
        // The test writes Globals, so it holds a TestSupport::GlobalsGuard for its whole scope.
        TestSupport::GlobalsGuard guard;
        Globals::scoreC7 = 4;
        Globals::c7number = 25;
        const ChallengeRow *b = challengeByNumber(7);
        QVERIFY(b);
        // score and numberOfQuestions are pointers, so values written to Globals::scoreC7 and
        // c7number show through the row with no refresh.
        QCOMPARE(*b->score, 4);
        QCOMPARE(*b->numberOfQuestions, 25);
        QCOMPARE(b->title, QStringLiteral("Blacksmith's Challenge"));
        QCOMPARE(challengeByNumber(3)->title, QStringLiteral("Orvantor's Challenge"));
        // Pointer equality pins the exact variable, so a row wired to a neighbour's global fails
        // even when both hold equal values.
        QCOMPARE(challengeByNumber(5)->numberOfQuestions, &Globals::c5number);
        QCOMPARE(challengeByNumber(6)->score, &Globals::scoreC6);
        QVERIFY(!challengeByNumber(4));
        QVERIFY(!challengeByNumber(0));

        // The expected pointers are listed in menu order, so they match challenges() index by
        // index.
        const QList<int *> scores{&Globals::scoreC1, &Globals::scoreC7, &Globals::scoreC2,
                                  &Globals::scoreC6, &Globals::scoreC5, &Globals::scoreC3};
        const QList<int *> numbers{&Globals::c1number, &Globals::c7number, &Globals::c2number,
                                   &Globals::c6number, &Globals::c5number, &Globals::c3number};
        for (int i = 0; i < challenges().size(); ++i) {
            QCOMPARE(challenges().at(i).score, scores.at(i));
            QCOMPARE(challenges().at(i).numberOfQuestions, numbers.at(i));
        }
    }
};

QTEST_APPLESS_MAIN(TestChallengeCatalogue)
#include "tst_challengecatalogue.moc"
