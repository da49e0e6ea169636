#pragma once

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

} // namespace lock
