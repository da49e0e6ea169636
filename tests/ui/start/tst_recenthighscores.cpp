/*
 * Tests RecentHighScores, which fills eleven slots from the records in Globals::scoreFile, ranks
 * them by score fraction and filters them by the name carried in the heading. The helpers build
 * records joined by the separator with the id in field 1, load them after an empty element 0, and
 * read back each slot's id, with "-" for a Placeholder slot. init resets the globals and sets the
 * separator before every case. Each test then compares slot ids, display rows, headings or
 * challenge words with expected values.
 */
#include "TestSupport.h"
#include "data/Globals.h"
#include "data/ScoreRecord.h"
#include "ui/start/RecentHighScores.h"

#include <QFile>
#include <QtTest>

#include <cmath>

namespace {

// This is the same character init stores in Globals::specialChar, so records built here split into
// fields the way the list reads them.
const QString Sep = QString(QChar(0x25CA));

QString record(int id, const QString &name, const QString &challenge, const QString &score)
{
    // The fields are, in order: id, name, challenge, a fixed date, score and a fixed last field.
    // The ranking tests vary only the id and the score.
    return QStringList{QString::number(id), name, challenge, QStringLiteral("3/4/08 8:00 AM"), score,
                       QStringLiteral("60000")}
        .join(Sep);
}

// Score lines as loaded: element 0 empty, records from element 1.
void load(const QStringList &records)
{
    // An empty list still leaves the lone empty element 0, which the list treats as no records.
    Globals::scoreFile = ScoreLines(QStringList{QString()} + records);
}

QStringList fixtureRecords()
{
    return TestSupport::fixtureLines(QStringLiteral("start_recent_scores.txt"));
}

// The ids (field 1) of the slots, "-" for an empty slot.
QStringList slotIds(const RecentHighScores &list)
{
    QStringList ids;
    // The helper walks top10 itself, so the result has one entry per slot, eleven in every test
    // here.
    for (const QString &slot : list.top10)
        ids << (slot == RecentHighScores::Placeholder ? QStringLiteral("-")
                                                       : ScoreRecord::field(slot, Sep, 1).toString());
    return ids;
}

QStringList ids(const char *spaced)
{
    // The string is split on single spaces, so "2 3 1 - -" gives the list {"2", "3", "1", "-",
    // "-"}.
    return QString::fromLatin1(spaced).split(QLatin1Char(' '));
}

} // namespace

class TestRecentHighScores : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before each data row as well, so no case sees another case's score file or
    // separator.
    void init()
    {
        Globals::resetToInitialState();
        Globals::specialChar = Sep;
    }
    void cleanupTestCase() { Globals::resetToInitialState(); }

    void headingFollowsTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        // No name gives the "everyone" heading with no trailing space. Any typed name, even
        // "everyone" or a blank, gives "for <name>: " with a trailing space, so the two headings
        // never match.
        QTest::newRow("no name") << QString() << QStringLiteral("Recent high scores for everyone:");
        QTest::newRow("name") << QStringLiteral("j") << QStringLiteral("Recent high scores for j: ");
        QTest::newRow("everyone typed")
            << QStringLiteral("everyone") << QStringLiteral("Recent high scores for everyone: ");
        QTest::newRow("a blank") << QStringLiteral(" ") << QStringLiteral("Recent high scores for  : ");
    }
    void headingFollowsTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        QCOMPARE(RecentHighScores::headingFor(name), heading);
    }

    void noRecordsGiveElevenEmptyRows()
    {
        RecentHighScores list;
        list.buildTopScoreList(RecentHighScores::EveryoneHeading);
        const auto rows = list.rows();
        QCOMPARE(rows.size(), 11);
        for (const auto &row : rows)
            QVERIFY(row.name.isEmpty() && row.challenge.isEmpty() && row.date.isEmpty()
                    && row.score.isEmpty());
        // With no records, every slot holds Placeholder, and every row field is empty.
        QVERIFY(list.top10 == QStringList(11, RecentHighScores::Placeholder));
    }

    void ranking_data()
    {
        QTest::addColumn<QStringList>("scores"); // one record per score, ids from 1
        QTest::addColumn<QStringList>("expected");

        // Ids are assigned 1, 2, 3 to 6/10, 9/10, 7/10, so the ranking is 9/10 (id 2), then 7/10
        // (id 3), then 6/10 (id 1).
        QTest::newRow("three records") << QStringList{"6/10", "9/10", "7/10"}
                                       << ids("2 3 1 - - - - - - - -");
        QTest::newRow("equal scores, the later first") << QStringList{"10/10", "10/10"}
                                                        << ids("2 1 - - - - - - - - -");
        // 8/10 and 12/15 are both 0.8, so this is a tie, and the later record, id 2, goes first.
        QTest::newRow("equal fractions, the later first") << QStringList{"8/10", "12/15"}
                                                           << ids("2 1 - - - - - - - - -");
        QTest::newRow("twelve different: the lowest drops")
            << QStringList{"1/20", "2/20", "3/20", "4/20", "5/20", "6/20",
                           "7/20", "8/20", "9/20", "10/20", "11/20", "12/20"}
            << ids("12 11 10 9 8 7 6 5 4 3 2");
        // Ids 11 and 12 both score 1/20 and compete for the eleventh slot. The later one, id 12,
        // wins it.
        QTest::newRow("a later tie with the last row takes its place")
            << QStringList{"11/20", "10/20", "9/20", "8/20", "7/20", "6/20",
                           "5/20", "4/20", "3/20", "2/20", "1/20", "1/20"}
            << ids("1 2 3 4 5 6 7 8 9 10 12");
        // Ids 10 and 11 tie at 2/20, so id 11 comes first. Id 12, at 1/20, falls off the list.
        QTest::newRow("a later lower record is held back")
            << QStringList{"11/20", "10/20", "9/20", "8/20", "7/20", "6/20",
                           "5/20", "4/20", "3/20", "2/20", "2/20", "1/20"}
            << ids("1 2 3 4 5 6 7 8 9 11 10");
        QTest::newRow("fewer than eleven keep empty slots at the end")
            << QStringList{"3/10", "3/10", "10/10", "0/10"} << ids("3 2 1 4 - - - - - - -");
        QTest::newRow("no total ranks as nothing, below real scores")
            << QStringList{"5/0", "0/0", "7/10", "x", "0/10"} << ids("3 5 4 2 1 - - - - - -");
    }
    void ranking()
    {
        QFETCH(QStringList, scores);
        QFETCH(QStringList, expected);
        QStringList records;
        for (int i = 0; i < scores.size(); ++i)
            records << record(i + 1, QStringLiteral("Kim"), QStringLiteral("1"), scores.at(i));
        load(records);
        RecentHighScores list;
        list.buildTopScoreList(RecentHighScores::EveryoneHeading);
        QCOMPARE(slotIds(list), expected);
    }

    void nameFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("everyone") << QString() << ids("4 2 10 1 6 5 3 7 8 9 -");
        QTest::newRow("a letter anywhere in the name") << QStringLiteral("d") << ids("4 2 10 1 - - - - - - -");
        QTest::newRow("letter case aside") << QStringLiteral("DEDER") << ids("10 1 - - - - - - - - -");
        QTest::newRow("anonymous scores") << QStringLiteral("anon") << ids("6 3 - - - - - - - - -");
        // Typing "everyone" filters by that word as a name: only record 8 matches. It does not
        // select everyone.
        QTest::newRow("the word everyone is a name")
            << QStringLiteral("everyone") << ids("8 - - - - - - - - - -");
        QTest::newRow("a blank") << QStringLiteral(" ") << ids("5 - - - - - - - - - -");
        QTest::newRow("nobody") << QStringLiteral("zq") << ids("- - - - - - - - - - -");
    }
    void nameFilter()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        const QStringList records = fixtureRecords();
        // The expected ids above assume the fixture holds exactly ten records.
        QCOMPARE(records.size(), 10);
        load(records);
        RecentHighScores list;
        // The name reaches the list only through the heading, so the test goes through headingFor
        // just as a caller would.
        list.buildTopScoreList(RecentHighScores::headingFor(name));
        QCOMPARE(slotIds(list), expected);
    }

    // A name with characters the score file cannot hold is recorded with
    // "?" in their place: the list finds the player's records by the name
    // as it is stored.
    void nameAsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a character Mac Roman lacks") << QStringLiteral("Li \u4E2D") << ids("1 - - - - - - - - - -");
        // The character on its own turns into "?", and only record 1's stored name contains that.
        QTest::newRow("one such character alone") << QStringLiteral("\u4E2D") << ids("1 - - - - - - - - - -");
        // Lower-case "zoë" still finds "Zoë", so matching ignores case for letters beyond ASCII
        // too.
        QTest::newRow("letters Mac Roman holds") << QStringLiteral("zo\u00EB") << ids("3 - - - - - - - - - -");
        // Plain "Li" is part of both "Li ?" and "Lin", and the tied-free scores put 3/4 ahead of
        // 2/4.
        QTest::newRow("part of both names") << QStringLiteral("Li") << ids("1 2 - - - - - - - - -");
    }
    void nameAsStored()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        load({record(1, QStringLiteral("Li ?"), QStringLiteral("1"), QStringLiteral("3/4")),
              record(2, QStringLiteral("Lin"), QStringLiteral("1"), QStringLiteral("2/4")),
              record(3, QStringLiteral("Zo\u00EB"), QStringLiteral("7"), QStringLiteral("1/4"))});
        RecentHighScores list;
        list.buildTopScoreList(RecentHighScores::headingFor(name));
        QCOMPARE(slotIds(list), expected);
    }

    void rowsShowTheFieldsAndTheChallengeWord()
    {
        load(fixtureRecords());
        RecentHighScores list;
        list.buildTopScoreList(RecentHighScores::EveryoneHeading);
        const auto rows = list.rows();
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows[0].name, QStringLiteral("Durazozo"));
        // The challenge is shown as its word from challengeWord, not as the number stored in the
        // record.
        QCOMPARE(rows[0].challenge, QStringLiteral("Orvantor"));
        QCOMPARE(rows[0].date, QStringLiteral("3/3/08 1:02 PM"));
        QCOMPARE(rows[0].score, QStringLiteral("10/10"));
        QCOMPARE(rows[1].challenge, QStringLiteral("Blacksmith"));
        QCOMPARE(rows[7].name, QStringLiteral("Lin"));
        QVERIFY(rows[7].challenge.isEmpty()); // challenge 4
        QCOMPARE(rows[9].name, QStringLiteral("Tomas"));
        QVERIFY(rows[9].challenge.isEmpty()); // damaged challenge field
        QCOMPARE(rows[9].score, QStringLiteral("2/10"));
        QVERIFY(rows[10].name.isEmpty());
    }

    void challengeWords_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("word");
        // Only 1, 2, 3, 5, 6 and 7 have words. The value 4, out-of-range numbers, an empty field
        // and a huge value all give an empty word.
        QTest::newRow("1") << "1" << "Scribe";
        QTest::newRow("2") << "2" << "Apprentice";
        QTest::newRow("3") << "3" << "Orvantor";
        QTest::newRow("4") << "4" << "";
        QTest::newRow("5") << "5" << "Journeyman";
        QTest::newRow("6") << "6" << "Apothecary";
        QTest::newRow("7") << "7" << "Blacksmith";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("8") << "8" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("huge") << "1e300" << "";
    }
    void challengeWords()
    {
        QFETCH(QString, field);
        QFETCH(QString, word);
        QCOMPARE(RecentHighScores::challengeWord(field), word);
    }

    void eachBuildStartsAfresh()
    {
        load(fixtureRecords());
        RecentHighScores list;
        list.buildTopScoreList(RecentHighScores::EveryoneHeading);
        // The second build replaces the first list instead of adding to it, so only the two "anon"
        // records remain.
        list.buildTopScoreList(RecentHighScores::headingFor(QStringLiteral("anon")));
        QCOMPARE(slotIds(list), ids("6 3 - - - - - - - - -"));
        QVERIFY(std::isnan(list.bottomPercentage));
        // Emptying the file and building again leaves every slot as Placeholder.
        load({});
        list.buildTopScoreList(RecentHighScores::EveryoneHeading);
        QCOMPARE(slotIds(list), ids("- - - - - - - - - - -"));

        // Other lines at the same places: the slots hold the new ones, also
        // after lines were added in memory.
        load({record(1, "Ann", "1", "9/10")});
        list.buildTopScoreList(RecentHighScores::EveryoneHeading);
        load({record(1, "Bob", "1", "9/10")});
        list.buildTopScoreList(RecentHighScores::EveryoneHeading);
        // The slots hold the record text, so a line at the same place with new content shows Bob,
        // not the earlier Ann.
        QCOMPARE(list.top10.first(), record(1, "Bob", "1", "9/10"));
        // A line appended in memory without reloading is picked up by the next build and ranked
        // first at 10/10.
        Globals::scoreFile.append(record(2, "Cy", "1", "10/10"));
        list.buildTopScoreList(RecentHighScores::EveryoneHeading);
        QCOMPARE(list.top10.mid(0, 2), (QStringList{record(2, "Cy", "1", "10/10"), record(1, "Bob", "1", "9/10")}));
    }
};

QTEST_APPLESS_MAIN(TestRecentHighScores)
#include "tst_recenthighscores.moc"
