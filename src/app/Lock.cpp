#include "app/Lock.h"

#include "app/Routines.h"
#include "data/Globals.h"

#include <QStringList>

#include <gcrypt.h>
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace lock {

namespace {

const QString Argon2Prefix = QStringLiteral("$argon2id$");
const QString Pbkdf2Prefix = QStringLiteral("$pbkdf2-sha256$");
constexpr int Pbkdf2KeyBytes = 32;

#ifndef ORV_FUZZ_HASH_COST
// The cost of every record the program writes: libsodium's interactive
// limits (64 MiB, two passes), one check well under 150 ms.
constexpr unsigned long long HashOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t HashMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;
#else
// The fuzz targets' build alone (src/CMakeLists.txt makes no program with
// it): libsodium's least cost, so that each input holding a lock is checked
// in microseconds.
constexpr unsigned long long HashOps = crypto_pwhash_OPSLIMIT_MIN;
constexpr size_t HashMemory = crypto_pwhash_MEMLIMIT_MIN;
#endif

constexpr auto Base64Strict = QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors;

// The longest value of each kind. A hash record is shorter than libsodium's
// Argon2id string buffer (an earlier build's PBKDF2 record is shorter
// still); a framed form has 20 characters of framing and three per
// character of the password.
constexpr qsizetype LongestRecord = qsizetype(crypto_pwhash_STRBYTES) - 1;
constexpr qsizetype LongestFramed = 20 + 3 * LongestPassword;

// The framing texts as the reader sees them, without their blanks.
constexpr qsizetype LeadInDigits = 6;
constexpr qsizetype LeadOutDigits = 8;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray folded(const QString &password)
{
    return password.toCaseFolded().toUtf8();
}

std::atomic<bool> argon2Fails{false};

// A new record with a fresh salt; empty when it cannot be made (libsodium
// unusable, or the memory it needs not to be had).
QString argon2Record(const QString &password)
{
    char out[crypto_pwhash_STRBYTES];
    const QByteArray bytes = folded(password);
    if (argon2Fails || !sodiumReady()
        || crypto_pwhash_str(out, bytes.constData(), bytes.size(), HashOps, HashMemory) != 0)
        return QString();
    return QString::fromLatin1(out);
}

constexpr int Pbkdf2SaltBytes = 16;

// A new PBKDF2 record of the earlier builds' shape, with a fresh salt;
// empty when it cannot be made.
QString pbkdf2Record(const QString &password)
{
    if (!sodiumReady())
        return QString();
    QByteArray salt(Pbkdf2SaltBytes, Qt::Uninitialized);
    randombytes_buf(salt.data(), size_t(salt.size()));
    const QByteArray key = pbkdf2Sha256(folded(password), salt, Pbkdf2Rounds, Pbkdf2KeyBytes);
    if (key.size() != Pbkdf2KeyBytes)
        return QString();
    constexpr auto base64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
    return Pbkdf2Prefix + QString::number(Pbkdf2Rounds) + QLatin1Char('$')
           + QString::fromLatin1(salt.toBase64(base64)) + QLatin1Char('$')
           + QString::fromLatin1(key.toBase64(base64));
}

// The cost a well-formed "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$..."
// names; false for anything else.
bool argon2Cost(const QByteArray &record, qint64 *memoryKiB, qint64 *passes, qint64 *lanes)
{
    const QList<QByteArray> parts = record.split('$');
    if (parts.size() != 6 || !parts[0].isEmpty() || parts[1] != "argon2id" || parts[2] != "v=19")
        return false;
    const QList<QByteArray> params = parts[3].split(',');
    if (params.size() != 3 || !params[0].startsWith("m=") || !params[1].startsWith("t=")
        || !params[2].startsWith("p="))
        return false;
    bool okM = false, okT = false, okP = false;
    *memoryKiB = params[0].mid(2).toLongLong(&okM);
    *passes = params[1].mid(2).toLongLong(&okT);
    *lanes = params[2].mid(2).toLongLong(&okP);
    return okM && okT && okP;
}

// A record the program can check: "$argon2id$v=19$...", one lane, a cost
// no higher than its own. A record that asks for more is damaged: a
// hand-edited cost must not make one check take seconds or gigabytes.
bool isUsableArgon2(const QString &stored)
{
    if (!stored.startsWith(Argon2Prefix) || stored.size() > LongestRecord)
        return false;
    qint64 memoryKiB = 0, passes = 0, lanes = 0;
    return argon2Cost(stored.toLatin1(), &memoryKiB, &passes, &lanes)
           && memoryKiB <= qint64(HashMemory / 1024) && passes <= qint64(HashOps) && lanes == 1;
}

CheckResult checkArgon2(const QString &stored, const QString &typed)
{
    const QByteArray record = stored.toLatin1();
    const QByteArray bytes = folded(typed);
    if (!sodiumReady() || crypto_pwhash_str_verify(record.constData(), bytes.constData(), bytes.size()) != 0)
        return {};
    CheckResult result{true, QString()};
    if (crypto_pwhash_str_needs_rehash(record.constData(), HashOps, HashMemory) != 0)
        result.replacement = argon2Record(typed);
    return result;
}

struct Pbkdf2Parts
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// "$pbkdf2-sha256$<rounds>$<salt>$<key>" as earlier builds wrote it; false
// for anything else, and for more rounds than they wrote (never run).
bool readPbkdf2(const QString &stored, Pbkdf2Parts *parts)
{
    if (!stored.startsWith(Pbkdf2Prefix) || stored.size() > LongestRecord)
        return false;
    const QStringList fields = stored.split(QLatin1Char('$'));
    if (fields.size() != 5 || !fields[0].isEmpty() || fields[1] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    parts->iterations = fields[2].toInt(&ok);
    if (!ok || parts->iterations < 1 || parts->iterations > Pbkdf2Rounds)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(fields[3].toLatin1(), Base64Strict);
    const auto key = QByteArray::fromBase64Encoding(fields[4].toLatin1(), Base64Strict);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != Pbkdf2KeyBytes)
        return false;
    parts->salt = salt.decoded;
    parts->key = key.decoded;
    return true;
}

CheckResult checkPbkdf2(const QString &stored, const QString &typed)
{
    Pbkdf2Parts parts;
    if (!readPbkdf2(stored, &parts))
        return {};
    const QByteArray derived = pbkdf2Sha256(folded(typed), parts.salt, parts.iterations, Pbkdf2KeyBytes);
    if (derived.size() != Pbkdf2KeyBytes || !sodiumReady()
        || sodium_memcmp(derived.constData(), parts.key.constData(), Pbkdf2KeyBytes) != 0)
        return {};
    return {true, argon2Record(typed)};
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

// The framed form reads back whole: it is no longer than the longest one,
// both framing texts are there, and between them stands at least one pair
// of hexadecimal digits and no digit left over.
bool readsBackWhole(const QString &stored)
{
    if (stored.size() > LongestFramed || !startsLikeFramedPassword(stored))
        return false;
    const QString digits = orvantor::removeChars(stored);
    const qsizetype codes = digits.size() - LeadInDigits - LeadOutDigits;
    if (codes <= 0 || codes % 2 != 0
        || !digits.endsWith(orvantor::removeChars(passwordLeadOut), Qt::CaseInsensitive))
        return false;
    for (qsizetype i = LeadInDigits; i < LeadInDigits + codes; ++i) {
        if (!isHexDigit(digits.at(i)))
            return false;
    }
    return true;
}

} // namespace

bool isSet()
{
    return Globals::prefPrefPass.compare(NoPassword, Qt::CaseInsensitive) != 0;
}

bool setPassword(const QString &password)
{
    const QString record = argon2Record(password);
    if (record.isEmpty())
        return false;
    Globals::prefPrefPass = record;
    return true;
}

bool matches(const QString &typed)
{
    if (!isSet())
        return false;
    const CheckResult result = check(Globals::prefPrefPass, typed);
    if (!result.replacement.isEmpty())
        Globals::prefPrefPass = result.replacement;
    return result.matched;
}

CheckResult check(const QString &stored, const QString &typed)
{
    if (typed.isEmpty())
        return {};
    switch (storedForm(stored)) {
    case StoredForm::Argon2id:
        return checkArgon2(stored, typed);
    case StoredForm::Pbkdf2:
        return checkPbkdf2(stored, typed);
    case StoredForm::Framed:
        return {typed.compare(readFramedPassword(stored), Qt::CaseInsensitive) == 0, QString()};
    case StoredForm::NoLock:
    case StoredForm::Damaged:
        break;
    }
    return {};
}

StoredForm storedForm(const QString &stored)
{
    if (stored.size() == NoPassword.size() && stored.compare(NoPassword, Qt::CaseInsensitive) == 0)
        return StoredForm::NoLock;
    if (stored.startsWith(QLatin1Char('$'))) {
        // A hash record; each reader turns down a value longer than any
        // record before it looks further.
        if (isUsableArgon2(stored))
            return StoredForm::Argon2id;
        Pbkdf2Parts parts;
        if (readPbkdf2(stored, &parts))
            return StoredForm::Pbkdf2;
        return StoredForm::Damaged;
    }
    if (readsBackWhole(stored))
        return StoredForm::Framed;
    return StoredForm::Damaged;
}

void remove()
{
    Globals::prefPrefPass = NoPassword;
}

bool isHashRecord(const QString &stored)
{
    return stored.startsWith(Argon2Prefix) || stored.startsWith(Pbkdf2Prefix);
}

bool startsLikeFramedPassword(const QString &stored)
{
    // As the reader takes it (white space trimmed, blanks and hyphens
    // dropped), looking no further than the lead-in.
    const QString leadIn = orvantor::removeChars(passwordLeadIn);
    const qsizetype end = std::min(stored.size(), LongestFramed);
    qsizetype i = 0;
    while (i < end && stored.at(i).isSpace())
        ++i;
    qsizetype matched = 0;
    for (; i < end && matched < leadIn.size(); ++i) {
        const QChar c = stored.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('-'))
            continue;
        if (c.toUpper() != leadIn.at(matched))
            return false;
        ++matched;
    }
    return matched == leadIn.size();
}

QString readFramedPassword(const QString &stored)
{
    const QString digits = orvantor::removeChars(stored);
    if (digits.size() <= LeadInDigits + LeadOutDigits)
        return QString();
    const QString codes = digits.mid(LeadInDigits, digits.size() - LeadInDigits - LeadOutDigits);
    QString password;
    password.reserve(codes.size() / 2 + 1);
    for (qsizetype i = 0; i < codes.size(); i += 2) {
        bool ok = false;
        const uint code = codes.mid(i, 2).toUInt(&ok, 16);
        password.append(QChar(char16_t(ok ? code : 0)));
    }
    return password;
}

bool upgradeStoredForm()
{
    QString &stored = Globals::prefPrefPass;
    switch (storedForm(stored)) {
    case StoredForm::Framed: {
        // Never written readable: short of memory for Argon2id, the
        // PBKDF2 record needs almost none and the lock opens with it.
        const QString password = readFramedPassword(stored);
        if (setPassword(password))
            return true;
        const QString record = pbkdf2Record(password);
        if (record.isEmpty())
            return false;
        stored = record;
        return true;
    }
    case StoredForm::Damaged:
        if (startsLikeFramedPassword(stored))
            stored = UnreadableLock;
        break;
    case StoredForm::NoLock:
    case StoredForm::Argon2id:
    case StoredForm::Pbkdf2:
        break;
    }
    return true;
}

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int keyLength)
{
    // libgcrypt is set up once, as it asks of a program that uses it
    // (unless a library in the process did so first), without secure
    // memory: the program's other copies of the password are in ordinary
    // memory too.
    static const bool gcryptReady = [] {
        if (!gcry_check_version(GCRYPT_VERSION))
            return false;
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
        return true;
    }();
    if (!gcryptReady || iterations < 1 || keyLength < 1)
        return QByteArray();
    QByteArray key(keyLength, Qt::Uninitialized);
    if (gcry_kdf_derive(password.constData(), size_t(password.size()), GCRY_KDF_PBKDF2, GCRY_MD_SHA256,
                        salt.constData(), size_t(salt.size()), static_cast<unsigned long>(iterations),
                        size_t(keyLength), key.data())
        != 0)
        return QByteArray();
    return key;
}

namespace testing {

Argon2Failure::Argon2Failure(bool fail)
    : ScopedSwitch(argon2Fails, fail)
{
}

} // namespace testing

} // namespace lock
