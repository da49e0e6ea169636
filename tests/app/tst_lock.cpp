#include "StorageTestHelpers.h"

#include "app/Lock.h"
#include "app/Preferences.h"
#include "data/Globals.h"

#include <QtTest>

using namespace TestSupport;

namespace {

// The earlier stored form of a password whose codes are below 256.
QString framed(const QString &password)
{
    QString out = lock::passwordLeadIn;
    for (QChar c : password)
        out += QStringLiteral("%1 ").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return out + lock::passwordLeadOut;
}

QByteArray storedLine(const ConfigHome &home)
{
    for (const QByteArray &line : home.read(PreferencesFileName).split('\r')) {
        if (line.startsWith("prefPrefPass="))
            return QByteArray::fromBase64(line.mid(13));
    }
    return QByteArray();
}

} // namespace

class TestLock : public QObject
{
    Q_OBJECT

private slots:
    // RFC 7914 section 11 vectors for PBKDF2-HMAC-SHA256.
    void pbkdf2KnownAnswers_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("expectedHex");
        QTest::newRow("passwd, 1 round, 64 bytes")
            << QByteArray("passwd") << QByteArray("salt") << 1 << 64
            << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                          "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("password, 4096 rounds")
            << QByteArray("password") << QByteArray("salt") << 4096 << 32
            << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    }
    void pbkdf2KnownAnswers()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(int, length);
        QFETCH(QByteArray, expectedHex);
        QCOMPARE(lock::pbkdf2Sha256(password, salt, iterations, length).toHex(), expectedHex);
    }

    void setAndRemove()
    {
        GlobalsGuard guard;
        Globals::prefPrefPass = lock::NoPassword;
        QVERIFY(!lock::isSet());
        QVERIFY(!lock::matches(QString()));

        lock::setPassword(QStringLiteral("Chemistry 101"));
        QVERIFY(lock::isSet());
        const QString stored = Globals::prefPrefPass;
        QVERIFY(stored.startsWith(QStringLiteral("$pbkdf2-sha256$%1$").arg(lock::HashIterations)));
        QVERIFY(!stored.contains(QStringLiteral("Chemistry"), Qt::CaseInsensitive));

        QVERIFY(lock::matches(QStringLiteral("Chemistry 101")));
        QVERIFY(lock::matches(QStringLiteral("cHEMISTRY 101")));
        QVERIFY(!lock::matches(QStringLiteral("Chemistry 10")));
        QVERIFY(!lock::matches(QStringLiteral("Chemistry 101 ")));
        QVERIFY(!lock::matches(QString()));

        // A fresh salt each time: the same password gives another record.
        lock::setPassword(QStringLiteral("Chemistry 101"));
        QVERIFY(Globals::prefPrefPass != stored);
        QVERIFY(lock::matches(QStringLiteral("CHEMISTRY 101")));

        lock::remove();
        QCOMPARE(Globals::prefPrefPass, QStringLiteral("!!!!unsetGuard"));
        QVERIFY(!lock::isSet());
        QVERIFY(!lock::matches(QStringLiteral("Chemistry 101")));
    }

    void sentinelInOtherCaseIsNoLock()
    {
        GlobalsGuard guard;
        Globals::prefPrefPass = QStringLiteral("!!!!UNSETGUARD");
        QVERIFY(!lock::isSet());
        Globals::prefPrefPass = QString();
        QVERIFY(lock::isSet());
    }

    void recordsThatMatchNothing_data()
    {
        QTest::addColumn<QString>("stored");
        const QString good = lock::hashRecord(QStringLiteral("pw"), 3, QByteArray("saltsalt"));
        const QStringList parts = good.split(QLatin1Char('$'));
        QTest::newRow("other scheme") << QString(good).replace(QStringLiteral("sha256"), QStringLiteral("md5"));
        QTest::newRow("zero rounds") << QStringLiteral("$pbkdf2-sha256$0$%1$%2").arg(parts[3], parts[4]);
        QTest::newRow("absurd rounds") << QStringLiteral("$pbkdf2-sha256$2000000000$%1$%2").arg(parts[3], parts[4]);
        QTest::newRow("short key") << QStringLiteral("$pbkdf2-sha256$3$%1$AAAA").arg(parts[3]);
        QTest::newRow("bad Base64") << QStringLiteral("$pbkdf2-sha256$3$%1$%2!").arg(parts[3], parts[4]);
        QTest::newRow("missing part") << QStringLiteral("$pbkdf2-sha256$3$%1").arg(parts[3]);
    }
    void recordsThatMatchNothing()
    {
        QFETCH(QString, stored);
        GlobalsGuard guard;
        Globals::prefPrefPass = lock::hashRecord(QStringLiteral("pw"), 3, QByteArray("saltsalt"));
        QVERIFY(lock::matches(QStringLiteral("PW")));
        Globals::prefPrefPass = stored;
        QVERIFY(lock::isSet());
        QVERIFY(!lock::matches(QStringLiteral("pw")));
    }

    void hashSurvivesTheFile()
    {
        GlobalsGuard guard;
        ConfigHome home;
        MessageRecorder messages;
        orvantor::setDefaultPreferences();
        lock::setPassword(QStringLiteral("Gold79"));
        orvantor::savePreferences();
        QVERIFY(storedLine(home).startsWith("$pbkdf2-sha256$"));
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QVERIFY(lock::matches(QStringLiteral("gold79")));
        QVERIFY(messages.texts.isEmpty());
    }

    void framedFormReadsBack_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("letters") << QStringLiteral("Secret");
        QTest::newRow("blanks and hyphens") << QStringLiteral("a b-c -");
        QTest::newRow("codes below 16 and above 127") << QStringLiteral("x\ty\u00E9\u00FF");
        QTest::newRow("one character") << QStringLiteral("Q");
    }
    void framedFormReadsBack()
    {
        QFETCH(QString, password);
        QCOMPARE(lock::readFramedPassword(framed(password)), password);
    }

    // An earlier stored form still opens the lock, in any letter case, and
    // the next save replaces it by a hash that opens for the same text.
    void framedFormIsAcceptedAndUpgraded()
    {
        GlobalsGuard guard;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        const QString password = QStringLiteral("Pa ss-w\u00F6rd");
        Globals::prefPrefPass = framed(password);
        QVERIFY(lock::isSet());
        QVERIFY(lock::matches(QStringLiteral("pA SS-W\u00D6RD")));
        QVERIFY(!lock::matches(QStringLiteral("Pa ss-word")));

        orvantor::savePreferences();
        QVERIFY(lock::isHashRecord(Globals::prefPrefPass));
        QCOMPARE(storedLine(home), Globals::prefPrefPass.toUtf8());
        QVERIFY(lock::matches(QStringLiteral("pa ss-w\u00F6rd")));
        QVERIFY(!lock::matches(QStringLiteral("Pa ss-word")));
    }

    // A file of an earlier build that holds the framed form: the start-up
    // load opens with it and rewrites the file with a hash.
    void framedFormFromAFile()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(PreferencesFileName, fixtureBytes("storage_prefs_framed_lock.txt"));
        orvantor::loadPreferences();
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(Globals::c1number, 20);
        QVERIFY(lock::matches(QStringLiteral("SECRET 1")));
        QVERIFY(storedLine(home).startsWith("$pbkdf2-sha256$"));
        QVERIFY(!home.read(PreferencesFileName).contains("NEYgNTIgNTYg"));
    }

    void upgradeLeavesSentinelAndHashes()
    {
        GlobalsGuard guard;
        Globals::prefPrefPass = lock::NoPassword;
        lock::upgradeStoredForm();
        QCOMPARE(Globals::prefPrefPass, lock::NoPassword);
        const QString record = lock::hashRecord(QStringLiteral("x"), 2, QByteArray("12345678"));
        Globals::prefPrefPass = record;
        lock::upgradeStoredForm();
        QCOMPARE(Globals::prefPrefPass, record);
    }
};

QTEST_APPLESS_MAIN(TestLock)
#include "tst_lock.moc"
