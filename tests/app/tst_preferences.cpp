/*
 * Checks how the preferences loader and saver handle the file in the config folder: first start,
 * key parsing, clamping of out-of-range values, round trips through save and load, and failures on
 * read or write. Each slot makes its own config home and globals guard, often with a message
 * recorder, then calls loadPreferences or savePreferences. It compares either the globals or the
 * file's bytes, often against the default fixture. Loading normally rewrites the file, so the
 * rewritten line for a key shows what the reader made of it; the helpers split that file on
 * carriage returns to find the line.
 */
#include "StorageTestHelpers.h"

#include "app/Lock.h"
#include "app/Preferences.h"
#include "data/Globals.h"
#include "platform/FileTypes.h"

#include <QtTest>

using namespace TestSupport;

namespace {

// Splits only on '\r', the line end the writer uses. A trailing '\r' leaves an empty last piece,
// which is dropped, so "a=1\rb=2\r" gives two lines; empty lines in the middle stay.
QList<QByteArray> fileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\r');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Returns the first line that starts with the key and '=', compared case-sensitively, or an empty
// array if none does. Requiring the '=' stops a key from matching a longer key that begins with
// it.
QByteArray lineForKey(const QByteArray &file, const QByteArray &key)
{
    for (const QByteArray &line : fileLines(file)) {
        if (line.startsWith(key + '='))
            return line;
    }
    return QByteArray();
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void folderFollowsXdgConfigHome()
    {
        ConfigHome home;
        QCOMPARE(orvantor::preferencesFolder(), home.folder());
        QVERIFY(QFileInfo(home.folder()).isDir());
        // The current and legacy files sit in the same folder under their own names.
        QCOMPARE(orvantor::preferencesFilePath(), home.file(PreferencesFileName));
        QCOMPARE(orvantor::legacyPreferencesFilePath(), home.file(LegacyFileName));
    }

    void firstStartWritesDefaultFile()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        // No file exists yet, so loading takes the first-start path: defaults are set, the
        // new-user flag is raised and the defaults are written out.
        orvantor::loadPreferences();

        // A first start is not an error, so no message is shown.
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(Globals::isNewUser);
        QCOMPARE(Globals::prefLastVersion, QStringLiteral("0.0"));
        QCOMPARE(Globals::prefPrefPass, QStringLiteral("!!!!unsetGuard"));
        QCOMPARE(Globals::c7PosIons.split(QLatin1Char('\t')).size(), 27);
        // The written file must match the fixture byte for byte, so a change to key order, key
        // spelling or a default needs the fixture changed too.
        QCOMPARE(home.read(PreferencesFileName), fixtureBytes("storage_default_preferences.txt"));

        // Type and creator codes are compared only where typeAndCreator yields a value.
        if (auto codes = FileTypes::typeAndCreator(home.file(PreferencesFileName)))
            QCOMPARE(*codes, FileTypes::Preferences);
    }

    void existingFileIsNoNewUser()
    {
        GlobalsGuard guard;
        ConfigHome home;
        // Only one key is present; every other preference keeps its default.
        home.write(PreferencesFileName, "c1Number=20\r");
        Globals::isNewUser = true; // as if left over; the reader clears it
        orvantor::loadPreferences();
        QVERIFY(!Globals::isNewUser);
        // 20 comes from the file rather than the default of 15.
        QCOMPARE(Globals::c1number, 20);
    }

    // Each file is read, then rewritten; the rewritten line of the key shows
    // what the reader made of it.
    void readerRules_data()
    {
        // content is written before loading, key picks the line in the rewritten file, and
        // expectedLine is that whole line.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("expectedLine");

        QTest::newRow("key in capitals") << QByteArray("C2NUMBER=42\r") << QByteArray("c2Number")
                                         << QByteArray("c2Number=42");
        QTest::newRow("text after a second = is dropped")
            << QByteArray("c2Number=12=5\r") << QByteArray("c2Number") << QByteArray("c2Number=12");
        // Blanks are trimmed from the key and the value, and around the '='.
        QTest::newRow("blanks around key, = and value")
            << QByteArray("  c2Number  =  33  \r") << QByteArray("c2Number") << QByteArray("c2Number=33");
        QTest::newRow("letters read as 0") << QByteArray("c2includeElements=abc\r")
                                           << QByteArray("c2includeElements")
                                           << QByteArray("c2includeElements=0");
        // Number parsing stops at the first non-digit, so "900ms" reads 900; a leading minus is
        // kept, as the next row shows.
        QTest::newRow("number then letters") << QByteArray("prefAnnounceCorrectDurationMS=900ms\r")
                                             << QByteArray("prefAnnounceCorrectDurationMS")
                                             << QByteArray("prefAnnounceCorrectDurationMS=900");
        QTest::newRow("negative number") << QByteArray("prefAnnounceCorrectDurationMS=-5\r")
                                         << QByteArray("prefAnnounceCorrectDurationMS")
                                         << QByteArray("prefAnnounceCorrectDurationMS=-5");
        // 99999999999 does not fit in an int, so it is clamped to 2147483647, the largest 32-bit
        // value, instead of wrapping.
        QTest::newRow("beyond 32 bits") << QByteArray("prefSpelling=99999999999\r")
                                        << QByteArray("prefSpelling")
                                        << QByteArray("prefSpelling=2147483647");
        QTest::newRow("boolean 1") << QByteArray("c2OldNames=1\r") << QByteArray("c2OldNames")
                                   << QByteArray("c2OldNames=1");
        // Booleans are read as numbers, so the word "true" gives 0, which is false.
        QTest::newRow("boolean true reads false") << QByteArray("c5smallTable=true\r")
                                                  << QByteArray("c5smallTable")
                                                  << QByteArray("c5smallTable=0");
        QTest::newRow("boolean empty reads false") << QByteArray("c5smallTable=\r")
                                                   << QByteArray("c5smallTable")
                                                   << QByteArray("c5smallTable=0");
        // A key with no '=' reads as an empty value; for this text key it is written back as an
        // empty string.
        QTest::newRow("key without = is an empty value")
            << QByteArray("c7PosIons\r") << QByteArray("c7PosIons") << QByteArray("c7PosIons=");
        QTest::newRow("boolean key alone reads false")
            << QByteArray("prefNameReminder\r") << QByteArray("prefNameReminder")
            << QByteArray("prefNameReminder=0");
        // Lines are applied in order, so a later assignment overwrites an earlier one.
        QTest::newRow("later duplicate wins") << QByteArray("c2Number=20\rc2Number=30\r")
                                              << QByteArray("c2Number") << QByteArray("c2Number=30");
        // A lone LF also ends a line, yet the rewrite uses '\r' only.
        QTest::newRow("LF ends a line") << QByteArray("c2Number=20\nc3Number=5\r")
                                        << QByteArray("c3Number") << QByteArray("c3Number=5");
        QTest::newRow("text value kept whole")
            << QByteArray("prefPeriodicTablePath=AAAA BBBB\r") << QByteArray("prefPeriodicTablePath")
            << QByteArray("prefPeriodicTablePath=AAAA BBBB");
        // c6Number is absent, so its default of 10 is written.
        QTest::newRow("missing key keeps its default") << QByteArray("c2Number=20\r")
                                                       << QByteArray("c6Number")
                                                       << QByteArray("c6Number=10");
        // The file always gets the running version, while versionReadAsItStands shows the global
        // keeps what was read.
        QTest::newRow("older version written as running one")
            << QByteArray("prefLastVersion=1.5\r") << QByteArray("prefLastVersion")
            << QByteArray("prefLastVersion=1.6.1");
    }
    // outOfRangeValuesAreBroughtIn also calls this slot directly, so QFETCH takes that slot's
    // rows, which have the same three columns.
    void readerRules()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, expectedLine);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(PreferencesFileName, content);
        orvantor::loadPreferences();
        // Malformed or odd values are accepted without a message.
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(lineForKey(home.read(PreferencesFileName), key), expectedLine);
    }

    void versionReadAsItStands()
    {
        GlobalsGuard guard;
        ConfigHome home;
        home.write(PreferencesFileName, "prefLastVersion=1.5\r");
        orvantor::loadPreferences();
        // The global holds 1.5, even though the file is rewritten with the running version.
        QCOMPARE(Globals::prefLastVersion, QStringLiteral("1.5"));
    }

    // Another order, capitals, unknown keys and empty lines all read as the
    // plain file would, and the rewrite is the file in its own order again.
    void shuffledFileIsRewrittenInOrder()
    {
        GlobalsGuard guard;
        ConfigHome home;
        QList<QByteArray> lines = fileLines(fixtureBytes("storage_default_preferences.txt"));
        std::reverse(lines.begin(), lines.end());
        // An unknown key comes first, followed by an empty line.
        QByteArray shuffled = "colourScheme=blue\r\r";
        for (const QByteArray &line : lines) {
            const qsizetype eq = line.indexOf('=');
            // Only the part before '=' is upper-cased, so values stay as they are, and each line
            // is followed by an empty one.
            shuffled += line.left(eq).toUpper() + line.mid(eq) + "\r\r";
        }
        // A line with no '=' and no known key is ignored.
        shuffled += "no equals sign here\r";
        home.write(PreferencesFileName, shuffled);
        orvantor::loadPreferences();
        // The writer keeps its own fixed key order and drops unknown keys, so reversing the file
        // changes nothing.
        QCOMPARE(home.read(PreferencesFileName), fixtureBytes("storage_default_preferences.txt"));
    }

    void emptyFileIsRewrittenInFull()
    {
        GlobalsGuard guard;
        ConfigHome home;
        // The file exists but is empty, so this is not a first start, and every key falls back to
        // its default.
        home.write(PreferencesFileName, QByteArray());
        orvantor::loadPreferences();
        QVERIFY(!Globals::isNewUser);
        QCOMPARE(home.read(PreferencesFileName), fixtureBytes("storage_default_preferences.txt"));
    }

    void savedValuesComeBack()
    {
        GlobalsGuard guard;
        ConfigHome home;
        // Starting from the defaults gives every other key a known value.
        orvantor::setDefaultPreferences();
        Globals::c2number = 123;
        Globals::c2OldNames = true;
        // The value ends in '=' padding, which the reader cuts off.
        Globals::prefPeriodicTablePath = QStringLiteral("L3Vzci9sb2NhbC9iaW4vcXVvcg==");
        // Tabs inside a text value are kept through the save.
        Globals::c7PosIons = QStringLiteral("zinc\tsilver\tsodium\tlithium\tcalcium");
        // The writer ignores this value and writes the running version.
        Globals::prefLastVersion = QStringLiteral("whatever");
        orvantor::savePreferences();
        QCOMPARE(lineForKey(home.read(PreferencesFileName), "prefLastVersion"),
                 QByteArray("prefLastVersion=1.6.1"));

        // The globals are reset so that anything checked below can only have come from the file.
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QCOMPARE(Globals::c2number, 123);
        QVERIFY(Globals::c2OldNames);
        // The reader cuts at "=", so the padding goes, as the launcher expects.
        QCOMPARE(Globals::prefPeriodicTablePath, QStringLiteral("L3Vzci9sb2NhbC9iaW4vcXVvcg"));
        QCOMPARE(Globals::c7PosIons, QStringLiteral("zinc\tsilver\tsodium\tlithium\tcalcium"));
        QCOMPARE(Globals::prefLastVersion, QStringLiteral("1.6.1"));
    }

    // The lock line is Base64 on one line whatever its length; the reader
    // loses the "=" padding and decodes all the same.
    void lockValueSurvivesSaveAndLoad_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("sentinel") << QStringLiteral("!!!!unsetGuard");
        QTest::newRow("hash record") << pbkdf2Record(QStringLiteral("a much longer password"), 2,
                                                     QByteArray("0123456789abcdef"));
    }
    void lockValueSurvivesSaveAndLoad()
    {
        QFETCH(QString, stored);
        GlobalsGuard guard;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        Globals::prefPrefPass = stored;
        orvantor::savePreferences();
        const QByteArray line = lineForKey(home.read(PreferencesFileName), "prefPrefPass");
        QVERIFY(!line.contains('\n'));
        // The stored text is written as the Base64 of its UTF-8 bytes.
        QCOMPARE(line, "prefPrefPass=" + stored.toUtf8().toBase64());
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QCOMPARE(Globals::prefPrefPass, stored);
    }

    // Values that would stall or break a challenge come back within what
    // the preferences window can store.
    void outOfRangeValuesAreBroughtIn_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("expectedLine");
        // Fills the same three columns that readerRules fetches.
        auto row = [](const char *name, const char *content, const char *key, const char *line) {
            QTest::newRow(name) << QByteArray(content) << QByteArray(key) << QByteArray(line);
        };
        // A bare key reads 0, which is below the minimum of 5, so it is raised to 5.
        row("Scribe count alone reads 0, becomes 5", "c1Number\r", "c1Number", "c1Number=5");
        row("Scribe count above 100", "c1Number=1000\r", "c1Number", "c1Number=100");
        row("Scribe pool below 10", "c1includeElements=0\r", "c1includeElements", "c1includeElements=10");
        row("Scribe pool 110 stays", "c1includeElements=110\r", "c1includeElements", "c1includeElements=110");
        // 111 is allowed alongside the range 10 to 110.
        row("Scribe any elements stays", "c1includeElements=111\r", "c1includeElements", "c1includeElements=111");
        // 118 lies above both 110 and 111, so the nearest allowed value is 111.
        row("Scribe pool above 111", "c1includeElements=118\r", "c1includeElements", "c1includeElements=111");
        row("Scribe format", "c1format=7\r", "c1format", "c1format=2");
        row("Apprentice count", "c2Number=501\r", "c2Number", "c2Number=500");
        row("Apprentice format", "c2format=-1\r", "c2format", "c2format=0");
        row("acid names", "c2AcidNames=9\r", "c2AcidNames", "c2AcidNames=2");
        row("Orvantor count", "c3Number=-3\r", "c3Number", "c3Number=4");
        row("Orvantor count above 20", "c3Number=21\r", "c3Number", "c3Number=20");
        row("guess limit 0", "prefIncorrect=0\r", "prefIncorrect", "prefIncorrect=1");
        row("guess limit above 50", "prefIncorrect=51\r", "prefIncorrect", "prefIncorrect=50");
        row("time limit", "prefTimeLimit=4\r", "prefTimeLimit", "prefTimeLimit=5");
        row("time limit above 1000", "prefTimeLimit=99999\r", "prefTimeLimit", "prefTimeLimit=1000");
        row("Journeyman count", "c5number=0\r", "c5number", "c5number=5");
        row("Journeyman pool below 15", "c5includeElements=14\r", "c5includeElements", "c5includeElements=15");
        // The pool allows 15 to 109 or 111. 110 is 1 from each, and a tie goes to the maximum, so
        // it becomes 109.
        row("Journeyman pool 110 goes to 109", "c5includeElements=110\r", "c5includeElements", "c5includeElements=109");
        row("Journeyman any elements stays", "c5includeElements=111\r", "c5includeElements", "c5includeElements=111");
        row("Journeyman pool far above", "c5includeElements=5000\r", "c5includeElements", "c5includeElements=111");
        // The count is capped by the pool, so 60 with a pool of 20 becomes 20.
        row("Journeyman count above its pool", "c5number=60\rc5includeElements=20\r", "c5number", "c5number=20");
        // With 111 the pool sets no cap, so 100 stays.
        row("Journeyman count with any elements", "c5number=100\rc5includeElements=111\r", "c5number", "c5number=100");
        row("Journeyman format", "c5format=3\r", "c5format", "c5format=2");
        // The Apothecary maximum is 15.
        row("Apothecary count", "c6Number=100\r", "c6Number", "c6Number=15");
        row("Blacksmith count", "c7number=0\r", "c7number", "c7number=5");
        row("Blacksmith count above 25", "c7number=26\r", "c7number", "c7number=25");
        row("Blacksmith format", "c7Format=5\r", "c7Format", "c7Format=2");
        row("Correct! for 10 seconds stays", "prefAnnounceCorrectDurationMS=10000\r",
            "prefAnnounceCorrectDurationMS", "prefAnnounceCorrectDurationMS=10000");
        row("Correct! longer than 10 seconds", "prefAnnounceCorrectDurationMS=10001\r",
            "prefAnnounceCorrectDurationMS", "prefAnnounceCorrectDurationMS=10000");
        row("Correct! for days", "prefAnnounceCorrectDurationMS=99999999999\r",
            "prefAnnounceCorrectDurationMS", "prefAnnounceCorrectDurationMS=10000");
        // If all three levels are off, easy is turned back on so there is still something to play.
        row("no Orvantor level: easy comes on",
            "c3EasyQuest=0\rc3MediumQuest=0\rc3WizardQuest=0\r", "c3EasyQuest", "c3EasyQuest=1");
        row("no Apothecary level: easy comes on",
            "c6EasyEq=0\rc6MediumEq=0\rc6WizardEq=0\r", "c6EasyEq", "c6EasyEq=1");
        row("one Apothecary level is enough", "c6EasyEq=0\rc6MediumEq=0\rc6WizardEq=1\r",
            "c6EasyEq", "c6EasyEq=0");
    }
    void outOfRangeValuesAreBroughtIn()
    {
        // Reuses the reader checks with this slot's data rows.
        readerRules();
    }

    void unreadableFileKeepsDefaultsAndIsLeftAlone_data()
    {
        QTest::addColumn<bool>("asDirectory");
        QTest::newRow("a folder in its place") << true;
        QTest::newRow("a file that fails on read") << false;
    }
    void unreadableFileKeepsDefaultsAndIsLeftAlone()
    {
        QFETCH(bool, asDirectory);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        // The folder is made first so the file's path can be taken by something that cannot be
        // read.
        QDir().mkpath(home.folder());
        const QString path = home.file(PreferencesFileName);
        // The path is either a directory or a symlink to /proc/self/mem, which opens but fails
        // when read.
        if (asDirectory)
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));

        orvantor::loadPreferences();

        // Exactly one message is shown, carrying error number 8.
        QCOMPARE(messages.texts,
                 QStringList{failureText(QStringLiteral(
                     "Sorry, an error occured while loading the preferences file (Error #8). "))});
        // The defaults stay in place: c1number keeps 15 and the lock value keeps its unset
        // default.
        QCOMPARE(Globals::c1number, 15);
        QCOMPARE(Globals::prefPrefPass, QStringLiteral("!!!!unsetGuard"));
        // A file that exists but cannot be read does not count as a first start.
        QVERIFY(!Globals::isNewUser);
        // Not replaced by a fresh file of defaults.
        const QFileInfo after(path);
        // The path keeps its kind, which shows the loader did not write a default file over it.
        QCOMPARE(after.isDir(), asDirectory);
        QCOMPARE(after.isSymLink(), !asDirectory);
    }

    void failedSaveKeepsTheOldFile()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        // The first load writes the defaults, giving an existing file to keep.
        orvantor::loadPreferences();
        const QByteArray before = home.read(PreferencesFileName);
        QVERIFY(!before.isEmpty());
        // A changed value means a successful save would produce different bytes.
        Globals::c1number = 99;
        {
            // The inner block limits the frozen state to the save call; if the folder cannot be
            // frozen, the test is skipped.
            Immutable frozen(home.folder());
            if (!frozen.ok())
                QSKIP("this file system cannot mark a folder immutable");
            orvantor::savePreferences();
        }
        QCOMPARE(messages.texts,
                 QStringList{failureText(QStringLiteral(
                     "Sorry, an error occured while saving the preferences file (Error #7). "))});
        // The old bytes are intact, so a failed save neither truncates nor partly overwrites the
        // file.
        QCOMPARE(home.read(PreferencesFileName), before);
        // The in-memory value is kept even though it could not be saved.
        QCOMPARE(Globals::c1number, 99);
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
