#include "../../app/StorageTestHelpers.h"

#include "app/Lock.h"
#include "app/Preferences.h"
#include "data/Globals.h"
#include "ui/prefs/LockSetting.h"
#include "ui/prefs/PasswordPrompt.h"

#include <QSignalSpy>
#include <QtTest>

using namespace TestSupport;

namespace {

QByteArray passwordLine(const QByteArray &file)
{
    for (const QByteArray &line : file.split('\r')) {
        if (line.startsWith("prefPrefPass="))
            return line;
    }
    return QByteArray();
}

// Types the text into a prompt as the field hands it over, one character
// after another, and waits for the checks to settle: true when the prompt
// found the password.
bool typedOpens(const QString &text)
{
    prefs::PasswordPrompt prompt;
    QSignalSpy matched(&prompt, &prefs::PasswordPrompt::matched);
    prompt.opened();
    QString field;
    for (QChar c : text) {
        field += c;
        prompt.textChanged(field);
    }
    // At most the check in flight and the newest text.
    if (!QTest::qWaitFor([&] { return !prompt.isChecking(); }, 10000))
        return false;
    return matched.count() == 1;
}

} // namespace

// Setting the lock: the Lock dialog's enabling rule, its texts, and the
// password stored, saved and read back by the password prompt.
class TestLockSetting : public QObject
{
    Q_OBJECT

private slots:
    void lockButtonEnablingRule_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both empty") << "" << "" << false;
        QTest::newRow("first empty") << "" << "a" << false;
        QTest::newRow("second empty") << "a" << "" << false;
        QTest::newRow("same") << "Gold 79" << "Gold 79" << true;
        QTest::newRow("other letter case") << "gold 79" << "GOLD 79" << true;
        QTest::newRow("non-Latin, other case") << "\u03A9\u03BC\u03AD\u03B3\u03B1" << "\u03C9\u039C\u0388\u0393\u0391" << true;
        QTest::newRow("one more character") << "Gold 79" << "Gold 79 " << false;
        QTest::newRow("differ") << "Gold" << "Gole" << false;
        QTest::newRow("only blanks, the same") << "   " << "   " << true;
    }
    void lockButtonEnablingRule()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, enabled);
        QCOMPARE(prefs::lockButtonEnabled(first, second), enabled);
        // Whichever field was typed last.
        QCOMPARE(prefs::lockButtonEnabled(second, first), enabled && !second.isEmpty());
    }

    // Whatever the dialog lets through goes into the file and, after a
    // restart, opens the lock when typed in any letter case; a near miss
    // does not.
    void passwordsSurviveARestart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("nearMiss");
        QTest::newRow("letter case") << "Chemistry" << "cHEMISTRY" << "Chemistr";
        QTest::newRow("blanks") << " two  blanks " << " TWO  BLANKS " << " two blanks ";
        QTest::newRow("hyphens and punctuation") << "a-b--c!?;'\"=" << "A-B--C!?;'\"=" << "a-b-c!?;'\"=";
        QTest::newRow("one character") << "q" << "Q" << "qq";
        QTest::newRow("200 characters")
            << QString(200, QLatin1Char('x')) << QString(200, QLatin1Char('X')) << QString(199, QLatin1Char('x'));
        QTest::newRow("non-Latin letters")
            << "\u0416\u0435\u043B\u0435\u0437\u043E \u03A9\u03BC\u03AD\u03B3\u03B1"
            << "\u0436\u0415\u041B\u0415\u0417\u041E \u03C9\u039C\u0388\u0393\u0391"
            << "\u0436\u0415\u041B\u0415\u0417\u041E \u03C9\u039C\u0388\u0393";
        QTest::newRow("emoji") << "lab \U0001F9EA\U0001F525" << "LAB \U0001F9EA\U0001F525" << "lab \U0001F9EA";
        QTest::newRow("Base64-like and equals signs") << "=abc==" << "=ABC==" << "=abc=";
    }
    void passwordsSurviveARestart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, nearMiss);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        QCOMPARE(prefs::setLock(stored), prefs::LockResult::Locked);
        // In the file at once, as a hash: nothing of the password readable.
        const QByteArray line = passwordLine(home.read(PreferencesFileName));
        QVERIFY(QByteArray::fromBase64(line.mid(13)).startsWith("$argon2id$"));

        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QVERIFY(lock::isSet());
        QVERIFY(typedOpens(typed));
        QVERIFY(typedOpens(stored));
        QVERIFY(!typedOpens(nearMiss));
        QVERIFY(messages.texts.isEmpty());
    }

    // A Lock whose save fails leaves the lock as the file still has it.
    void failedSaveKeepsNoLock()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        home.blockFolder();
        QCOMPARE(prefs::setLock(QStringLiteral("Gold")), prefs::LockResult::NotSaved);
        QCOMPARE(Globals::prefPrefPass, lock::NoPassword);
        QVERIFY(!lock::isSet());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains(QStringLiteral("(Error #7)")));
    }

    // Removing the lock is saved at once; a removal whose save fails
    // leaves the lock as the file still has it, so the next start finds
    // what this run shows.
    void removingTheLock()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        QCOMPARE(prefs::setLock(QStringLiteral("Gold")), prefs::LockResult::Locked);
        const QString lockValue = Globals::prefPrefPass;
        {
            ConfigHome unwritable;
            unwritable.blockFolder();
            QVERIFY(!prefs::removeLock());
        }
        QCOMPARE(Globals::prefPrefPass, lockValue);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains(QStringLiteral("(Error #7)")));
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QCOMPARE(Globals::prefPrefPass, lockValue);

        QVERIFY(prefs::removeLock());
        QCOMPARE(Globals::prefPrefPass, lock::NoPassword);
        QCOMPARE(passwordLine(home.read(PreferencesFileName)), QByteArray("prefPrefPass=ISEhIXVuc2V0R3VhcmQ="));
        QCOMPARE(messages.texts.size(), 1);
    }

    void lockReplacesAnEarlierLock()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        QCOMPARE(prefs::setLock(QStringLiteral("first")), prefs::LockResult::Locked);
        QCOMPARE(prefs::setLock(QStringLiteral("second")), prefs::LockResult::Locked);
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QVERIFY(!typedOpens(QStringLiteral("first")));
        QVERIFY(typedOpens(QStringLiteral("SECOND")));
    }

    // The caution and the decode error name the files the user must delete
    // and where they are, as this system names them.
    void textsNameTheRealFiles()
    {
        ConfigHome home;
        const QString folder = prefs::preferencesFolderForDisplay();
        QCOMPARE(folder, home.folder());
        const QString caution = prefs::lockCautionText();
        QVERIFY(caution.contains(QStringLiteral("\"example.vantorel.orvantorschallenge.preferences\"")));
        QVERIFY(caution.contains(QStringLiteral("\"Orvantor Challenge Preferences\"")));
        QVERIFY(caution.contains(home.folder()));
        QCOMPARE(prefs::passwordDecodeErrorMessage(),
                 QStringLiteral("Password decode error.  You may need to delete the preferences file "
                                "\"example.vantorel.orvantorschallenge.preferences\" in the folder ")
                     + home.folder() + QStringLiteral("."));
        for (const QString &text : {caution, prefs::passwordDecodeErrorMessage()}) {
            for (const char *macWord : {"Finder", "Macintosh", "Mac OS", "Preferences folder"})
                QVERIFY2(!text.contains(QLatin1String(macWord)), macWord);
        }
    }

    void homeFolderIsWrittenAsATilde()
    {
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(prefs::preferencesFolderForDisplay(), QStringLiteral("~/.config/orvantor"));
        qputenv("XDG_CONFIG_HOME", previous);
    }
};

QTEST_GUILESS_MAIN(TestLockSetting)
#include "tst_locksetting.moc"
