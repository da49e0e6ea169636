#include "app/Lock.h"

#include "app/Routines.h"
#include "data/Globals.h"

#include <QStringList>

#include <openssl/evp.h>
#include <sodium.h>

#include <cstdlib>

namespace lock {

namespace {

const QString Argon2Prefix = QStringLiteral("$argon2id$");
const QString Pbkdf2Prefix = QStringLiteral("$pbkdf2-sha256$");
constexpr int Pbkdf2KeyBytes = 32;

// The cost of every record the program writes: libsodium's interactive
// limits (64 MiB, two passes), one check well under 150 ms.
constexpr unsigned long long HashOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t HashMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;

constexpr auto Base64Strict = QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray folded(const QString &password)
{
    return password.toCaseFolded().toUtf8();
}

// A new record with a fresh salt; empty when it cannot be made (libsodium
// unusable, or the memory it needs not to be had).
QString argon2Record(const QString &password)
{
    char out[crypto_pwhash_STRBYTES];
    const QByteArray bytes = folded(password);
    if (!sodiumReady()
        || crypto_pwhash_str(out, bytes.constData(), bytes.size(), HashOps, HashMemory) != 0)
        return QString();
    return QString::fromLatin1(out);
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

bool matchesArgon2(const QString &stored, const QString &typed, bool *weaker)
{
    if (stored.size() >= int(crypto_pwhash_STRBYTES))
        return false;
    const QByteArray record = stored.toLatin1();
    qint64 memoryKiB = 0, passes = 0, lanes = 0;
    // A record that asks for more than the program's own cost is damaged: a
    // hand-edited cost must not make one check take seconds or gigabytes.
    if (!argon2Cost(record, &memoryKiB, &passes, &lanes) || memoryKiB > qint64(HashMemory / 1024)
        || passes > qint64(HashOps) || lanes != 1)
        return false;
    const QByteArray bytes = folded(typed);
    if (!sodiumReady() || crypto_pwhash_str_verify(record.constData(), bytes.constData(), bytes.size()) != 0)
        return false;
    *weaker = crypto_pwhash_str_needs_rehash(record.constData(), HashOps, HashMemory) != 0;
    return true;
}

bool matchesPbkdf2(const QString &stored, const QString &typed)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 5 || !parts[0].isEmpty() || parts[1] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iterations = parts[2].toInt(&ok);
    // More rounds than earlier builds wrote: damaged, and never run.
    if (!ok || iterations < 1 || iterations > Pbkdf2Rounds)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[3].toLatin1(), Base64Strict);
    const auto key = QByteArray::fromBase64Encoding(parts[4].toLatin1(), Base64Strict);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != Pbkdf2KeyBytes)
        return false;
    const QByteArray derived = pbkdf2Sha256(folded(typed), salt.decoded, iterations, Pbkdf2KeyBytes);
    return derived.size() == Pbkdf2KeyBytes
           && sodiumReady()
           && sodium_memcmp(derived.constData(), key.decoded.constData(), Pbkdf2KeyBytes) == 0;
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
    if (typed.isEmpty() || !isSet())
        return false;
    const QString &stored = Globals::prefPrefPass;
    if (stored.startsWith(Argon2Prefix)) {
        bool weaker = false;
        if (!matchesArgon2(stored, typed, &weaker))
            return false;
        if (weaker)
            setPassword(typed);
        return true;
    }
    if (stored.startsWith(Pbkdf2Prefix)) {
        if (!matchesPbkdf2(stored, typed))
            return false;
        setPassword(typed);
        return true;
    }
    if (isFramedPassword(stored))
        return typed.compare(readFramedPassword(stored), Qt::CaseInsensitive) == 0;
    return false;
}

void remove()
{
    Globals::prefPrefPass = NoPassword;
}

bool isHashRecord(const QString &stored)
{
    return stored.startsWith(Argon2Prefix) || stored.startsWith(Pbkdf2Prefix);
}

bool isFramedPassword(const QString &stored)
{
    const QString digits = orvantor::removeChars(stored);
    return digits.startsWith(orvantor::removeChars(passwordLeadIn), Qt::CaseInsensitive)
           && digits.endsWith(orvantor::removeChars(passwordLeadOut), Qt::CaseInsensitive)
           && digits.size() >= 14;
}

QString readFramedPassword(const QString &stored)
{
    const QString digits = orvantor::removeChars(stored);
    constexpr int leadIn = 6;  // passwordLeadIn without its blanks
    constexpr int leadOut = 8; // passwordLeadOut without its blanks
    if (digits.size() <= leadIn + leadOut)
        return QString();
    const QString codes = digits.mid(leadIn, digits.size() - leadIn - leadOut);
    QString password;
    password.reserve(codes.size() / 2 + 1);
    for (qsizetype i = 0; i < codes.size(); i += 2) {
        bool ok = false;
        const uint code = codes.mid(i, 2).toUInt(&ok, 16);
        password.append(QChar(char16_t(ok ? code : 0)));
    }
    return password;
}

void upgradeStoredForm()
{
    if (isSet() && isFramedPassword(Globals::prefPrefPass))
        setPassword(readFramedPassword(Globals::prefPrefPass));
}

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int keyLength)
{
    QByteArray key(keyLength, Qt::Uninitialized);
    if (iterations < 1 || keyLength < 1
        || PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                             reinterpret_cast<const unsigned char *>(salt.constData()),
                             int(salt.size()), iterations, EVP_sha256(), keyLength,
                             reinterpret_cast<unsigned char *>(key.data()))
               != 1)
        return QByteArray();
    return key;
}

} // namespace lock
