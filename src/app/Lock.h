#pragma once

#include "app/ScopedSwitch.h"

#include <QByteArray>
#include <QString>

// The password lock on the preferences and scores windows. The lock lives in
// Globals::prefPrefPass: the no-password sentinel, or an Argon2id hash record
// (libsodium) of the case-folded password. Stored forms of earlier builds
// are still accepted: a PBKDF2 record, and the earlier file's framed hex
// form; each is replaced by an Argon2id record when the password is next
// typed right (PBKDF2) or at the next save (framed form). A framed form is
// never written as it is: where the Argon2id hash cannot be computed, it
// becomes a PBKDF2 record, which the next right typing replaces.
namespace lock {

inline const QString NoPassword = QStringLiteral("!!!!unsetGuard");

// True when a password is set.
bool isSet();

// Sets the lock to the given password (stored as an Argon2id record). False,
// with the lock as it was, when the hash cannot be computed (the memory it
// needs is not to be had).
bool setPassword(const QString &password);

// True when the typed text is the password, without regard to letter case.
// An empty text never matches, nor does a stored value that is damaged or
// that names a cost above the program's own. A right password typed against
// a record of an earlier build (or of a lower cost) replaces that record by
// a new one in Globals::prefPrefPass, written at the next save.
bool matches(const QString &typed);

// What a check of a typed text against a stored value found.
struct CheckResult
{
    bool matched = false;
    // On a match against a record of an earlier build or of a lower cost:
    // a new record of the same password at the program's own cost, to take
    // the old one's place. Empty otherwise.
    QString replacement;
};

// matches() without the shared state: checks the typed text against the
// given stored value and changes nothing. Safe on any thread; one check
// costs an Argon2id run (about 70 ms).
CheckResult check(const QString &stored, const QString &typed);

// Removes the lock.
void remove();

// ---- Stored forms -----------------------------------------------------------

// True when the stored value is a hash record, well formed or not (Argon2id
// or an earlier build's PBKDF2).
bool isHashRecord(const QString &stored);

// What a stored value is: no lock, a form a typed password can be checked
// against, or a value nothing can ever match (empty, damaged, an unknown
// record, a cost above the program's own, longer than any form of its
// kind). The kind is told by the value's first characters, and no kind is
// longer than a framed form of LongestPassword characters, so a value of
// any size is classified after at most that many characters.
enum class StoredForm { NoLock, Argon2id, Pbkdf2, Framed, Damaged };
StoredForm storedForm(const QString &stored);

// The framing of the earlier, reversible stored form: passwordLeadIn, then
// each character's code in upper-case hexadecimal (at least two digits) and
// a blank, then passwordLeadOut.
inline const QString passwordLeadIn = QStringLiteral("4F 52 56 ");
inline const QString passwordLeadOut = QStringLiteral("43 48 4C 47");

// The longest password a text field takes; the longest framed form is that
// of such a password, and a longer value is damaged.
inline constexpr qsizetype LongestPassword = 32767;

// True when the stored value begins like the framed form: its lead-in
// after any white space, blanks, hyphens and letter case aside, whether or
// not the rest reads back.
bool startsLikeFramedPassword(const QString &stored);

// The password that an earlier stored form reads back as: blanks and
// hyphens removed, the framing dropped, the rest read two hexadecimal
// digits at a time.
QString readFramedPassword(const QString &stored);

// What a value that starts like the framed form but does not read back
// whole (no lead-out, a group that is no hexadecimal number, a code cut in
// half, nothing between the framing texts, longer than any framed form) is
// written as: a damaged value like any other, a lock that nothing opens, but
// without the code groups, which may still spell part of the password.
inline const QString UnreadableLock = QStringLiteral("!!!!unreadableLock");

// Makes Globals::prefPrefPass fit to be written: a framed form is replaced
// by a hash record of the password it reads back as (Argon2id, or PBKDF2
// when the Argon2id hash cannot be computed), and a value that starts like
// one but does not read back whole by UnreadableLock. Leaves the sentinel,
// hash records and every other damaged value as they are. False only when
// a framed form stays because neither hash could be computed: the value
// must then not be written.
bool upgradeStoredForm();

// Earlier builds' records: "$pbkdf2-sha256$<rounds>$<salt>$<key>", salt and
// key in Base64 without padding, of the case-folded password. Written only
// in place of a framed form when the Argon2id hash cannot be computed. The
// rounds those builds wrote, and the program writes; a record naming more
// is damaged.
inline constexpr int Pbkdf2Rounds = 50000;

// PBKDF2 (RFC 8018) with HMAC-SHA256, as libgcrypt computes it.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int keyLength);

namespace testing {

// While one that fails lives, every Argon2id hash the program computes
// fails, as when the memory it needs cannot be had. Checks of existing
// records are not touched.
class Argon2Failure : public orvantor::ScopedSwitch
{
public:
    explicit Argon2Failure(bool fail);
};

} // namespace testing

} // namespace lock
