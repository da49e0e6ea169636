#pragma once

#include <QString>

// Setting the password lock on the preferences and scores: what the Lock
// dialog says, when its Lock button may be pressed, and what pressing it
// does. The dialog itself is ui/prefs/gui/LockDialog.
namespace prefs {

inline const QString LockDialogTitle = QStringLiteral("Lock Preferences");

// The instruction above the two password fields.
QString lockInstructionText();

// The caution below them: how to get back in without the password, naming
// the program's own preferences file, the earlier versions' file and the
// folder that holds them.
QString lockCautionText();

// The preferences folder as a user reads it: the home folder written "~".
QString preferencesFolderForDisplay();

// The Lock button may be pressed exactly when the two entries are the same
// text up to letter case (compared as the lock compares a typed password)
// and the first is not empty.
bool lockButtonEnabled(const QString &first, const QString &second);

enum class LockResult {
    // The lock is set and the preferences file holds it.
    Locked,
    // The password could not be hashed (not enough memory); told to the
    // user, nothing changed.
    NotStored,
    // The preferences file could not be written ("(Error #7)" told); the
    // lock stays as it was in memory too, as the file still has it.
    NotSaved,
};

// Sets the lock to the password and rewrites the preferences file at once,
// with the preferences as Globals hold them (edits not yet saved in the
// preferences window are not part of it).
LockResult setLock(const QString &password);

// Removes the lock and rewrites the preferences file at once, as Globals
// hold the preferences. False when the file could not be written ("(Error
// #7)" told): the lock then stays in memory too, as the file still has it.
bool removeLock();

// The message when the password cannot be hashed.
QString lockNotStoredMessage();

} // namespace prefs
