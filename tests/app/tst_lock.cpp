/*
 * Exercises the password lock, whose stored form lives in Globals::prefPrefPass. It covers
 * setting, checking, removing and classifying stored values, and the way records of a lower cost
 * or of earlier forms give way to an Argon2id record at the program's own cost. The helpers in the
 * anonymous namespace build stored values without going through the lock code: the framed
 * hexadecimal form, real Argon2id records made through libsodium, and a record with its key
 * altered. Most tests hold a GlobalsGuard for their whole body and set prefPrefPass directly. The
 * file tests also use a ConfigHome and a MessageRecorder, and check that loadPreferences and
 * savePreferences raised no message and wrote the expected lock.
 */
#include "StorageTestHelpers.h"

#include "app/Lock.h"
#include "app/Preferences.h"
#include "data/Globals.h"

#include <QtTest>

#include <sodium.h>

using namespace TestSupport;

namespace {

// The earlier stored form of a password whose codes are below 256.
QString framed(const QString &password)
{
    // Each character becomes two upper-case hex digits and a blank, placed between the lead-in and
    // the lead-out. For example, a tab (code 9) gives "09 " and é (code 233) gives "E9 ". The
    // field width is only a minimum, so a code of 256 or more would take more digits.
    QString out = lock::passwordLeadIn;
    for (QChar c : password)
        out += QStringLiteral("%1 ").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return out + lock::passwordLeadOut;
}

// An Argon2id record of the case-folded password at the given cost.
QString argon2Record(const QString &password, unsigned long long passes, size_t memory)
{
    // sodium_init returns 1 when the library is already set up, so only a negative result stops
    // the run; every call of this helper can repeat it.
    if (sodium_init() < 0)
        qFatal("libsodium cannot be used");
    // crypto_pwhash_STRBYTES holds the whole NUL-terminated record, and fromLatin1 reads it up to
    // that NUL.
    char out[crypto_pwhash_STRBYTES];
    // Case folding before hashing is why records built here open for typed text in any letter
    // case, as the tests expect of lock::matches.
    const QByteArray bytes = password.toCaseFolded().toUtf8();
    // The passes and the memory in bytes are written into the record's parameters, so a row can
    // build records above, at or below the program's own cost. A nonzero result is libsodium's
    // answer when the memory cannot be had.
    if (crypto_pwhash_str(out, bytes.constData(), bytes.size(), passes, memory) != 0)
        qFatal("no memory for the hash");
    return QString::fromLatin1(out);
}

// The record with one character of its key changed, whatever the key is.
// (Writing a fixed "AA" over the last two characters left about one key in
// a thousand as it was: that record then matched.)
QString withKeyChanged(QString record)
{
    // The second-to-last character lies inside the Base64 key. Swapping A and B there makes that
    // character differ from what it was, for every key. The record needs at least two characters.
    QChar &c = record[record.size() - 2];
    c = c == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    return record;
}

// The prefix of an Argon2id record at the program's own cost. m is in KiB, so 65536 is the 64 MiB
// the helpers pass as 64u << 20, with two passes and one lane. Tests use it to tell a record of
// this cost from any other.
const QString Interactive = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$");

} // namespace

// Each private slot is a test. A slot named X_data fills the table of rows; QTest runs X once per
// row, and X reads each row back with QFETCH.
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
        // With one iteration each block is a single HMAC. The 64 bytes span two 32-byte SHA-256
        // blocks, so this row also checks that blocks are joined in order.
        QTest::newRow("passwd, 1 round, 64 bytes")
            << QByteArray("passwd") << QByteArray("salt") << 1 << 64
            << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                          "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        // 4096 rounds checks the iteration loop itself; 32 bytes is exactly one block.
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
        // Comparing hex text gives a readable difference when any byte goes wrong.
        QCOMPARE(lock::pbkdf2Sha256(password, salt, iterations, length).toHex(), expectedHex);
    }

    void setAndRemove()
    {
        GlobalsGuard guard;
        // Starting from the no-lock sentinel, under which even an empty typed text is refused.
        Globals::prefPrefPass = lock::NoPassword;
        QVERIFY(!lock::isSet());
        QVERIFY(!lock::matches(QString()));

        lock::setPassword(QStringLiteral("Chemistry 101"));
        QVERIFY(lock::isSet());
        const QString stored = Globals::prefPrefPass;
        QVERIFY(stored.startsWith(Interactive));
        // The record must not carry the password in any letter case.
        QVERIFY(!stored.contains(QStringLiteral("Chemistry"), Qt::CaseInsensitive));

        QVERIFY(lock::matches(QStringLiteral("Chemistry 101")));
        QVERIFY(lock::matches(QStringLiteral("cHEMISTRY 101")));
        // Neither a prefix nor a trailing blank opens the lock: the typed text is compared as
        // given, not trimmed.
        QVERIFY(!lock::matches(QStringLiteral("Chemistry 10")));
        QVERIFY(!lock::matches(QStringLiteral("Chemistry 101 ")));
        QVERIFY(!lock::matches(QString()));

        // A fresh salt each time: the same password gives another record.
        lock::setPassword(QStringLiteral("Chemistry 101"));
        QVERIFY(Globals::prefPrefPass != stored);
        QVERIFY(lock::matches(QStringLiteral("CHEMISTRY 101")));

        lock::remove();
        // remove puts back the sentinel text itself, which isSet and matches both treat as no
        // lock.
        QCOMPARE(Globals::prefPrefPass, QStringLiteral("!!!!unsetGuard"));
        QVERIFY(!lock::isSet());
        QVERIFY(!lock::matches(QStringLiteral("Chemistry 101")));
    }

    void sentinelInOtherCaseIsNoLock()
    {
        GlobalsGuard guard;
        // The sentinel is recognised in any letter case. An empty value, by contrast, counts as a
        // lock, one that nothing opens, as emptyAndDamagedLocksNeverMatch shows.
        Globals::prefPrefPass = QStringLiteral("!!!!UNSETGUARD");
        QVERIFY(!lock::isSet());
        Globals::prefPrefPass = QString();
        QVERIFY(lock::isSet());
    }

    void recordsThatMatchNothing_data()
    {
        QTest::addColumn<QString>("stored");
        const QString good = pbkdf2Record(QStringLiteral("pw"), 3, QByteArray("saltsalt"));
        // Splitting on $ gives an empty first part, then scheme, rounds, salt and key. So parts[3]
        // and parts[4] are the salt and key reused in the rows below.
        const QStringList parts = good.split(QLatin1Char('$'));
        // Only the scheme name differs, so this row fails on the scheme alone.
        QTest::newRow("other scheme") << QString(good).replace(QStringLiteral("sha256"), QStringLiteral("md5"));
        QTest::newRow("zero rounds") << QStringLiteral("$pbkdf2-sha256$0$%1$%2").arg(parts[3], parts[4]);
        // 2000000000 still fits an int, so this row tests the cost limit rather than a number that
        // cannot be read.
        QTest::newRow("absurd rounds") << QStringLiteral("$pbkdf2-sha256$2000000000$%1$%2").arg(parts[3], parts[4]);
        // AAAA is valid Base64 but decodes to only three bytes, shorter than a real key.
        QTest::newRow("short key") << QStringLiteral("$pbkdf2-sha256$3$%1$AAAA").arg(parts[3]);
        // A trailing ! makes the key part invalid Base64.
        QTest::newRow("bad Base64") << QStringLiteral("$pbkdf2-sha256$3$%1$%2!").arg(parts[3], parts[4]);
        QTest::newRow("missing part") << QStringLiteral("$pbkdf2-sha256$3$%1").arg(parts[3]);
        // Right records whose cost is above the program's own: never run.
        QTest::newRow("PBKDF2 one round too many")
            << pbkdf2Record(QStringLiteral("pw"), lock::Pbkdf2Rounds + 1, QByteArray("saltsalt"));
        // Three passes, and on the next row 128 MiB, each exceed one parameter of the Interactive
        // prefix while the other stays at it.
        QTest::newRow("Argon2id, three passes") << argon2Record(QStringLiteral("pw"), 3, 64u << 20);
        QTest::newRow("Argon2id, 128 MiB") << argon2Record(QStringLiteral("pw"), 2, 128u << 20);
        // Dropping ,p=1 leaves the cost incomplete, and such a record must not open.
        QTest::newRow("Argon2id, cost cut off")
            << argon2Record(QStringLiteral("pw"), 2, 64u << 20).replace(QStringLiteral(",p=1"), QString());
        QTest::newRow("Argon2id, key changed") << withKeyChanged(argon2Record(QStringLiteral("pw"), 2, 64u << 20));
        // Argon2i is another variant; the record is otherwise well formed, but its scheme must be
        // refused.
        QTest::newRow("Argon2i") << argon2Record(QStringLiteral("pw"), 2, 64u << 20)
                                        .replace(QStringLiteral("argon2id"), QStringLiteral("argon2i"));
    }
    void recordsThatMatchNothing()
    {
        QFETCH(QString, stored);
        GlobalsGuard guard;
        // A valid record opening first shows the setup works, so a failure below comes from the
        // row's value.
        Globals::prefPrefPass = pbkdf2Record(QStringLiteral("pw"), 3, QByteArray("saltsalt"));
        QVERIFY(lock::matches(QStringLiteral("PW")));
        Globals::prefPrefPass = stored;
        // A record that opens for nothing still counts as set.
        QVERIFY(lock::isSet());
        QVERIFY(!lock::matches(QStringLiteral("pw")));
        // A failed check must leave the stored value exactly as it was, neither upgraded nor
        // reset.
        QCOMPARE(Globals::prefPrefPass, stored);
    }

    // An empty or damaged lock value is a lock nothing opens: above all, an
    // empty typed text never matches.
    void emptyAndDamagedLocksNeverMatch_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty value, empty text") << QString() << QString();
        QTest::newRow("empty value, a text") << QString() << QStringLiteral("x");
        QTest::newRow("garbage, empty text") << QStringLiteral("garbage") << QString();
        // Typing the stored value itself must not open it.
        QTest::newRow("garbage, itself") << QStringLiteral("garbage") << QStringLiteral("garbage");
        QTest::newRow("framing alone, empty text") << lock::passwordLeadIn + lock::passwordLeadOut << QString();
        QTest::newRow("lead-in only") << lock::passwordLeadIn + QStringLiteral("41 ") << QStringLiteral("A");
        QTest::newRow("Argon2id garbage, empty text") << Interactive + QStringLiteral("AAAA$BBBB") << QString();
        // Even a genuine record of the empty password refuses an empty typed text, so the refusal
        // does not depend on the hash.
        QTest::newRow("right Argon2id, empty text") << argon2Record(QString(), 2, 64u << 20) << QString();
        QTest::newRow("right PBKDF2, empty text") << pbkdf2Record(QString(), 3, QByteArray("saltsalt")) << QString();
    }
    void emptyAndDamagedLocksNeverMatch()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        GlobalsGuard guard;
        Globals::prefPrefPass = stored;
        QVERIFY(lock::isSet());
        QVERIFY(!lock::matches(typed));
    }

    // "prefPrefPass=!!!" decodes to nothing: a lock that nothing opens, and
    // the next save keeps it so.
    void damagedValueInTheFile()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        // Preference lines end in \r. "!!!" is not Base64, so prefPrefPass cannot be decoded,
        // while c1Number on the next line still loads.
        home.write(PreferencesFileName, "prefPrefPass=!!!\rc1Number=20\r");
        orvantor::loadPreferences();
        // The damaged value is taken in silence, with no message raised.
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(Globals::c1number, 20);
        QVERIFY(lock::isSet());
        QVERIFY(!lock::matches(QString()));
        QVERIFY(!lock::matches(QStringLiteral("!!!")));
        // Loading again from a reset state reads what the first load left in the file, and that
        // too must be a lock nothing opens.
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QVERIFY(lock::isSet());
        QVERIFY(!lock::matches(QString()));
    }

    // Records of earlier builds and of a lower cost open the lock and are
    // replaced by a record of the program's own cost, which the next save
    // writes.
    void olderRecordsAreAcceptedAndUpgraded_data()
    {
        QTest::addColumn<QString>("stored");
        // Written at lock::Pbkdf2Rounds with a 16-byte salt.
        QTest::newRow("PBKDF2 of earlier builds")
            << pbkdf2Record(QStringLiteral("Gold 79"), lock::Pbkdf2Rounds, QByteArray("0123456789abcdef"));
        // One pass at libsodium's least memory is below the program's cost, yet it is still an
        // accepted Argon2id record.
        QTest::newRow("Argon2id of a lower cost")
            << argon2Record(QStringLiteral("Gold 79"), 1, crypto_pwhash_MEMLIMIT_MIN);
    }
    void olderRecordsAreAcceptedAndUpgraded()
    {
        QFETCH(QString, stored);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        Globals::prefPrefPass = stored;
        // A save-and-load round trip must keep the older record unchanged; it is not upgraded
        // without the password.
        orvantor::savePreferences();
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QCOMPARE(Globals::prefPrefPass, stored);
        // A wrong text neither opens the lock nor replaces the record.
        QVERIFY(!lock::matches(QStringLiteral("Gold 7")));
        QCOMPARE(Globals::prefPrefPass, stored);

        // The right text in another case opens the lock and replaces the record in memory with one
        // at the program's own cost; the save then writes it to the file.
        QVERIFY(lock::matches(QStringLiteral("GOLD 79")));
        QVERIFY(Globals::prefPrefPass.startsWith(Interactive));
        orvantor::savePreferences();
        QVERIFY(storedLock(home).startsWith(Interactive.toLatin1()));
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        // The record read back from the file opens for the same text and still refuses a prefix.
        QVERIFY(lock::matches(QStringLiteral("gold 79")));
        QVERIFY(!lock::matches(QStringLiteral("gold 7")));
        QVERIFY(messages.texts.isEmpty());
    }

    void hashSurvivesTheFile()
    {
        GlobalsGuard guard;
        ConfigHome home;
        MessageRecorder messages;
        orvantor::setDefaultPreferences();
        // setPassword writes an Argon2id record, which the save must keep in the file; after a
        // reset and a load it opens in lower case.
        lock::setPassword(QStringLiteral("Gold79"));
        orvantor::savePreferences();
        QVERIFY(storedLock(home).startsWith(Interactive.toLatin1()));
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
        // A tab is below 16 and so needs the leading zero; é and ÿ are above 127 but below 256.
        QTest::newRow("codes below 16 and above 127") << QStringLiteral("x\ty\u00E9\u00FF");
        // One character is the shortest framed form.
        QTest::newRow("one character") << QStringLiteral("Q");
    }
    void framedFormReadsBack()
    {
        QFETCH(QString, password);
        // readFramedPassword must undo framed exactly, letter case included.
        QCOMPARE(lock::readFramedPassword(framed(password)), password);
    }

    // An earlier stored form still opens the lock, in any letter case, and
    // the next save replaces it by a hash that opens for the same text;
    // also when its groups are joined by hyphens or white space leads it.
    void framedFormIsAcceptedAndUpgraded_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("wrong");
        const QString password = QStringLiteral("Pa ss-w\u00F6rd");
        // The wrong text differs only in one letter whose code is above 127.
        QTest::newRow("as written") << framed(password) << password << "Pa ss-word";
        // These rows give the groups joined by hyphens or led by a tab, with the row's password
        // jk; each wrong text is one of its two letters.
        QTest::newRow("hyphens between groups") << "4F-52-56-6A-6B-43-48-4C-47" << "jk" << "j";
        QTest::newRow("led by a tab") << "\t4F 52 56 6A 6B 43 48 4C 47" << "jk" << "k";
    }
    void framedFormIsAcceptedAndUpgraded()
    {
        QFETCH(QString, stored);
        QFETCH(QString, password);
        QFETCH(QString, wrong);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        Globals::prefPrefPass = stored;
        QVERIFY(lock::isSet());
        // Upper case opens the framed form, so its comparison ignores letter case just as the
        // hashes do.
        QVERIFY(lock::matches(password.toUpper()));
        QVERIFY(!lock::matches(wrong));

        // The save succeeds and leaves in memory the Argon2id record it wrote, and the same record
        // must be in the file.
        QVERIFY(orvantor::savePreferences());
        QVERIFY(Globals::prefPrefPass.startsWith(Interactive));
        QCOMPARE(storedLock(home), Globals::prefPrefPass.toUtf8());
        // The new hash opens for the lower-case text and still refuses the wrong one.
        QVERIFY(lock::matches(password.toLower()));
        QVERIFY(!lock::matches(wrong));
        QVERIFY(messages.texts.isEmpty());
    }

    // A file of an earlier build that holds the framed form: the start-up
    // load opens with it and rewrites the file with a hash. Where the
    // Argon2id hash cannot be computed (its memory not to be had), the
    // hash is the earlier builds' PBKDF2, which needs little memory; the
    // password typed once the memory is there makes it an Argon2id one.
    void framedFormFromAFile_data()
    {
        QTest::addColumn<bool>("argon2Fails");
        QTest::newRow("Argon2id") << false;
        QTest::newRow("Argon2id without its memory") << true;
    }
    void framedFormFromAFile()
    {
        QFETCH(bool, argon2Fails);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        home.write(PreferencesFileName, fixtureBytes("storage_prefs_framed_lock.txt"));
        {
            // The scope limits Argon2Failure to the load; the matches calls below run after it has
            // ended.
            lock::testing::Argon2Failure failure(argon2Fails);
            orvantor::loadPreferences();
        }
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(Globals::c1number, 20);
        const QByteArray written = home.read(PreferencesFileName);
        // Neither this fixed text nor the first eight Base64 characters of the first three groups
        // may remain in the rewritten file, so the framed form is gone.
        QVERIFY(!written.contains("NEYgNTIgNTYg"));
        QVERIFY(!written.contains(QByteArray("4F 52 56").toBase64().left(8)));
        const QByteArray stored = storedLock(home);
        // The lock in the file is exactly the one in memory.
        QCOMPARE(stored, Globals::prefPrefPass.toLatin1());
        if (argon2Fails) {
            // With Argon2id failing, the load falls back to a PBKDF2 record at 50000 rounds.
            QVERIFY(stored.startsWith("$pbkdf2-sha256$50000$"));
            QCOMPARE(lock::storedForm(Globals::prefPrefPass), lock::StoredForm::Pbkdf2);
        }
        // A prefix of the password fails. The right text in upper case opens the lock and, in
        // either row, leaves an Argon2id record, replacing the PBKDF2 one where the load made
        // that.
        QVERIFY(!lock::matches(QStringLiteral("SECRET")));
        QVERIFY(lock::matches(QStringLiteral("SECRET 1")));
        QVERIFY(Globals::prefPrefPass.startsWith(Interactive));
        QVERIFY(lock::matches(QStringLiteral("secret 1")));
    }

    // Without the memory for either hash's replacement, a record of an
    // earlier build keeps the lock as it is: it opens, and is replaced at a
    // later typing that can be hashed.
    void earlierRecordKeptWhileArgon2Fails()
    {
        GlobalsGuard guard;
        // Three rounds is below the program's own cost, so the record is replaced whenever
        // Argon2id works.
        const QString earlier = pbkdf2Record(QStringLiteral("Gold"), 3, QByteArray("saltsalt"));
        Globals::prefPrefPass = earlier;
        {
            lock::testing::Argon2Failure failure(true);
            // With Argon2id failing, the record still opens but stays as it was.
            QVERIFY(lock::matches(QStringLiteral("gold")));
            QCOMPARE(Globals::prefPrefPass, earlier);
            // setPassword reports the failure with false and keeps the old lock rather than
            // clearing it.
            QVERIFY(!lock::setPassword(QStringLiteral("other")));
            QCOMPARE(Globals::prefPrefPass, earlier);
        }
        // Once Argon2id works again, the next right typing replaces the record.
        QVERIFY(lock::matches(QStringLiteral("GOLD")));
        QVERIFY(Globals::prefPrefPass.startsWith(Interactive));
    }

    // A framed form that does not read back is saved as a lock nothing
    // opens, without its code groups; the next start keeps it so.
    void unreadableFramedFormIsNotWrittenAgain_data()
    {
        QTest::addColumn<QString>("stored");
        // 6Z is not hexadecimal.
        QTest::newRow("framed, not hexadecimal")
            << lock::passwordLeadIn + QStringLiteral("53 65 6Z ") + lock::passwordLeadOut;
        QTest::newRow("framing alone") << lock::passwordLeadIn + lock::passwordLeadOut;
        // Lower-case digits run together with zz inside, so no group reads back.
        QTest::newRow("framing in lower case, codes run together")
            << QStringLiteral("4f52565365zz434 84c47");
        // What an earlier file's shape leaves of a password of more than 12
        // characters: the first 57 bytes, the lead-in and 16 codes.
        QTest::newRow("lead-in without lead-out")
            << framed(QStringLiteral("correcthorsebattery")).left(57);
        QTest::newRow("lead-in after blanks, no lead-out") << QStringLiteral("  4F 52 56 63 6F 72 72 ");
        QTest::newRow("lead-in in lower case, without blanks, no lead-out") << QStringLiteral("4f5256636f7272");
        // 7 is one digit where each code needs two.
        QTest::newRow("a code cut in half") << lock::passwordLeadIn + QStringLiteral("63 6F 7 ") + lock::passwordLeadOut;
        QTest::newRow("hyphens between groups, no lead-out") << QStringLiteral("4F-52-56-6A-6B-");
        QTest::newRow("led by a tab, a code cut in half") << QStringLiteral("\t4F 52 56 6A 6 43 48 4C 47");
        // One group more than LongestPassword takes the form past any password the lock accepts.
        QTest::newRow("longer than the longest password's form")
            << lock::passwordLeadIn + QStringLiteral("63 ").repeated(lock::LongestPassword + 1)
                   + lock::passwordLeadOut;
    }
    void unreadableFramedFormIsNotWrittenAgain()
    {
        QFETCH(QString, stored);
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        orvantor::setDefaultPreferences();
        Globals::prefPrefPass = stored;
        // The save succeeds, but it replaces the unreadable form with lock::UnreadableLock, both
        // in memory and in the file, so the groups are never written again.
        QVERIFY(orvantor::savePreferences());
        QCOMPARE(Globals::prefPrefPass, lock::UnreadableLock);
        QCOMPARE(storedLock(home), lock::UnreadableLock.toLatin1());
        // The marker itself is classified as Damaged, which keeps it a lock after the reload.
        QCOMPARE(lock::storedForm(lock::UnreadableLock), lock::StoredForm::Damaged);
        Globals::resetToInitialState();
        orvantor::loadPreferences();
        QCOMPARE(Globals::prefPrefPass, lock::UnreadableLock);
        QVERIFY(lock::isSet());
        // Neither a short text nor the marker's own text opens it.
        QVERIFY(!lock::matches(QStringLiteral("Se")));
        QVERIFY(!lock::matches(lock::UnreadableLock));
        QVERIFY(messages.texts.isEmpty());
    }

    // Found in the preferences file at start-up: in memory and in the file
    // at once, before any other save, only the marker stands.
    void unreadableFramedFormFoundAtStartUp()
    {
        GlobalsGuard guard;
        MessageRecorder messages;
        ConfigHome home;
        // The same 57-character cut-off as the lead-in-without-lead-out row, stored in the file as
        // Base64.
        const QByteArray cutOff = framed(QStringLiteral("correcthorsebattery")).left(57).toLatin1();
        home.write(PreferencesFileName, "prefPrefPass=" + cutOff.toBase64() + "\rc1Number=20\r");
        // Loading alone, with no save called, must put the marker both in memory and in the file.
        orvantor::loadPreferences();
        QCOMPARE(Globals::prefPrefPass, lock::UnreadableLock);
        QCOMPARE(Globals::c1number, 20);
        QCOMPARE(storedLock(home), lock::UnreadableLock.toLatin1());
        const QByteArray file = home.read(PreferencesFileName);
        // Neither the first 12 Base64 characters nor 12 raw characters from offset 9 may remain,
        // so the codes are gone in either encoding.
        QVERIFY(!file.contains(cutOff.toBase64().left(12)));
        QVERIFY(!file.contains(cutOff.mid(9, 12)));
        QVERIFY(messages.texts.isEmpty());
    }

    void storedFormOfEachValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("form");
        using lock::StoredForm;
        QTest::newRow("sentinel") << lock::NoPassword << int(StoredForm::NoLock);
        QTest::newRow("sentinel, other case") << QStringLiteral("!!!!UNSETguard") << int(StoredForm::NoLock);
        // Argon2id records at or below the program's cost classify as Argon2id, while three
        // passes, above it, is Damaged; storedForm alone tells which records may ever be run.
        QTest::newRow("Argon2id") << argon2Record(QStringLiteral("x"), 2, 64u << 20) << int(StoredForm::Argon2id);
        QTest::newRow("Argon2id, lower cost")
            << argon2Record(QStringLiteral("x"), 1, crypto_pwhash_MEMLIMIT_MIN) << int(StoredForm::Argon2id);
        QTest::newRow("Argon2id, higher cost") << argon2Record(QStringLiteral("x"), 3, 64u << 20)
                                               << int(StoredForm::Damaged);
        QTest::newRow("PBKDF2") << pbkdf2Record(QStringLiteral("x"), 2, QByteArray("12345678"))
                                << int(StoredForm::Pbkdf2);
        QTest::newRow("framed") << framed(QStringLiteral("x")) << int(StoredForm::Framed);
        // Lower-case hex digits are still a framed form.
        QTest::newRow("framed, lower-case digits")
            << lock::passwordLeadIn + QStringLiteral("6a ") + lock::passwordLeadOut << int(StoredForm::Framed);
        QTest::newRow("framed, not hexadecimal")
            << lock::passwordLeadIn + QStringLiteral("6Z ") + lock::passwordLeadOut << int(StoredForm::Damaged);
        QTest::newRow("framing alone") << lock::passwordLeadIn + lock::passwordLeadOut << int(StoredForm::Damaged);
        // The hyphen-joined groups are framed too; a single group of letters, as in the row after
        // next, makes them Damaged.
        QTest::newRow("framed, hyphens between groups")
            << QStringLiteral("4F-52-56-6A-43-48-4C-47") << int(StoredForm::Framed);
        QTest::newRow("framed, led by a tab") << QStringLiteral("\t") + framed(QStringLiteral("j"))
                                              << int(StoredForm::Framed);
        QTest::newRow("framed, hyphens between groups, a group of letters")
            << QStringLiteral("4F-52-56-6A-XY-43-48-4C-47") << int(StoredForm::Damaged);
        QTest::newRow("framed, an odd number of digits")
            << lock::passwordLeadIn + QStringLiteral("6A 7 ") + lock::passwordLeadOut << int(StoredForm::Damaged);
        // LongestPassword groups is the largest form still classified as framed; one more is
        // Damaged.
        QTest::newRow("framed, the longest password")
            << lock::passwordLeadIn + QStringLiteral("6A ").repeated(lock::LongestPassword) + lock::passwordLeadOut
            << int(StoredForm::Framed);
        QTest::newRow("framed, one character more")
            << lock::passwordLeadIn + QStringLiteral("6A ").repeated(lock::LongestPassword + 1)
                   + lock::passwordLeadOut
            << int(StoredForm::Damaged);
        // Extra $ after a valid record make the whole value Damaged rather than being ignored.
        QTest::newRow("PBKDF2, then more than any record")
            << pbkdf2Record(QStringLiteral("x"), 2, QByteArray("12345678")) + QStringLiteral("$").repeated(200)
            << int(StoredForm::Damaged);
        // 1 << 20 characters of $ check that a huge value is classified as Damaged.
        QTest::newRow("a megabyte of $") << QStringLiteral("$").repeated(1 << 20) << int(StoredForm::Damaged);
        // An empty value is Damaged, not NoLock, matching isSet returning true for it.
        QTest::newRow("empty") << QString() << int(StoredForm::Damaged);
        // A scheme the lock does not use is Damaged as well.
        QTest::newRow("unknown") << QStringLiteral("$2b$10$abcdefghijklmnopqrstuv") << int(StoredForm::Damaged);
    }
    void storedFormOfEachValue()
    {
        QFETCH(QString, stored);
        QFETCH(int, form);
        QCOMPARE(int(lock::storedForm(stored)), form);
    }

    // The check the prompt runs off the event loop's thread reads and
    // writes no shared state: a replacement record comes back instead.
    void checkLeavesTheSharedStateAlone()
    {
        GlobalsGuard guard;
        const QString earlier = pbkdf2Record(QStringLiteral("Gold"), 3, QByteArray("saltsalt"));
        Globals::prefPrefPass = QStringLiteral("something else");
        // check takes the stored value and the typed text as arguments, so prefPrefPass, which
        // holds an unrelated value here, plays no part.
        const lock::CheckResult result = lock::check(earlier, QStringLiteral("gOLD"));
        QVERIFY(result.matched);
        // A match on a below-cost record returns a replacement at the program's own cost instead
        // of storing it.
        QVERIFY(result.replacement.startsWith(Interactive));
        QCOMPARE(Globals::prefPrefPass, QStringLiteral("something else"));
        QVERIFY(lock::check(result.replacement, QStringLiteral("GOLD")).matched);
        // A record already at that cost gives an empty replacement.
        QVERIFY(lock::check(result.replacement, QStringLiteral("GOLD")).replacement.isEmpty());
        QVERIFY(!lock::check(result.replacement, QStringLiteral("GOL")).matched);
        // Typing the sentinel's own text does not open a store that has no lock.
        QVERIFY(!lock::check(lock::NoPassword, QStringLiteral("!!!!unsetGuard")).matched);
    }

    void upgradeLeavesSentinelAndHashes()
    {
        GlobalsGuard guard;
        Globals::prefPrefPass = lock::NoPassword;
        // upgradeStoredForm takes no password; it must leave the sentinel, a PBKDF2 record, a
        // lower-cost Argon2id record and a damaged value exactly as they are.
        lock::upgradeStoredForm();
        QCOMPARE(Globals::prefPrefPass, lock::NoPassword);
        for (const QString &record :
             {pbkdf2Record(QStringLiteral("x"), 2, QByteArray("12345678")),
              argon2Record(QStringLiteral("x"), 1, crypto_pwhash_MEMLIMIT_MIN), QStringLiteral("garbage")}) {
            Globals::prefPrefPass = record;
            lock::upgradeStoredForm();
            QCOMPARE(Globals::prefPrefPass, record);
        }
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestLock)
#include "tst_lock.moc"
