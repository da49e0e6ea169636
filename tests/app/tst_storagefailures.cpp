/*
 * Drives the preferences and score loaders and savers against a configuration home whose folder
 * cannot be used, and checks that each failure shows exactly the expected message, word for word.
 * Each test opens a MessageRecorder to collect the shown texts and a ConfigHome for a private
 * folder. The fault comes from blockFolder, from a directory made where a file should be, or from
 * pointing XDG_CONFIG_HOME under /proc. init resets the globals, fixes specialChar and clears the
 * once-per-run score notice; cleanup resets the globals again.
 */
#include "StorageTestHelpers.h"

#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "data/Globals.h"

#include <QtTest>

using namespace TestSupport;

namespace {

// Expected texts, compared whole: Error7 is for saving preferences, Error8 and Error8L for loading
// the current and legacy preferences files, Error9 for loading scores, and Error003 for recording
// a score.
const QString Error7 = QStringLiteral(
    "Sorry, an error occured while saving the preferences file (Error #7). The most likely reason "
    "for this is that your system (startup) disk cannot be written to for some reason.  Perhaps it "
    "is a CD or is somehow locked.  If the problem continues, please write to "
    "support@vantorel.example.");
const QString Error8 = QStringLiteral(
    "Sorry, an error occured while loading the preferences file (Error #8). The most likely reason "
    "for this is that your system (startup) disk cannot be written to for some reason.  Perhaps it "
    "is a CD or is somehow locked.  If the problem continues, please write to "
    "support@vantorel.example.");
const QString Error8L = QStringLiteral(
    "Sorry, an error occured while loading the legacy preferences file (Error #8L). The most likely "
    "reason for this is that your system (startup) disk cannot be written to for some reason.  "
    "Perhaps it is a CD or is somehow locked.  If the problem continues, please write to "
    "support@vantorel.example.");
const QString Error9 = QStringLiteral(
    "Sorry, an error occured while loading the scores file (Error #9). The most likely reason for "
    "this is that your system (startup) disk cannot be written to for some reason.  Perhaps it is a "
    "CD or is somehow locked.  If the problem continues, please write to "
    "support@vantorel.example.");
const QString Error003 = QStringLiteral(
    "Error #003:  Sorry, I can't save your preferences and/or scores because this computer's "
    "preferences folder is locked or inaccessible.\n\nThis is probably because you started up from "
    "a CD, or it's possible that your startup drive may be full.  Proceed with caution.");

} // namespace

// Every storage failure's message, word for word, with the preferences
// folder out of reach (a plain file stands where the folder should be).
class TestStorageFailures : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Globals::resetToInitialState();
        Globals::specialChar = QStringLiteral("\u25CA");
        // The score-load notice is shown once per run, so without this reset a notice from an
        // earlier test would suppress the one the next test expects.
        orvantor::resetScoreLoadFailureNotice();
    }
    void cleanup() { Globals::resetToInitialState(); }

    void startWithoutAFolder()
    {
        MessageRecorder messages;
        ConfigHome home;
        // A plain file now stands where the preferences folder belongs, so no file under it can be
        // read or created.
        home.blockFolder();
        // The expected text is the saving one, and the user comes out new with c1number at 15:
        // loading falls back to defaults, and the failure surfaces when they are written.
        orvantor::loadPreferences();
        QCOMPARE(messages.texts, QStringList{Error7});
        QVERIFY(Globals::isNewUser);
        QCOMPARE(Globals::c1number, 15);
    }

    void saveWithoutAFolder()
    {
        MessageRecorder messages;
        ConfigHome home;
        home.blockFolder();
        orvantor::setDefaultPreferences();
        orvantor::savePreferences();
        QCOMPARE(messages.texts, QStringList{Error7});
    }

    void unreadablePreferencesFile()
    {
        MessageRecorder messages;
        ConfigHome home;
        // A directory at the file's path exists but cannot be read as a file, which gives the
        // loading message rather than the saving one.
        QVERIFY(QDir().mkpath(home.file(PreferencesFileName)));
        orvantor::loadPreferences();
        QCOMPARE(messages.texts, QStringList{Error8});
    }

    void unreadableEarlierFile()
    {
        MessageRecorder messages;
        ConfigHome home;
        QVERIFY(QDir().mkpath(home.file(LegacyFileName)));
        // The legacy loader reports the failure by returning false as well as by its message.
        QVERIFY(!orvantor::loadLegacyPreferences());
        QCOMPARE(messages.texts, QStringList{Error8L});
    }

    void scoresWithoutAFolderWarnOncePerRun()
    {
        MessageRecorder messages;
        ConfigHome home;
        home.blockFolder();
        // A stale entry shows that a failed load still replaces the in-memory list, here with a
        // single empty entry.
        Globals::scoreFile.append(QStringLiteral("stale"));
        orvantor::loadScores();
        QCOMPARE(messages.texts, QStringList{Error9});
        QCOMPARE(Globals::scoreFile.toStringList(), QStringList{QString()});
        // Later loads in the same run add no second message.
        orvantor::loadScores();
        orvantor::loadScores();
        QCOMPARE(messages.texts, QStringList{Error9});
    }

    void unreadableScoreFileWarnsOncePerRun()
    {
        MessageRecorder messages;
        ConfigHome home;
        QVERIFY(QDir().mkpath(home.file(ScoreFileName)));
        orvantor::loadScores();
        orvantor::loadScores();
        QCOMPARE(messages.texts, QStringList{Error9});
    }

    void scoreWithoutAFolder()
    {
        MessageRecorder messages;
        ConfigHome home;
        home.blockFolder();
        // Setting index 4 first shows that a failed record leaves lastScoreIndex unchanged, while
        // storedScore is still set so the same quiz is not tried again.
        Globals::lastScoreIndex = 4;
        orvantor::recordScore(1, 8, 10, 95000.0);
        QCOMPARE(messages.texts, QStringList{Error003});
        QVERIFY(Globals::storedScore);
        QCOMPARE(Globals::lastScoreIndex, qint64(4));
        // The same quiz again: nothing more is tried or shown.
        orvantor::recordScore(1, 8, 10, 95000.0);
        QCOMPARE(messages.texts, QStringList{Error003});
    }

    void folderUnderProc()
    {
        MessageRecorder messages;
        // Kept so the variable can be restored before the comparison, because a failing QCOMPARE
        // returns at once and would leave the override in place.
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        // No folder can be created under /proc/self, so both the save and the load fail, each with
        // its own text, in call order.
        qputenv("XDG_CONFIG_HOME", "/proc/self/orvantor-test");
        orvantor::setDefaultPreferences();
        orvantor::savePreferences();
        orvantor::loadScores();
        qputenv("XDG_CONFIG_HOME", previous);
        QCOMPARE(messages.texts, QStringList({Error7, Error9}));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestStorageFailures)
#include "tst_storagefailures.moc"
