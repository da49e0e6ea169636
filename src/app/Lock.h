#pragma once

#include <QByteArray>
#include <QString>

// The password lock on the preferences and scores windows. The lock lives in
// Globals::prefPrefPass: the no-password sentinel, or a salted slow hash of
// the case-folded password (an earlier file's framed hex form is still
// recognised until the next save replaces it).
namespace lock {

inline const QString NoPassword = QStringLiteral("!!!!unsetGuard");

// True when a password is set.
bool isSet();

// Sets the lock to the given password (stored as a hash).
void setPassword(const QString &password);

// True when the typed text is the password, without regard to letter case.
bool matches(const QString &typed);

// Removes the lock.
void remove();

// ---- Stored forms -----------------------------------------------------------

// PBKDF2-HMAC-SHA256 rounds of a stored hash: one check stays well under a
// tenth of a second, as the prompt checks at every keystroke.
inline constexpr int HashIterations = 50000;

// The hash record: "$pbkdf2-sha256$<rounds>$<salt>$<key>", salt and key in
// Base64 without padding. Hashes the case-folded password.
QString hashRecord(const QString &password, int iterations, const QByteArray &salt);

// True when the stored value is a hash record (well formed or not).
bool isHashRecord(const QString &stored);

// The framing of the earlier, reversible stored form: passwordLeadIn, then
// each character's code in upper-case hexadecimal (at least two digits) and
// a blank, then passwordLeadOut.
inline const QString passwordLeadIn = QStringLiteral("4F 52 56 ");
inline const QString passwordLeadOut = QStringLiteral("43 48 4C 47");

// The password that an earlier stored form reads back as: blanks and
// hyphens removed, the framing dropped, the rest read two hexadecimal
// digits at a time.
QString readFramedPassword(const QString &stored);

// Replaces an earlier stored form in Globals::prefPrefPass by a hash record
// of the password it reads back as; leaves the sentinel and hash records.
void upgradeStoredForm();

// PBKDF2 (RFC 8018) with HMAC-SHA256.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int keyLength);

} // namespace lock
