#include "StorageTestHelpers.h"

#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "data/Globals.h"

#include <QtTest>

using namespace TestSupport;

namespace {

const QByteArray HeaderText = "Orvantor's Challege Score File.  Do not edit.";
const QByteArray Header = HeaderText + '\r';

QByteArray record(qint64 index, const QByteArray &name = "Ann")
{
    return QByteArray::number(index) + "\xD7" + name + "\xD7" "1\xD7" "1/2/06 9:00 AM\xD7" "8/10\xD7" "95000";
}

QByteArray records(int first, int last, const QByteArray &lineEnd = "\r")
{
    QByteArray out;
    for (int i = first; i <= last; ++i)
        out += record(i) + lineEnd;
    return out;
}

// The record line the score file ends with, without its line end.
QByteArray lastRecord(const QByteArray &file)
{
    QByteArray trimmed = file;
    if (trimmed.endsWith('\r'))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf('\r') + 1);
}

} // namespace

// What a full disk, a cut-off record and other line ends do to the
// preferences and score files.
class TestStorageFaults : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Globals::resetToInitialState();
        Globals::specialChar = QStringLiteral("\u25CA");
        orvantor::resetScoreLoadFailureNotice();
    }
    void cleanup() { Globals::resetToInitialState(); }

    // A save or an append that runs out of room keeps every old byte, says
    // so, and leaves nothing half-written behind.
    void fullDisk_data()
    {
        QTest::addColumn<bool>("scores");
        QTest::addColumn<int>("room"); // bytes the file may grow by
        QTest::newRow("preferences, no room") << false << 0;
        QTest::newRow("preferences, room for part") << false << 600;
        QTest::newRow("score, no room") << true << 0;
        QTest::newRow("score, room for part of the record") << true << 20;
    }
    void fullDisk()
    {
        QFETCH(bool, scores);
        QFETCH(int, room);
        MessageRecorder messages;
        ConfigHome home;
        QByteArray before;
        QString name;
        if (scores) {
            name = ScoreFileName;
            before = Header + records(1, 3);
            home.write(name, before);
            orvantor::loadScores();
        } else {
            name = PreferencesFileName;
            orvantor::loadPreferences();
            before = home.read(name);
            Globals::c1number = 42;
            Globals::c7PosIons += QStringLiteral("\tzinc\tzinc\tzinc\tzinc");
        }
        QVERIFY(!before.isEmpty());
        {
            FileSizeLimit limit(rlim_t(scores ? before.size() + room : room));
            QVERIFY(limit.ok());
            if (scores)
                orvantor::recordScore(1, 8, 10, 95000.0);
            else
                orvantor::savePreferences();
        }
        QCOMPARE(messages.texts.size(), 1);
        if (scores)
            QVERIFY(messages.texts.first().startsWith(QStringLiteral("Error #003:")));
        else
            QCOMPARE(messages.texts.first(),
                     failureText(QStringLiteral(
                         "Sorry, an error occured while saving the preferences file (Error #7). ")));
        QCOMPARE(home.read(name), before);
        QCOMPARE(QDir(home.folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        if (scores) {
            // Room again: the next quiz's record stands on its own line.
            Globals::storedScore = false;
            orvantor::recordScore(1, 8, 10, 95000.0);
            const QByteArray after = home.read(name);
            QVERIFY(after.startsWith(before));
            QCOMPARE(after.count('\r'), before.count('\r') + 1);
            QVERIFY(lastRecord(after).startsWith("4\xD7"));
        }
    }

    // A record always starts a line of its own; an empty file gets its
    // header first.
    void appendStartsALine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("added"); // before the new record
        QTest::addColumn<qint64>("index");
        QTest::newRow("cut-off last record") << Header + records(1, 2) + record(3) << QByteArray("\r") << qint64(4);
        QTest::newRow("header without CR") << HeaderText << QByteArray("\r") << qint64(1);
        QTest::newRow("empty file") << QByteArray() << Header << qint64(1);
        QTest::newRow("LF line ends") << HeaderText + '\n' + records(1, 2, "\n") << QByteArray() << qint64(3);
        QTest::newRow("CR LF line ends") << HeaderText + "\r\n" + records(1, 2, "\r\n") << QByteArray() << qint64(3);
    }
    void appendStartsALine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, added);
        QFETCH(qint64, index);
        MessageRecorder messages;
        ConfigHome home;
        home.write(ScoreFileName, content);
        orvantor::loadScores();
        orvantor::recordScore(1, 8, 10, 95000.0);
        const QByteArray after = home.read(ScoreFileName);
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(after.startsWith(content + added));
        const QByteArray line = after.mid(content.size() + added.size());
        QVERIFY2(line.startsWith(QByteArray::number(index) + "\xD7" "Anonymous\xD7" "1\xD7"), line);
        QVERIFY(line.endsWith("\xD7" "8/10\xD7" "95000\r"));
        QCOMPARE(line.count('\r'), 1);
        QCOMPARE(line.count('\xD7'), 5);
        QCOMPARE(qint64(Globals::lastScoreIndex), index);
    }

    // A teacher's editor may leave LF or CR LF line ends: they read as CR.
    void preferencesWithOtherLineEnds_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
    }
    void preferencesWithOtherLineEnds()
    {
        QFETCH(QByteArray, lineEnd);
        MessageRecorder messages;
        ConfigHome home;
        const QList<QByteArray> lines{"c1Number=20", "c2OldNames=1", "prefTimeLimit=90",
                                      "c7NegIons=oxide\tsulfide", "c6Number=12"};
        home.write(PreferencesFileName, lines.join(lineEnd) + lineEnd);
        orvantor::loadPreferences();
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(Globals::c1number, 20);
        QCOMPARE(Globals::c2OldNames, true);
        QCOMPARE(Globals::prefTimeLimit, 90);
        QCOMPARE(Globals::c7NegIons, QStringLiteral("oxide\tsulfide"));
        QCOMPARE(Globals::c6number, 12);
        // Rewritten with CR line ends.
        const QByteArray after = home.read(PreferencesFileName);
        QVERIFY(!after.contains('\n'));
        QVERIFY(after.contains("\rc1Number=20\r"));
    }

    void scoresWithOtherLineEnds_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
    }
    void scoresWithOtherLineEnds()
    {
        QFETCH(QByteArray, lineEnd);
        ConfigHome home;
        home.write(ScoreFileName, HeaderText + lineEnd + records(1, 57, lineEnd) + lineEnd);
        orvantor::loadScores();
        QCOMPARE(Globals::scoreFile.size(), 59);
        QCOMPARE(Globals::scoreFile[1], QString::fromLatin1(record(1)).replace(QChar(0xD7), QChar(0x25CA)));
        QCOMPARE(Globals::scoreFile[57], QString::fromLatin1(record(57)).replace(QChar(0xD7), QChar(0x25CA)));
        QVERIFY(Globals::scoreFile[58].isEmpty());
        QCOMPARE(qint64(Globals::lastScoreIndex), qint64(57));
    }

    // Indexes beyond the 32-bit range count on without repeating one.
    void hugeIndexes_data()
    {
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<qint64>("next");
        QTest::newRow("top of 32 bits") << QByteArray("2147483647") << qint64(2147483648LL);
        QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << qint64(4294967297LL);
        QTest::newRow("near the top of 64 bits") << QByteArray("9223372036854775805") << qint64(9223372036854775806LL);
    }
    void hugeIndexes()
    {
        QFETCH(QByteArray, last);
        QFETCH(qint64, next);
        ConfigHome home;
        home.write(ScoreFileName, Header + records(1, 2) + last + "\xD7" "Bo\xD7" "1\xD7" "d\xD7" "1/5\xD7" "0\r");
        orvantor::loadScores();
        orvantor::recordScore(1, 8, 10, 95000.0);
        QVERIFY(lastRecord(home.read(ScoreFileName)).startsWith(QByteArray::number(next) + '\xD7'));
        Globals::storedScore = false;
        orvantor::recordScore(1, 8, 10, 95000.0);
        QVERIFY(lastRecord(home.read(ScoreFileName)).startsWith(QByteArray::number(next + 1) + '\xD7'));
        QCOMPARE(qint64(Globals::lastScoreIndex), next + 1);
    }
};

QTEST_APPLESS_MAIN(TestStorageFaults)
#include "tst_storagefaults.moc"
