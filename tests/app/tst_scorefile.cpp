#include "StorageTestHelpers.h"

#include "app/ScoreFile.h"
#include "data/Globals.h"
#include "platform/FileTypes.h"

#include <QDateTime>
#include <QLocale>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

using namespace TestSupport;

namespace {

const QByteArray Header = "Orvantor's Challege Score File.  Do not edit.\r";
const QString Lozenge = QStringLiteral("\u25CA");

const QString LargeFileWarning = QStringLiteral(
    "The score file is getting very large.  Have your teacher remove some of the scores.\n\n"
    "Scores will not be lost with a large score file, but some parts of the program may perform "
    "slowly.");

QByteArray records(int first, int last)
{
    QByteArray out;
    for (int i = first; i <= last; ++i)
        out += QByteArray::number(i) + "\xD7" "Ann\xD7" "1\xD7" "1/2/06 9:00 AM\xD7" "8/10\xD7" "95000\r";
    return out;
}

// The date and time texts a record written between the two moments may
// carry: one for every second from the first to the last (a short time
// may show seconds, and a slow run may take more than one).
QStringList dateTimesAround(const QDateTime &before, const QDateTime &after)
{
    const QLocale locale;
    QStringList texts;
    const auto text = [&locale](const QDateTime &t) {
        return locale.toString(t.date(), QLocale::ShortFormat) + QLatin1Char(' ')
               + locale.toString(t.time(), QLocale::ShortFormat);
    };
    for (QDateTime t = before; t < after; t = t.addSecs(1))
        texts << text(t);
    texts << text(after);
    return texts;
}

QByteArray lastLine(const QByteArray &file)
{
    QList<QByteArray> lines = file.split('\r');
    lines.removeLast();
    return lines.last();
}

// Makes the loaded lines' version one taken long after the file's last
// change, as a load of a file that has not changed for a while takes it.
void settleLoadedVersion()
{
    QVERIFY(Globals::scoreFile.source());
    ScoreLines::FileVersion version = *Globals::scoreFile.source();
    version.racy = false;
    Globals::scoreFile.setSource(version);
}

timespec modificationTime(const QString &path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        qFatal("cannot stat %s", qPrintable(path));
    return info.st_mtim;
}

void setModificationTime(const QString &path, const timespec &when)
{
    const timespec times[2] = {when, when};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

} // namespace

class TestScoreFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Globals::resetToInitialState();
        Globals::specialChar = Lozenge;
        orvantor::resetScoreLoadFailureNotice();
    }
    void cleanup() { Globals::resetToInitialState(); }

    void missingFileIsCreatedWithItsHeader()
    {
        MessageRecorder messages;
        ConfigHome home;
        Globals::lastScoreIndex = 5;
        Globals::scoreFile.append(QStringLiteral("stale"));
        orvantor::loadScores();
        QCOMPARE(home.read(ScoreFileName), Header);
        QCOMPARE(Globals::scoreFile.toStringList(), QStringList{QString()});
        QCOMPARE(Globals::lastScoreIndex, qint64(5));
        QVERIFY(messages.texts.isEmpty());
        if (auto codes = FileTypes::typeAndCreator(home.file(ScoreFileName)))
            QCOMPARE(*codes, FileTypes::Preferences);
    }

    void headerOnlyFileHasNoRecord()
    {
        ConfigHome home;
        home.write(ScoreFileName, Header);
        Globals::lastScoreIndex = 5;
        orvantor::loadScores();
        QCOMPARE(Globals::scoreFile.size(), 1);
        QCOMPARE(Globals::lastScoreIndex, qint64(0));
    }

    void recordsLoadInFileOrder()
    {
        ConfigHome home;
        // The first line is skipped whatever it holds; an empty line is a line.
        home.write(ScoreFileName, "not the header\r" + records(1, 57) + "\r");
        orvantor::loadScores();
        QCOMPARE(Globals::scoreFile.size(), 59);
        QVERIFY(Globals::scoreFile[1].startsWith(QStringLiteral("1") + Lozenge + QStringLiteral("Ann")));
        QVERIFY(Globals::scoreFile[57].startsWith(QStringLiteral("57") + Lozenge));
        QVERIFY(Globals::scoreFile[58].isEmpty());
        QCOMPARE(Globals::lastScoreIndex, qint64(57));
    }

    void macRomanIsDecoded()
    {
        ConfigHome home;
        home.write(ScoreFileName, fixtureBytes("storage_scores_damaged.txt"));
        orvantor::loadScores();
        QCOMPARE(Globals::scoreFile.size(), 5);
        QCOMPARE(Globals::scoreFile[2].section(Lozenge, 1, 1), QStringLiteral("Ren\u00E9"));
        // A line that is no record is kept as it is.
        QCOMPARE(Globals::scoreFile[4], QStringLiteral("\u00E9") + Lozenge + QStringLiteral("garbled"));
    }

    // A record as a quiz writes it: Ann, Scribe, 8 of 10, 95 seconds,
    // after record 57.
    void recordBytes()
    {
        MessageRecorder messages;
        ConfigHome home;
        home.write(ScoreFileName, Header + records(1, 57));
        orvantor::loadScores();
        Globals::userName = QStringLiteral("Ann");
        const QDateTime before = QDateTime::currentDateTime();
        orvantor::recordScore(1, 8, 10, 95000.0);
        const QDateTime after = QDateTime::currentDateTime();

        const QByteArray file = home.read(ScoreFileName);
        QVERIFY(file.startsWith(Header + records(1, 57)));
        QVERIFY(file.endsWith('\r'));
        const QByteArray line = lastLine(file);
        QCOMPARE(line.count('\xD7'), 5);
        const QList<QByteArray> fields = line.split('\xD7');
        QCOMPARE(fields[0], QByteArray("58"));
        QCOMPARE(fields[1], QByteArray("Ann"));
        QCOMPARE(fields[2], QByteArray("1"));
        QVERIFY2(dateTimesAround(before, after).contains(QString::fromLatin1(fields[3])), fields[3]);
        QCOMPARE(fields[4], QByteArray("8/10"));
        QCOMPARE(fields[5], QByteArray("95000"));

        QVERIFY(Globals::storedScore);
        QCOMPARE(Globals::scoreFile.size(), 59);
        QCOMPARE(Globals::lastScoreIndex, qint64(58));
        QVERIFY(messages.texts.isEmpty());
    }

    void firstRecordCreatesTheFile()
    {
        ConfigHome home;
        orvantor::recordScore(7, 3, 5, 12000.0);
        const QByteArray file = home.read(ScoreFileName);
        QVERIFY(file.startsWith(Header + "1\xD7" "Anonymous\xD7" "7\xD7"));
        QVERIFY(file.endsWith("\xD7" "3/5\xD7" "12000\r"));
        QCOMPARE(file.count('\r'), 2);
        QCOMPARE(Globals::lastScoreIndex, qint64(1));
    }

    void oneRecordPerQuiz()
    {
        ConfigHome home;
        orvantor::recordScore(2, 1, 5, 5000.0);
        orvantor::recordScore(2, 1, 5, 5000.0);
        QCOMPARE(home.read(ScoreFileName).count('\r'), 2);
        Globals::storedScore = false; // Try Again
        orvantor::recordScore(2, 4, 5, 7000.0);
        QCOMPARE(home.read(ScoreFileName).count('\r'), 3);
        QCOMPARE(Globals::lastScoreIndex, qint64(2));
    }

    void longQuizTimeHasNoExponent()
    {
        ConfigHome home;
        orvantor::recordScore(3, 10, 10, 12345000.0);
        QVERIFY(home.read(ScoreFileName).endsWith("\xD7" "12345000\r"));
    }

    void namesAsRecorded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("empty") << QString() << QByteArray("Anonymous");
        QTest::newRow("blanks stay") << QStringLiteral("   ") << QByteArray("   ");
        QTest::newRow("line ends and tabs go")
            << QStringLiteral("An\rn\n B\tC\u0001\u007F\u0085") << QByteArray("Ann BC");
        QTest::newRow("separator goes") << QStringLiteral("A\u25CAB") << QByteArray("AB");
        QTest::newRow("only control characters") << QStringLiteral("\r\n\t") << QByteArray("Anonymous");
        QTest::newRow("Mac Roman letters") << QStringLiteral("Zo\u00EB \u00C5") << QByteArray("Zo\x91 \x81");
        QTest::newRow("beyond Mac Roman") << QStringLiteral("Li \u4E2D") << QByteArray("Li ?");
    }
    void namesAsRecorded()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, field);
        ConfigHome home;
        Globals::userName = typed;
        orvantor::recordScore(1, 1, 5, 1000.0);
        const QByteArray line = lastLine(home.read(ScoreFileName));
        QCOMPARE(line.count('\xD7'), 5);
        QCOMPARE(line.split('\xD7')[1], field);
    }

    // The next index follows the largest one in the file, so a damaged
    // last line cannot make two records share an index.
    void nextIndexAfterDamagedLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("expectedLast");
        QTest::newRow("damaged last line") << fixtureBytes("storage_scores_damaged.txt") << 3;
        QTest::newRow("indexes out of order") << Header + records(1, 2) + records(9, 9) + records(4, 4) << 9;
        QTest::newRow("last record deleted") << Header + records(1, 56) << 56;
        QTest::newRow("only garbage") << Header + "abc\r\r" << 0;
    }
    void nextIndexAfterDamagedLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, expectedLast);
        ConfigHome home;
        home.write(ScoreFileName, content);
        orvantor::loadScores();
        QCOMPARE(Globals::lastScoreIndex, qint64(expectedLast));
        orvantor::recordScore(1, 5, 10, 60000.0);
        QVERIFY(lastLine(home.read(ScoreFileName)).startsWith(QByteArray::number(expectedLast + 1) + '\xD7'));
    }

    // A recorded score joins the loaded lines as a reload would read it,
    // without the file being read again: the file stays the authority at
    // the next load.
    void recordingAddsToTheLoadedLines()
    {
        MessageRecorder messages;
        ConfigHome home;
        home.write(ScoreFileName, Header + records(1, 3));
        orvantor::loadScores();
        // Written behind the program's back: seen at the next load only.
        QFile file(home.file(ScoreFileName));
        QVERIFY(file.open(QIODevice::Append));
        file.write("99\xD7" "Eve\xD7" "2\xD7" "d\xD7" "1/5\xD7" "1000\r");
        file.close();

        Globals::userName = QStringLiteral("Li \u4E2D \u00E9");
        orvantor::recordScore(6, 4, 4, 20000.0);
        QCOMPARE(Globals::scoreFile.size(), 5);
        const QString added = Globals::scoreFile.last();
        QVERIFY(added.startsWith(QStringLiteral("4") + Lozenge + QStringLiteral("Li ? \u00E9") + Lozenge
                                 + QStringLiteral("6") + Lozenge));
        QVERIFY(added.endsWith(Lozenge + QStringLiteral("4/4") + Lozenge + QStringLiteral("20000")));
        QCOMPARE(Globals::lastScoreIndex, qint64(4));
        QVERIFY(messages.texts.isEmpty());

        // However long after the record the next load comes, the lines no
        // longer hold the file: it is read again.
        if (Globals::scoreFile.source())
            settleLoadedVersion();
        orvantor::loadScores();
        QCOMPARE(Globals::scoreFile.size(), 6);
        QVERIFY(Globals::scoreFile[4].startsWith(QStringLiteral("99") + Lozenge));
        QCOMPARE(Globals::scoreFile[5], added);
        QCOMPARE(Globals::lastScoreIndex, qint64(99));

        // The next quiz's record takes the index after the outside one.
        Globals::storedScore = false;
        orvantor::recordScore(1, 2, 5, 1000.0);
        QVERIFY(Globals::scoreFile.last().startsWith(QStringLiteral("100") + Lozenge));
        QVERIFY(lastLine(home.read(ScoreFileName)).startsWith("100\xD7"));
    }

    // Loading again while the file is as the lines came from it keeps the
    // lines as they are: the file is not read and cut into lines again.
    void unchangedFileIsNotLoadedAgain()
    {
        ConfigHome home;
        home.write(ScoreFileName, Header + records(1, 3));
        orvantor::loadScores();
        const char *loaded = Globals::scoreFile.bytesAt(1).data();
        // Just written: the bytes tell that nothing changed.
        orvantor::loadScores();
        QVERIFY(Globals::scoreFile.bytesAt(1).data() == loaded);
        // Long settled: what the file system tells is enough.
        settleLoadedVersion();
        orvantor::loadScores();
        QVERIFY(Globals::scoreFile.bytesAt(1).data() == loaded);
        QCOMPARE(Globals::scoreFile.size(), 4);
        QCOMPARE(Globals::lastScoreIndex, qint64(3));

        // The program's own record keeps them so.
        orvantor::recordScore(1, 5, 10, 60000.0);
        orvantor::loadScores();
        QVERIFY(Globals::scoreFile.bytesAt(1).data() == loaded);
        QCOMPARE(Globals::scoreFile.size(), 5);
        QVERIFY(Globals::scoreFile.holdsFileBytes(home.read(ScoreFileName)));
        QCOMPARE(Globals::lastScoreIndex, qint64(4));
    }

    // A change from outside is loaded, whatever it keeps of the file's size
    // and times.
    void outsideChangeIsLoaded_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("settled");
        QTest::newRow("same size, in place, another modification time") << "in place, earlier" << true;
        QTest::newRow("same size and modification time, renamed into place") << "renamed" << true;
        QTest::newRow("same size and modification time, in place") << "in place" << false;
        QTest::newRow("a record appended") << "appended" << true;
        QTest::newRow("after Delete All") << "after delete all" << true;
    }
    void outsideChangeIsLoaded()
    {
        QFETCH(QString, change);
        QFETCH(bool, settled);
        ConfigHome home;
        const QString path = home.file(ScoreFileName);
        home.write(ScoreFileName, Header + records(1, 3));
        orvantor::loadScores();
        if (settled)
            settleLoadedVersion();
        const timespec modified = modificationTime(path);

        QByteArray changed = Header + records(1, 3);
        changed.replace("Ann", "Bob");
        if (change == QLatin1String("appended")) {
            changed = Header + records(1, 4);
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write(records(4, 4));
        } else if (change == QLatin1String("renamed")) {
            const QString other = path + QStringLiteral(".new");
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(changed);
            file.close();
            setModificationTime(other, modified);
            QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        } else if (change == QLatin1String("after delete all")) {
            QVERIFY(orvantor::deleteAllScores());
            changed = Header + records(7, 8);
            home.write(ScoreFileName, changed);
        } else {
            home.write(ScoreFileName, changed);
            timespec when = modified;
            if (change == QLatin1String("in place, earlier"))
                when.tv_sec -= 3600;
            setModificationTime(path, when);
        }
        const bool sameSize = change != QLatin1String("appended") && change != QLatin1String("after delete all");
        if (sameSize)
            QCOMPARE(QFileInfo(path).size(), qint64((Header + records(1, 3)).size()));

        orvantor::loadScores();
        QVERIFY(Globals::scoreFile.holdsFileBytes(changed));
        QCOMPARE(Globals::scoreFile.at(1).section(Lozenge, 1, 1),
                 sameSize ? QStringLiteral("Bob") : QStringLiteral("Ann"));
    }

    void largeFileWarnsOncePerRun()
    {
        MessageRecorder messages;
        ConfigHome home;
        home.write(ScoreFileName, Header + records(1, 9000));
        orvantor::loadScores();
        QCOMPARE(Globals::scoreFile.size(), 9001);
        QVERIFY(messages.texts.isEmpty());

        orvantor::recordScore(1, 1, 5, 1000.0); // the 9001st record
        QCOMPARE(Globals::scoreFile.size(), 9002);
        QCOMPARE(messages.texts, QStringList{LargeFileWarning});
        QVERIFY(Globals::fileFilledReminder);

        orvantor::loadScores();
        QCOMPARE(messages.texts.size(), 1);

        Globals::fileFilledReminder = false; // the next run
        orvantor::loadScores();
        QCOMPARE(messages.texts, QStringList({LargeFileWarning, LargeFileWarning}));
    }

    void failedAppendLeavesTheFileAlone()
    {
        MessageRecorder messages;
        ConfigHome home;
        home.write(ScoreFileName, Header + records(1, 3));
        orvantor::loadScores();
        {
            Immutable frozen(home.file(ScoreFileName));
            if (!frozen.ok())
                QSKIP("this file system cannot mark a file immutable");
            orvantor::recordScore(1, 1, 5, 1000.0);
        }
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().startsWith(QStringLiteral("Error #003:")));
        QCOMPARE(home.read(ScoreFileName), Header + records(1, 3));
        QCOMPARE(Globals::scoreFile.size(), 4);
        QVERIFY(Globals::storedScore);
    }

    void writeErrorOnAFullDevice()
    {
        MessageRecorder messages;
        ConfigHome home;
        QDir().mkpath(home.folder());
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), home.file(ScoreFileName)));
        orvantor::recordScore(1, 1, 5, 1000.0);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().startsWith(QStringLiteral("Error #003:")));
    }
};

QTEST_APPLESS_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
