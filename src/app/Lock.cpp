#include "app/Lock.h"

#include "app/Routines.h"
#include "data/Globals.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace lock {

namespace {

const QString RecordScheme = QStringLiteral("pbkdf2-sha256");
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
// A hand-edited count beyond this would stall the prompt; such a record
// matches nothing.
constexpr int MaximumIterations = 10'000'000;

constexpr auto Base64Options = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
constexpr auto Base64Strict = QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return pbkdf2Sha256(password.toCaseFolded().toUtf8(), salt, iterations, KeyBytes);
}

QString newHashRecord(const QString &password)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          SaltBytes / int(sizeof(quint32)));
    return hashRecord(password, HashIterations, salt);
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= uchar(a[i]) ^ uchar(b[i]);
    return difference == 0;
}

bool matchesHashRecord(const QString &stored, const QString &typed)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 5 || !parts[0].isEmpty() || parts[1] != RecordScheme)
        return false;
    bool ok = false;
    const int iterations = parts[2].toInt(&ok);
    if (!ok || iterations < 1 || iterations > MaximumIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[3].toLatin1(), Base64Strict);
    const auto key = QByteArray::fromBase64Encoding(parts[4].toLatin1(), Base64Strict);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != KeyBytes)
        return false;
    return sameBytes(derive(typed, salt.decoded, iterations), key.decoded);
}

} // namespace

bool isSet()
{
    return Globals::prefPrefPass.compare(NoPassword, Qt::CaseInsensitive) != 0;
}

void setPassword(const QString &password)
{
    Globals::prefPrefPass = newHashRecord(password);
}

bool matches(const QString &typed)
{
    if (!isSet())
        return false;
    const QString &stored = Globals::prefPrefPass;
    if (isHashRecord(stored))
        return matchesHashRecord(stored, typed);
    return typed.compare(readFramedPassword(stored), Qt::CaseInsensitive) == 0;
}

void remove()
{
    Globals::prefPrefPass = NoPassword;
}

QString hashRecord(const QString &password, int iterations, const QByteArray &salt)
{
    const QByteArray key = derive(password, salt, iterations);
    return QLatin1Char('$') + RecordScheme + QLatin1Char('$') + QString::number(iterations)
           + QLatin1Char('$') + QString::fromLatin1(salt.toBase64(Base64Options))
           + QLatin1Char('$') + QString::fromLatin1(key.toBase64(Base64Options));
}

bool isHashRecord(const QString &stored)
{
    return stored.startsWith(QLatin1Char('$') + RecordScheme + QLatin1Char('$'));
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
    if (!isSet() || isHashRecord(Globals::prefPrefPass))
        return;
    Globals::prefPrefPass = newHashRecord(readFramedPassword(Globals::prefPrefPass));
}

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int keyLength)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    derived.reserve(keyLength);
    for (quint32 block = 1; derived.size() < keyLength; ++block) {
        const char counter[4] = {char(block >> 24), char(block >> 16), char(block >> 8),
                                 char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(counter, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        derived.append(t);
    }
    derived.truncate(keyLength);
    return derived;
}

} // namespace lock
