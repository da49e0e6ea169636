#include "StorageTestHelpers.h"

#include "app/Lock.h"
#include "app/Preferences.h"
#include "data/DefaultIons.h"
#include "data/Globals.h"

#include <QtTest>

#include <sys/stat.h>

using namespace TestSupport;

namespace {

const QString ThankYou = QStringLiteral(
    "Thank you for trying a new version of Orvantor's Challenge. Preferences from your earlier "
    "version have been transferred; please go to the preferences (in the Edit menu) to adjust any "
    "settings or to customize the new challenges.");

// An earlier file of 35 lines: the complete fixture with some lines replaced.
QByteArray legacyWith(const QMap<int, QByteArray> &lines, const QByteArray &lineEnd = "\r")
{
    QList<QByteArray> all = fixtureBytes("storage_legacy_complete.txt").split('\r');
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        all[it.key() - 1] = it.value();
    all.removeLast();
    return all.join(lineEnd) + lineEnd;
}

} // namespace

class TestLegacyPreferences : public QObject
{
    Q_OBJECT

private slots:
    void completeFileIsMigrated()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(LegacyFileName, fixtureBytes("storage_legacy_complete.txt"));
        const QByteArray legacyBefore = home.read(LegacyFileName);

        orvantor::loadPreferences();

        QCOMPARE(messages.texts, QStringList{ThankYou});
        QVERIFY(!Globals::isNewUser);
        using namespace Globals;
        QCOMPARE(prefPrefPass, QStringLiteral("!!!!unsetGuard"));
        QCOMPARE(c1number, 20);
        QCOMPARE(c1format, 1);
        QCOMPARE(prefspelling, 2);
        QCOMPARE(c1includeElements, 80);
        QCOMPARE(c2number, 25);
        QCOMPARE(c2format, 2);
        QCOMPARE(c2easySpell, false);
        QCOMPARE(c2includeElements, 1);
        QCOMPARE(c2OldNames, true);
        QCOMPARE(c2Covalent, true);
        QCOMPARE(c2Acids, true);
        QCOMPARE(c2AnyCovalent, true);
        QCOMPARE(c3number, 12);
        QCOMPARE(c3easyQuest, false);
        QCOMPARE(c3mediumQuest, false);
        QCOMPARE(c3wizardQuest, true);
        QCOMPARE(c5number, 15);
        QCOMPARE(c5format, 1);
        QCOMPARE(c5includeElements, 50);
        QCOMPARE(c5smallTable, false);
        QCOMPARE(c5includeIons, true);
        QCOMPARE(prefshowCorrectToggle, false);
        QCOMPARE(prefIncorrectLimitToggle, false);
        QCOMPARE(prefincorrect, 5);
        QCOMPARE(prefTimeLimitToggle, false);
        QCOMPARE(prefTimeLimit, 90);
        QCOMPARE(c2AcidNames, 2);
        QCOMPARE(c6number, 12);
        QCOMPARE(c6EasyEq, false);
        QCOMPARE(c6MediumEq, true);
        QCOMPARE(c6WizardEq, false);
        QCOMPARE(prefshowCurrentScore, false);
        // The eleven the earlier file does not have keep their defaults.
        QCOMPARE(prefLastVersion, QStringLiteral("0.0"));
        QVERIFY(prefPeriodicTablePath.isEmpty());
        QCOMPARE(prefNameReminder, true);
        QCOMPARE(prefBlockInterface, true);
        QCOMPARE(prefAnnounceCorrect, true);
        QCOMPARE(prefAnnounceCorrectDurationMS, 1250);
        QCOMPARE(c7number, 10);
        QCOMPARE(c7useTraditionalNames, true);
        QCOMPARE(c7Format, 0);
        QCOMPARE(c7PosIons, DefaultIons::Positive.toString());
        QCOMPARE(c7NegIons, DefaultIons::Negative.toString());

        // Written in the current format; the earlier file is never touched.
        QVERIFY(home.read(PreferencesFileName).contains("\rc5number=15\r"));
        QCOMPARE(home.read(LegacyFileName), legacyBefore);

        // The next start reads the new file and says nothing.
        messages.texts.clear();
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(Globals::c5number, 15);
        QCOMPARE(Globals::prefLastVersion, QStringLiteral("1.6.1"));
    }

    void apothecaryRule_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QByteArray>("levels");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<bool>("expectedEasy");
        QTest::addColumn<bool>("expectedMedium");
        QTest::addColumn<bool>("expectedWizard");
        QTest::newRow("2 restores the defaults") << QByteArray("2") << QByteArray("000") << 10 << true << true << true;
        QTest::newRow("3 restores the defaults") << QByteArray("3") << QByteArray("010") << 10 << true << true << true;
        QTest::newRow("4 keeps what was read") << QByteArray("4") << QByteArray("010") << 4 << false << true << false;
        QTest::newRow("empty line reads 0") << QByteArray("") << QByteArray("001") << 10 << true << true << true;
    }
    void apothecaryRule()
    {
        QFETCH(QByteArray, count);
        QFETCH(QByteArray, levels);
        QFETCH(int, expectedCount);
        QFETCH(bool, expectedEasy);
        QFETCH(bool, expectedMedium);
        QFETCH(bool, expectedWizard);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(LegacyFileName, legacyWith({{31, count},
                                               {32, levels.mid(0, 1)},
                                               {33, levels.mid(1, 1)},
                                               {34, levels.mid(2, 1)}}));
        orvantor::setDefaultPreferences();
        QVERIFY(orvantor::loadLegacyPreferences());
        QCOMPARE(Globals::c6number, expectedCount);
        QCOMPARE(Globals::c6EasyEq, expectedEasy);
        QCOMPARE(Globals::c6MediumEq, expectedMedium);
        QCOMPARE(Globals::c6WizardEq, expectedWizard);
    }

    void booleansAreExact_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("true") << QByteArray("true") << false;
        QTest::newRow("1 and a blank") << QByteArray("1 ") << false;
    }
    void booleansAreExact()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, expected);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(LegacyFileName, legacyWith({{24, line}}));
        orvantor::setDefaultPreferences();
        QVERIFY(orvantor::loadLegacyPreferences());
        QCOMPARE(Globals::c5includeIons, expected);
    }

    void lockRule_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        const QString codes = QStringLiteral("61 62 63 ");
        QTest::newRow("lead-in as written") << lock::passwordLeadIn + codes
                                            << lock::passwordLeadIn + codes + lock::passwordLeadOut;
        QTest::newRow("lead-in in other case")
            << lock::passwordLeadIn.toLower() + codes
            << lock::passwordLeadIn.toLower() + codes + lock::passwordLeadOut;
        QTest::newRow("no lead-in") << QStringLiteral("plain text") << QStringLiteral("plain text");
        QTest::newRow("sentinel") << QStringLiteral("!!!!unsetGuard") << QStringLiteral("!!!!unsetGuard");
    }
    void lockRule()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(LegacyFileName, legacyWith({{3, line.toLatin1()}}));
        orvantor::setDefaultPreferences();
        QVERIFY(orvantor::loadLegacyPreferences());
        QCOMPARE(Globals::prefPrefPass, expected);
    }

    // The earlier file's lock opens with its password after the migration,
    // and the file written then holds only a hash of it; its own line is
    // cleared. A first start without the memory for the Argon2id hash
    // writes a PBKDF2 hash instead, never the readable form, and says
    // nothing more.
    void migratedLockStillOpens_data()
    {
        QTest::addColumn<bool>("argon2Fails");
        QTest::addColumn<QByteArray>("hash");
        QTest::newRow("Argon2id") << false << QByteArray("$argon2id$");
        QTest::newRow("Argon2id without its memory") << true << QByteArray("$pbkdf2-sha256$");
    }
    void migratedLockStillOpens()
    {
        QFETCH(bool, argon2Fails);
        QFETCH(QByteArray, hash);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        // "Tea Pot" as the earlier versions stored it: lead-in and codes only.
        const QString line = lock::passwordLeadIn + QStringLiteral("54 65 61 20 50 6F 74 ");
        home.write(LegacyFileName, legacyWith({{3, line.toLatin1()}}));
        {
            lock::testing::Argon2Failure failure(argon2Fails);
            orvantor::loadPreferences();
        }
        QCOMPARE(messages.texts, QStringList{ThankYou});
        QCOMPARE(home.read(LegacyFileName), legacyWith({{3, "!!!!unsetGuard"}}));
        const QByteArray stored = storedLock(home);
        QVERIFY2(stored.startsWith(hash), stored.constData());
        QVERIFY(lock::isSet());
        QVERIFY(lock::isHashRecord(Globals::prefPrefPass));
        QVERIFY(lock::matches(QStringLiteral("tea pot")));
        QVERIFY(!lock::matches(QStringLiteral("teapot")));
    }

    // A password line with no password (empty, or the "no lock" value in
    // any letter case) is left as it is: the file is not rewritten, and
    // nothing is said when it could not be.
    void lockFreeLineIsLeftAsItIs_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no lock, in capitals") << QByteArray("!!!!UNSETGUARD");
    }
    void lockFreeLineIsLeftAsItIs()
    {
        QFETCH(QByteArray, line);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        const QByteArray content = legacyWith({{3, line}});
        home.write(LegacyFileName, content);
        const auto inode = [&home] {
            struct stat info {};
            return ::stat(QFile::encodeName(home.file(LegacyFileName)).constData(), &info) == 0
                       ? info.st_ino
                       : ino_t(0);
        };
        const ino_t before = inode();
        orvantor::loadPreferences();
        QVERIFY(!lock::isSet());
        QCOMPARE(messages.texts, QStringList{ThankYou});
        // Not replaced by a rewrite, even one of the same bytes.
        QCOMPARE(home.read(LegacyFileName), content);
        QCOMPARE(inode(), before);

        // A later start finds the file unwritable and says nothing of it.
        QVERIFY(QFile::remove(home.file(PreferencesFileName)));
        Globals::resetToInitialState();
        {
            Immutable frozen(home.file(LegacyFileName));
            if (!frozen.ok())
                QSKIP("this file system cannot mark a file immutable");
            orvantor::loadPreferences();
        }
        QCOMPARE(messages.texts, QStringList({ThankYou, ThankYou}));
        QCOMPARE(home.read(LegacyFileName), content);
    }

    // After the migration the earlier file holds no readable password: its
    // password line says "no lock", every other byte stays as it was.
    void earlierFileLosesItsPassword_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
    }
    void earlierFileLosesItsPassword()
    {
        QFETCH(QByteArray, lineEnd);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        const QString line = lock::passwordLeadIn + QStringLiteral("54 65 61 20 50 6F 74 ");
        home.write(LegacyFileName, legacyWith({{3, line.toLatin1()}}, lineEnd));
        orvantor::loadPreferences();
        QVERIFY(lock::matches(QStringLiteral("tea pot")));
        QCOMPARE(home.read(LegacyFileName), legacyWith({{3, "!!!!unsetGuard"}}, lineEnd));

        // The preferences file gone, the earlier file is migrated again:
        // without a lock now.
        QVERIFY(QFile::remove(home.file(PreferencesFileName)));
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QVERIFY(!lock::isSet());
    }

    // An earlier password line with its framing but codes that do not read
    // back is a lock nothing opens, before and after the migration; neither
    // file keeps its code groups, which may spell part of the password.
    void unreadableEarlierLock_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a group that is no hexadecimal number")
            << QByteArray("4F 52 56 54 65 61 20 50 6keisF 74 43 48 4C 47");
        QTest::newRow("a code of three digits and a letter") << QByteArray("4F 52 56 54 65 61 7G4 ");
        QTest::newRow("lead-in in other case, a group of letters") << QByteArray("4f 52 56 54 65 xy 20 ");
        QTest::newRow("lead-in alone") << lock::passwordLeadIn.toLatin1();
        // Lines that start like the framed form without its exact lead-in
        // get no lead-out, and do not read back either.
        QTest::newRow("lead-in after a blank") << QByteArray(" 4F 52 56 54 65 61 20 50 6F 74 ");
        QTest::newRow("lead-in without its blanks") << QByteArray("4F5256546561205");
        QTest::newRow("a code cut in half") << QByteArray("4F 52 56 54 65 61 2");
    }
    void unreadableEarlierLock()
    {
        QFETCH(QByteArray, line);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(LegacyFileName, legacyWith({{3, line}}));
        orvantor::loadPreferences();
        QCOMPARE(messages.texts, QStringList{ThankYou});
        QVERIFY(lock::isSet());
        QCOMPARE(lock::storedForm(Globals::prefPrefPass), lock::StoredForm::Damaged);
        QCOMPARE(Globals::prefPrefPass, lock::UnreadableLock);
        QVERIFY(!lock::matches(QStringLiteral("Tea")));
        QVERIFY(!lock::matches(QString()));
        QCOMPARE(home.read(LegacyFileName), legacyWith({{3, "!!!!unsetGuard"}}));

        // The preferences file holds the same lock, and the next start keeps it.
        const QByteArray written = home.read(PreferencesFileName);
        const QString stored = Globals::prefPrefPass;
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QCOMPARE(Globals::prefPrefPass, stored);
        QVERIFY(lock::isSet());
        QCOMPARE(home.read(PreferencesFileName), written);
        QCOMPARE(messages.texts, QStringList{ThankYou});
    }

    // The earlier file keeps its password while the preferences file that
    // holds its hash could not be written.
    void earlierFileKeepsItsPasswordWhenTheSaveFails()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        const QByteArray content = legacyWith({{3, (lock::passwordLeadIn + "41 ").toLatin1()}});
        home.write(LegacyFileName, content);
        {
            Immutable frozen(home.folder());
            if (!frozen.ok())
                QSKIP("this file system cannot mark a folder immutable");
            orvantor::loadPreferences();
        }
        QCOMPARE(messages.texts.size(), 2); // the thank-you, then Error #7
        QCOMPARE(home.read(LegacyFileName), content);
    }

    // Killed between the two writes: the preferences file holds the
    // migrated settings, the earlier file still its password. The next
    // start clears it, and says nothing.
    void passwordLineClearedAtTheNextStart()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        const QByteArray framedLine = (lock::passwordLeadIn + "54 65 61 ").toLatin1();
        home.write(PreferencesFileName, fixtureBytes("storage_default_preferences.txt"));
        home.write(LegacyFileName, legacyWith({{3, framedLine}}));
        orvantor::loadPreferences();
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(!lock::isSet());
        QCOMPARE(home.read(LegacyFileName), legacyWith({{3, "!!!!unsetGuard"}}));
    }

    // An earlier file that cannot be rewritten keeps its password: each
    // start tries again and says once that it could not clear it, until a
    // start can.
    void passwordLineThatCannotBeCleared()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        const QByteArray content = legacyWith({{3, (lock::passwordLeadIn + "54 65 61 ").toLatin1()}});
        home.write(LegacyFileName, content);
        const QString cannotClear = failureText(QStringLiteral(
            "Sorry, an error occured while removing the password from the legacy preferences file "
            "(Error #7L). "));
        {
            Immutable frozen(home.file(LegacyFileName));
            if (!frozen.ok())
                QSKIP("this file system cannot mark a file immutable");
            orvantor::loadPreferences();
            QCOMPARE(messages.texts, QStringList({ThankYou, cannotClear}));
            QVERIFY(lock::matches(QStringLiteral("TEA")));
            Globals::resetToInitialState();
            orvantor::loadPreferences();
            QCOMPARE(messages.texts, QStringList({ThankYou, cannotClear, cannotClear}));
            QCOMPARE(home.read(LegacyFileName), content);
        }
        QCOMPARE(QDir(home.folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({PreferencesFileName, LegacyFileName}));
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QCOMPARE(messages.texts.size(), 3);
        QCOMPARE(home.read(LegacyFileName), legacyWith({{3, "!!!!unsetGuard"}}));
        QVERIFY(lock::matches(QStringLiteral("tea")));
    }

    void shortFileAndOtherLineEnds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("LF") << legacyWith({}, "\n");
        QTest::newRow("CR LF") << legacyWith({}, "\r\n");
    }
    void shortFileAndOtherLineEnds()
    {
        QFETCH(QByteArray, content);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(LegacyFileName, content);
        orvantor::setDefaultPreferences();
        QVERIFY(orvantor::loadLegacyPreferences());
        QCOMPARE(Globals::c1number, 20);
        QCOMPARE(Globals::c1includeElements, 80);
        QCOMPARE(Globals::c6number, 12);
        QCOMPARE(Globals::prefshowCurrentScore, false);
    }

    void fileEndingEarlyReadsEmptyLines()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(LegacyFileName, "x\r1.0\r!!!!unsetGuard\r30\r");
        orvantor::setDefaultPreferences();
        QVERIFY(orvantor::loadLegacyPreferences());
        QCOMPARE(Globals::c1number, 30);
        QCOMPARE(Globals::c1format, 0);
        QCOMPARE(Globals::c2easySpell, false);
        QCOMPARE(Globals::c6number, 10);
        QVERIFY(Globals::c6EasyEq && Globals::c6MediumEq && Globals::c6WizardEq);
        QCOMPARE(messages.texts, QStringList{ThankYou});
    }

    // An empty earlier file migrates as one of empty lines, without a lock,
    // and is left as it is.
    void emptyEarlierFile()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(LegacyFileName, QByteArray());
        orvantor::loadPreferences();
        QCOMPARE(messages.texts, QStringList{ThankYou});
        QVERIFY(!Globals::isNewUser);
        QCOMPARE(Globals::c6number, 10);
        QCOMPARE(Globals::c1number, 5); // 0, brought to the smallest count
        QVERIFY(!lock::isSet());
        QCOMPARE(home.read(LegacyFileName), QByteArray());
    }

    void noEarlierFileIsANewUser()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        QVERIFY(!orvantor::loadLegacyPreferences());
        QVERIFY(messages.texts.isEmpty());
    }

    void unreadableEarlierFile()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        QVERIFY(QDir().mkpath(home.file(LegacyFileName)));
        orvantor::loadPreferences();
        QCOMPARE(messages.texts,
                 QStringList{failureText(QStringLiteral(
                     "Sorry, an error occured while loading the legacy preferences file (Error #8L). "))});
        QVERIFY(Globals::isNewUser);
        QCOMPARE(home.read(PreferencesFileName), fixtureBytes("storage_default_preferences.txt"));
    }
};

QTEST_APPLESS_MAIN(TestLegacyPreferences)
#include "tst_legacypreferences.moc"
