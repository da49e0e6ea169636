/*
 * Supplies the Lock dialog's texts and carries out setting and removing the password lock. setLock
 * and removeLock change the lock through lock:: and then write the preferences at once; when
 * writing fails they put Globals::prefPrefPass back to its earlier value so memory matches the
 * file.
 */
#include "ui/prefs/LockSetting.h"

#include "app/Lock.h"
#include "app/Messages.h"
#include "app/Preferences.h"
#include "data/Globals.h"

#include <QDir>
#include <QFileInfo>

namespace prefs {

QString lockInstructionText()
{
    return QStringLiteral(
        "To lock the preferences and scores, you must enter a password twice below.   Locking the "
        "preferences and scores will require you to enter the password whenever you want to view or "
        "change any preference settings, or view or edit the full score list.");
}

QString preferencesFolderForDisplay()
{
    const QString folder = QDir::cleanPath(orvantor::preferencesFolder());
    const QString home = QDir::cleanPath(QDir::homePath());
    // A home of length 1 (the root "/") is not shortened; the slash in the test keeps "/home/ab"
    // from matching a home of "/home/a". The home itself becomes "~".
    if (home.size() > 1 && (folder == home || folder.startsWith(home + QLatin1Char('/'))))
        return QStringLiteral("~") + folder.mid(home.size());
    return folder;
}

QString lockCautionText()
{
    return QStringLiteral(
               "Caution: if you forget the password, you can only get back to the preferences by "
               "deleting the preferences file \"%1\" and, if present, the preferences file of earlier "
               "versions, \"%2\", in the folder %3.  Doing so resets all preferences to their "
               "default values.")
        .arg(QFileInfo(orvantor::preferencesFilePath()).fileName(),
             QFileInfo(orvantor::legacyPreferencesFilePath()).fileName(), preferencesFolderForDisplay());
}

bool lockButtonEnabled(const QString &first, const QString &second)
{
    // Case folding makes "Abc" and "aBC" count as equal; an empty first entry keeps the button off
    // even when the second is empty too.
    return !first.isEmpty() && first.toCaseFolded() == second.toCaseFolded();
}

QString lockNotStoredMessage()
{
    return QStringLiteral(
        "Sorry, the password could not be stored: there is not enough free memory to protect it.  "
        "The lock is left as it was.");
}

LockResult setLock(const QString &password)
{
    // Kept before the change so that a failed save can undo it.
    const QString before = Globals::prefPrefPass;
    if (!lock::setPassword(password)) {
        Messages::show(lockNotStoredMessage());
        return LockResult::NotStored;
    }
    if (!orvantor::savePreferences()) {
        // The file keeps what it had: so does the program.
        Globals::prefPrefPass = before;
        return LockResult::NotSaved;
    }
    return LockResult::Locked;
}

bool removeLock()
{
    const QString before = Globals::prefPrefPass;
    lock::remove();
    if (!orvantor::savePreferences()) {
        // The file keeps the lock: so does the program.
        Globals::prefPrefPass = before;
        return false;
    }
    return true;
}

} // namespace prefs
