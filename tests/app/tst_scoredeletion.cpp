#include "StorageTestHelpers.h"

#include "app/ScoreFile.h"
#include "data/Globals.h"
#include "platform/FileTypes.h"

#include <QDir>
#include <QtTest>

using namespace TestSupport;

namespace {

const QString Lozenge = QStringLiteral("\u25CA");
const QByteArray Header = "Orvantor's Challege Score File.  Do not edit.\r";

// The fixture's lines (without their CR): 0 the header, 4 an empty line, 3
// and 5 the indexes "012" and "12", 9 a line without an index, 10 a name
// stored with a "?".
QList<QByteArray> fixtureLines()
{
    QList<QByteArray> lines = fixtureBytes(QStringLiteral("scores_window.txt")).split('\r');
    lines.removeLast(); // after the last CR
    return lines;
}

// The fixture without the lines of those numbers, each line ended by CR.
QByteArray fixtureWithout(const QList<int> &dropped)
{
    QByteArray out;
    const QList<QByteArray> lines = fixtureLines();
    for (int i = 0; i < lines.size(); ++i) {
        if (!dropped.contains(i))
            out += lines.at(i) + '\r';
    }
    return out;
}

QStringList folderEntries(const ConfigHome &home)
{
    return QDir(home.folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Deleting records from the score file: by index, all at once, and never a
// byte lost when the new file cannot be written.
class TestScoreDeletion : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Globals::resetToInitialState();
        Globals::specialChar = Lozenge;
    }
    void cleanup() { Globals::resetToInitialState(); }

    void deletesEveryRecordOfTheIndex_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QList<int>>("dropped");
        // "12" and "012" are one index; the header is never a record.
        QTest::newRow("12 and 012") << qint64(12) << QList<int>{3, 5};
        QTest::newRow("first record") << qint64(1) << QList<int>{1};
        QTest::newRow("seven digits") << qint64(1234567) << QList<int>{8};
        // Index 0: the empty line and the line without an index, not the
        // header, whose text begins with no number either.
        QTest::newRow("0") << qint64(0) << QList<int>{4, 9};
        QTest::newRow("stored with a ?") << qint64(14) << QList<int>{10};
    }
    void deletesEveryRecordOfTheIndex()
    {
        QFETCH(qint64, index);
        QFETCH(QList<int>, dropped);
        ConfigHome home;
        home.write(ScoreFileName, fixtureBytes(QStringLiteral("scores_window.txt")));

        QVERIFY(orvantor::deleteScoreRecords(QString::number(index)));
        QCOMPARE(home.read(ScoreFileName), fixtureWithout(dropped));
        QCOMPARE(folderEntries(home), QStringList{ScoreFileName});
        const std::optional<FileTypes::FileType> codes = FileTypes::typeAndCreator(home.file(ScoreFileName));
        if (codes)
            QCOMPARE(*codes, FileTypes::Preferences);
    }

    // Indexes are whole numbers of any length: one beyond the 64-bit range
    // is not taken for the largest 64-bit one. A sign is part of the number
    // ("+5" is 5, "-0" is 0), so deleting 5 leaves -5.
    void indexesOfAnyLength_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QList<int>>("dropped");
        QTest::newRow("the largest 64-bit index") << QStringLiteral("9223372036854775807") << QList<int>{1};
        QTest::newRow("one above it") << QStringLiteral("9223372036854775808") << QList<int>{2, 4};
        QTest::newRow("23 digits") << QStringLiteral("99999999999999999999999") << QList<int>{3};
        QTest::newRow("with leading zeros") << QStringLiteral("0009223372036854775808") << QList<int>{2, 4};
        QTest::newRow("5, not -5") << QStringLiteral("5") << QList<int>{6, 8};
        QTest::newRow("-5 as its cell shows it") << QStringLiteral("-00005") << QList<int>{5};
        QTest::newRow("0 is -0") << QStringLiteral("000000") << QList<int>{7};
        QTest::newRow("23 digits, negative") << QStringLiteral("-99999999999999999999999") << QList<int>{9};
    }
    void indexesOfAnyLength()
    {
        QFETCH(QString, index);
        QFETCH(QList<int>, dropped);
        const QList<QByteArray> lines{Header.chopped(1), "9223372036854775807\xD7" "A\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0",
                                      "9223372036854775808\xD7" "B\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0",
                                      "99999999999999999999999\xD7" "C\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0",
                                      "009223372036854775808\xD7" "D\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0",
                                      "-5\xD7" "E\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0",
                                      "+5\xD7" "F\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0",
                                      "-0\xD7" "G\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0",
                                      "5\xD7" "H\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0",
                                      "-99999999999999999999999\xD7" "I\xD7" "1\xD7" "d\xD7" "1/2\xD7" "0"};
        QByteArray before, after;
        for (int i = 0; i < lines.size(); ++i) {
            before += lines.at(i) + '\r';
            if (!dropped.contains(i))
                after += lines.at(i) + '\r';
        }
        ConfigHome home;
        home.write(ScoreFileName, before);
        QVERIFY(orvantor::deleteScoreRecords(index));
        QCOMPARE(home.read(ScoreFileName), after);
    }

    void keptLinesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray one = "1\xD7" "Ann\xD7" "1\xD7" "d\xD7" "8/10\xD7" "95000";
        const QByteArray two = "2\xD7" "Bo\x8E\xD7" "7\xD7" "d\xD7" "5/10\xD7" "60000";
        const QByteArray three = "3\xD7" "Cy\xD7" "3\xD7" "d\xD7" "9/10\xD7" "1000";
        QTest::newRow("LF line ends") << Header.chopped(1) + "\n" + one + "\n" + two + "\n" + three + "\n"
                                      << Header.chopped(1) + "\n" + one + "\n" + three + "\n";
        QTest::newRow("CR LF line ends") << Header.chopped(1) + "\r\n" + one + "\r\n" + two + "\r\n"
                                         << Header.chopped(1) + "\r\n" + one + "\r\n";
        QTest::newRow("last line without its end") << Header + two + "\r" + three
                                                   << Header + three;
        // A second header line (a file joined by hand) is no record.
        QTest::newRow("header again") << Header + two + "\r" + Header << Header + Header;
        QTest::newRow("header in other letter case")
            << Header + "orvantor's challege score file.  do not edit.\r" + two + "\r"
            << Header + "orvantor's challege score file.  do not edit.\r";
    }
    void keptLinesKeepTheirBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        ConfigHome home;
        home.write(ScoreFileName, before);
        QVERIFY(orvantor::deleteScoreRecords(u"2"));
        QCOMPARE(home.read(ScoreFileName), after);
    }

    void nothingToDeleteLeavesTheFileAlone()
    {
        ConfigHome home;
        const QByteArray bytes = fixtureBytes(QStringLiteral("scores_window.txt"));
        home.write(ScoreFileName, bytes);
        FileTypes::setTypeAndCreator(home.file(ScoreFileName), {QStringLiteral("TEXT"), QStringLiteral("ttxt")});
        QVERIFY(orvantor::deleteScoreRecords(u"5"));
        QCOMPARE(home.read(ScoreFileName), bytes);
        // Not rewritten: its codes are the ones it had.
        const std::optional<FileTypes::FileType> codes = FileTypes::typeAndCreator(home.file(ScoreFileName));
        if (codes)
            QCOMPARE(codes->creator, QStringLiteral("ttxt"));

        // A missing file stays missing.
        QFile::remove(home.file(ScoreFileName));
        QVERIFY(orvantor::deleteScoreRecords(u"1"));
        QVERIFY(!QFile::exists(home.file(ScoreFileName)));
    }

    void failedRewriteKeepsEveryByte_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("folder that cannot be written") << false;
        QTest::newRow("full disk") << true;
    }
    void failedRewriteKeepsEveryByte()
    {
        QFETCH(bool, fullDisk);
        ConfigHome home;
        const QByteArray bytes = fixtureBytes(QStringLiteral("scores_window.txt"));
        home.write(ScoreFileName, bytes);
        Globals::scoreFile = ScoreLines{QString(), QStringLiteral("loaded")};
        {
            // The new file may not grow beyond a few bytes, or the folder
            // takes no new file.
            std::optional<FileSizeLimit> limit;
            std::optional<Immutable> frozen;
            if (fullDisk)
                limit.emplace(10);
            else
                frozen.emplace(home.folder());
            if ((limit && !limit->ok()) || (frozen && !frozen->ok()))
                QSKIP("this system cannot stand in for the failure");
            QVERIFY(!orvantor::deleteScoreRecords(u"12"));
            QVERIFY(!orvantor::deleteAllScores());
        }
        QCOMPARE(home.read(ScoreFileName), bytes);
        QCOMPARE(folderEntries(home), QStringList{ScoreFileName});
        QCOMPARE(Globals::scoreFile.toStringList(), (QStringList{QString(), QStringLiteral("loaded")}));
    }

    void deleteAllLeavesTheHeaderOnly()
    {
        ConfigHome home;
        home.write(ScoreFileName, fixtureBytes(QStringLiteral("scores_window.txt")));
        orvantor::loadScores();
        QCOMPARE(Globals::lastScoreIndex, qint64(1234567));

        QVERIFY(orvantor::deleteAllScores());
        QCOMPARE(home.read(ScoreFileName), Header);
        QCOMPARE(Globals::scoreFile.toStringList(), QStringList{QString()});
        QCOMPARE(folderEntries(home), QStringList{ScoreFileName});
        const std::optional<FileTypes::FileType> codes = FileTypes::typeAndCreator(home.file(ScoreFileName));
        if (codes)
            QCOMPARE(*codes, FileTypes::Preferences);
        // The next record is the first of an emptied file.
        QCOMPARE(Globals::lastScoreIndex, qint64(0));

        // Without a file the same: a new file with its header.
        QFile::remove(home.file(ScoreFileName));
        QVERIFY(orvantor::deleteAllScores());
        QCOMPARE(home.read(ScoreFileName), Header);
    }

    void failureMessage()
    {
        QCOMPARE(orvantor::scoreDeletionFailureMessage(),
                 QStringLiteral("Sorry, an error occured while deleting the scores file (Error #10). "
                                "The most likely reason for this is that your system (startup) disk "
                                "cannot be written to for some reason.  Perhaps it is a CD "
                                "or is somehow locked.  "));
    }

    void recordLinesAreReadWithoutLoadingThem()
    {
        ConfigHome home;
        QVERIFY(!orvantor::readScoreRecords());
        home.write(ScoreFileName, fixtureBytes(QStringLiteral("scores_window.txt")));
        Globals::scoreFile = ScoreLines{QString(), QStringLiteral("as loaded")};
        const std::optional<ScoreLines> lines = orvantor::readScoreRecords();
        QVERIFY(lines);
        QCOMPARE(lines->size(), 10);
        QCOMPARE(lines->at(2), QStringLiteral("012\u25CAZo\u00EB\u25CA3\u25CA1/3/26 10:15 AM\u25CA10/10\u25CA120000"));
        QCOMPARE(lines->at(3), QString());
        QCOMPARE(Globals::scoreFile.toStringList(), (QStringList{QString(), QStringLiteral("as loaded")}));
        // The same lines as a load gives.
        orvantor::loadScores();
        QCOMPARE(Globals::scoreFile.toStringList().mid(1), lines->toStringList());
    }

    void namesAsTheFileGivesThemBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Team Red" << "Team Red";
        QTest::newRow("Mac Roman letters") << "Zo\u00EB Dupr\u00E9" << "Zo\u00EB Dupr\u00E9";
        QTest::newRow("beyond Mac Roman") << "\u0141ukasz" << "?ukasz";
        QTest::newRow("tab and line ends") << "Ann\tLee\r\n" << "AnnLee";
        QTest::newRow("separator") << "A\u25CAB" << "AB";
        QTest::newRow("empty") << "" << "";
    }
    void namesAsTheFileGivesThemBack()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(orvantor::storedName(typed), stored);
    }
};

QTEST_GUILESS_MAIN(TestScoreDeletion)
#include "tst_scoredeletion.moc"
