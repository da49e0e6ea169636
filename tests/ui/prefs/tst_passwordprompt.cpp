#include "../../app/StorageTestHelpers.h"

#include "app/Lock.h"
#include "app/Preferences.h"
#include "data/Globals.h"
#include "ui/prefs/PasswordPrompt.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// A check that takes its time and notes what it was asked, from the worker
// thread. A text on hold is not answered until it is let go.
struct SlowCheck
{
    QMutex mutex;
    QWaitCondition released;
    QStringList started;
    QStringList typed;
    QStringList stored;
    QStringList held;
    // Matches when both are as given (an empty stored value: any).
    QString password;
    QString lockValue;
    int delayMs = 40;

    QStringList typedTexts()
    {
        QMutexLocker locker(&mutex);
        return typed;
    }
    QStringList startedTexts()
    {
        QMutexLocker locker(&mutex);
        return started;
    }
    void hold(const QStringList &texts)
    {
        QMutexLocker locker(&mutex);
        held = texts;
    }
    void letGo()
    {
        QMutexLocker locker(&mutex);
        held.clear();
        released.wakeAll();
    }
};

// The check of the running test: let go at its end, passed or failed, so
// that no check waits on into the next test.
std::weak_ptr<SlowCheck> currentCheck;

std::shared_ptr<SlowCheck> installSlowCheck(const QString &password, const QString &lockValue = QString())
{
    auto check = std::make_shared<SlowCheck>();
    currentCheck = check;
    check->password = password;
    check->lockValue = lockValue;
    prefs::PasswordPrompt::setChecker([check](const QString &stored, const QString &typed) {
        {
            QMutexLocker locker(&check->mutex);
            check->started << typed;
            while (check->held.contains(typed))
                check->released.wait(&check->mutex);
        }
        QThread::msleep(check->delayMs);
        QMutexLocker locker(&check->mutex);
        check->typed << typed;
        check->stored << stored;
        const bool match = typed == check->password
                           && (check->lockValue.isEmpty() || stored == check->lockValue);
        return lock::CheckResult{match, QString()};
    });
    return check;
}

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

bool settle(const prefs::PasswordPrompt &prompt)
{
    return QTest::qWaitFor([&] { return !prompt.isChecking(); }, 10000);
}

QString framed(const QString &password)
{
    QString out = lock::passwordLeadIn;
    for (QChar c : password)
        out += QStringLiteral("%1 ").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return out + lock::passwordLeadOut;
}

} // namespace

// The prompt's check of the typed text: off the event loop's thread, the
// newest text winning, stale results dropped, unreadable locks told once per
// opening and never opened.
class TestPasswordPrompt : public QObject
{
    Q_OBJECT

private slots:
    // A lock the fake checks are asked about (any readable stored form).
    void init() { Globals::prefPrefPass = framed(QStringLiteral("a lock")); }
    void cleanup()
    {
        if (const std::shared_ptr<SlowCheck> check = currentCheck.lock())
            check->letGo();
        prefs::PasswordPrompt::setChecker({});
        Globals::resetToInitialState();
    }

    void textsOfEachTarget()
    {
        const auto preferences = prefs::accessTexts(0);
        QVERIFY(preferences);
        QCOMPARE(preferences->title, QStringLiteral("Access Preferences"));
        QCOMPARE(preferences->explanation,
                 QStringLiteral("The preferences are locked.  To access them, you must type the password "
                                "below.  When the password is correct, the preferences will be "
                                "displayed.  If you don't know the password, click 'Cancel'"));
        const auto scores = prefs::accessTexts(1);
        QVERIFY(scores);
        QCOMPARE(scores->title, QStringLiteral("Access Scores"));
        QCOMPARE(scores->explanation,
                 QStringLiteral("The scores are locked.  To access them, you must type the password "
                                "below.  When the password is correct, the scores will be displayed.  "
                                "If you don't know the password, click 'Cancel'"));
        QVERIFY(!prefs::accessTexts(2));
        QVERIFY(!prefs::accessTexts(-1));
        QVERIFY(prefs::guardedWindowFailureMessage(1).contains(QStringLiteral("scores window")));
        QVERIFY(prefs::guardedWindowFailureMessage(0).contains(QStringLiteral("preferences window")));
    }

    // The newest text's check starts at once, without waiting for one that
    // runs: the password typed last opens while the check of the text
    // before it has not ended.
    void newestTextIsCheckedAtOnce()
    {
        auto check = installSlowCheck(QStringLiteral("ab"));
        check->hold({QStringLiteral("a")});
        prefs::PasswordPrompt prompt;
        QSignalSpy matched(&prompt, &prefs::PasswordPrompt::matched);
        prompt.textChanged(QStringLiteral("a"));
        prompt.textChanged(QStringLiteral("ab"));
        QCOMPARE(prompt.checksStarted(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(matched.count(), 1, 10000);
        QCOMPARE(check->typedTexts(), QStringList{"ab"});
        QVERIFY(prompt.isChecking());
        check->letGo();
        QVERIFY(settle(prompt));
        QCOMPARE(sorted(check->typedTexts()), QStringList({"a", "ab"}));
        QCOMPARE(matched.count(), 1);
        // Emptied, as the prompt's window does on a match: the password
        // typed again opens again.
        prompt.textChanged(QString());
        prompt.textChanged(QStringLiteral("ab"));
        QVERIFY(settle(prompt));
        QCOMPARE(matched.count(), 2);
    }

    // At most three checks run at once (each takes 64 MiB): while three run,
    // only the newest text waits, and it is checked as soon as one ends;
    // the texts typed meanwhile are passed over.
    void newestWaitsWhileThreeRun()
    {
        auto check = installSlowCheck(QStringLiteral("abcde"));
        check->hold({QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")});
        prefs::PasswordPrompt prompt;
        QSignalSpy matched(&prompt, &prefs::PasswordPrompt::matched);
        for (const char *text : {"a", "ab", "abc", "abcd", "abcde"})
            prompt.textChanged(QString::fromLatin1(text));
        QCOMPARE(prompt.checksStarted(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(check->startedTexts().size(), 3, 10000);
        check->letGo();
        QVERIFY(settle(prompt));
        QCOMPARE(sorted(check->typedTexts()), QStringList({"a", "ab", "abc", "abcde"}));
        QCOMPARE(prompt.checksStarted(), 4);
        QCOMPARE(matched.count(), 1);
    }

    // A text whose check runs, typed again, is not checked twice; nor is a
    // text checked again once its check has answered.
    void eachTextCheckedOnce()
    {
        auto check = installSlowCheck(QStringLiteral("x"));
        check->hold({QStringLiteral("ab")});
        prefs::PasswordPrompt prompt;
        prompt.textChanged(QStringLiteral("ab"));
        prompt.textChanged(QStringLiteral("abc"));
        prompt.textChanged(QStringLiteral("ab"));
        QCOMPARE(prompt.checksStarted(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(check->typedTexts(), QStringList{"abc"}, 10000);
        check->letGo();
        QVERIFY(settle(prompt));
        QCOMPARE(prompt.checksStarted(), 2);
        QCOMPARE(sorted(check->typedTexts()), QStringList({"ab", "abc"}));
    }

    // A match found for a text the field no longer holds counts for
    // nothing; deleting back to exactly the password opens.
    void staleMatchIsDropped()
    {
        auto check = installSlowCheck(QStringLiteral("ab"));
        prefs::PasswordPrompt prompt;
        QSignalSpy matched(&prompt, &prefs::PasswordPrompt::matched);
        prompt.textChanged(QStringLiteral("ab"));
        prompt.textChanged(QStringLiteral("abc"));
        QVERIFY(settle(prompt));
        QCOMPARE(sorted(check->typedTexts()), QStringList({"ab", "abc"}));
        QCOMPARE(matched.count(), 0);
        prompt.textChanged(QStringLiteral("ab"));
        QVERIFY(settle(prompt));
        QCOMPARE(matched.count(), 1);
    }

    void emptyTextIsNeverChecked()
    {
        auto check = installSlowCheck(QStringLiteral("a"));
        prefs::PasswordPrompt prompt;
        QSignalSpy matched(&prompt, &prefs::PasswordPrompt::matched);
        prompt.textChanged(QString());
        QVERIFY(!prompt.isChecking());
        prompt.textChanged(QStringLiteral("a"));
        prompt.textChanged(QString());
        QVERIFY(settle(prompt));
        QCOMPARE(check->typedTexts(), QStringList({"a"}));
        QCOMPARE(matched.count(), 0);
    }

    // A lock changed while a check ran: the text is checked again against
    // the lock as it is now.
    void lockChangedMeanwhile()
    {
        const QString oldLock = framed(QStringLiteral("old"));
        const QString newLock = framed(QStringLiteral("new"));
        auto check = installSlowCheck(QStringLiteral("pw"), newLock);
        prefs::PasswordPrompt prompt;
        QSignalSpy matched(&prompt, &prefs::PasswordPrompt::matched);
        Globals::prefPrefPass = oldLock;
        prompt.textChanged(QStringLiteral("pw"));
        Globals::prefPrefPass = newLock;
        QVERIFY(settle(prompt));
        QCOMPARE(check->stored, QStringList({oldLock, newLock}));
        QCOMPARE(matched.count(), 1);
    }

    // A prompt that goes while its check runs hears nothing more of it.
    void promptGoneWhileChecking()
    {
        auto check = installSlowCheck(QStringLiteral("pw"));
        check->delayMs = 100;
        bool heard = false;
        auto *prompt = new prefs::PasswordPrompt;
        connect(prompt, &prefs::PasswordPrompt::matched, this, [&heard] { heard = true; });
        prompt->textChanged(QStringLiteral("pw"));
        delete prompt;
        QTRY_COMPARE(check->typedTexts().size(), 1);
        QTest::qWait(50);
        QVERIFY(!heard);
    }

    // No password opens an unreadable lock; the prompt tells so at the
    // first text typed in each opening, runs no check, and never matches.
    void unreadableLocks_data()
    {
        QTest::addColumn<QString>("stored");
        Globals::resetToInitialState();
        lock::setPassword(QStringLiteral("pw"));
        const QString argon = Globals::prefPrefPass;
        QTest::newRow("empty") << QString();
        QTest::newRow("garbage") << QStringLiteral("garbage");
        QTest::newRow("unknown record") << QStringLiteral("$scrypt$ln=16,r=8,p=1$c2FsdA$aGFzaA");
        QTest::newRow("Argon2id above the program's cost")
            << QString(argon).replace(QStringLiteral("m=65536"), QStringLiteral("m=1048576"));
        QTest::newRow("Argon2id cut short") << argon.left(30);
        QTest::newRow("PBKDF2, too many rounds")
            << pbkdf2Record(QStringLiteral("pw"), lock::Pbkdf2Rounds + 1, QByteArray("saltsalt"));
        QTest::newRow("framing alone") << lock::passwordLeadIn + lock::passwordLeadOut;
        QTest::newRow("framed, not hexadecimal") << lock::passwordLeadIn + QStringLiteral("7G ") + lock::passwordLeadOut;
        QTest::newRow("what an unreadable framed form is saved as") << lock::UnreadableLock;
        Globals::resetToInitialState();
    }
    void unreadableLocks()
    {
        QFETCH(QString, stored);
        Globals::prefPrefPass = stored;
        QCOMPARE(lock::storedForm(stored), lock::StoredForm::Damaged);
        prefs::PasswordPrompt prompt;
        QSignalSpy unreadable(&prompt, &prefs::PasswordPrompt::storedLockUnreadable);
        QSignalSpy matched(&prompt, &prefs::PasswordPrompt::matched);
        prompt.opened();
        for (const QString &text : {QStringLiteral("p"), QStringLiteral("pw"), stored, QString(), QStringLiteral("x")})
            prompt.textChanged(text);
        QCOMPARE(unreadable.count(), 1);
        QVERIFY(!prompt.isChecking());
        QCOMPARE(prompt.checksStarted(), 0);
        // Told again in the next opening.
        prompt.opened();
        prompt.textChanged(QStringLiteral("pw"));
        prompt.textChanged(QStringLiteral("pwd"));
        QCOMPARE(unreadable.count(), 2);
        QTest::qWait(20);
        QCOMPARE(matched.count(), 0);
    }

    // Stored forms of earlier builds open the lock in any letter case and
    // are replaced by the program's own hash; the framed one at the next
    // save, a PBKDF2 record at once.
    void earlierFormsAreAcceptedAndUpgraded_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("replacedAtOnce");
        QTest::newRow("framed hex") << framed(QStringLiteral("Pa ss-w\u00F6rd")) << false;
        QTest::newRow("PBKDF2")
            << pbkdf2Record(QStringLiteral("Pa ss-w\u00F6rd"), lock::Pbkdf2Rounds, QByteArray("0123456789abcdef"))
            << true;
    }
    void earlierFormsAreAcceptedAndUpgraded()
    {
        QFETCH(QString, stored);
        QFETCH(bool, replacedAtOnce);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        Globals::prefPrefPass = stored;
        prefs::PasswordPrompt prompt;
        QSignalSpy matched(&prompt, &prefs::PasswordPrompt::matched);
        prompt.textChanged(QStringLiteral("Pa ss-word"));
        QVERIFY(settle(prompt));
        QCOMPARE(matched.count(), 0);
        QCOMPARE(Globals::prefPrefPass, stored);
        prompt.textChanged(QStringLiteral("pA SS-W\u00D6RD"));
        QVERIFY(settle(prompt));
        QCOMPARE(matched.count(), 1);
        QCOMPARE(Globals::prefPrefPass.startsWith(QStringLiteral("$argon2id$")), replacedAtOnce);

        orvantor::savePreferences();
        QVERIFY(Globals::prefPrefPass.startsWith(QStringLiteral("$argon2id$")));
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QVERIFY(Globals::prefPrefPass.startsWith(QStringLiteral("$argon2id$")));
        prompt.textChanged(QStringLiteral("PA SS-W\u00F6RD"));
        QVERIFY(settle(prompt));
        QCOMPARE(matched.count(), 2);
        QVERIFY(messages.texts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPasswordPrompt)
#include "tst_passwordprompt.moc"
