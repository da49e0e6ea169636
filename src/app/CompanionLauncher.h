#pragma once

#include <QString>

#include <functional>
#include <optional>

class QFileInfo;

// Finds Quorvelantrixa, the maker's periodic table application, and
// launches it. The companion is an executable file, or a symbolic link to
// one, whose name begins with "Quorvelantrixa" and ends in ".app" (letter
// case aside). It is looked for in the program's own folder, then in
// ~/Applications, then at the location the user chose earlier (kept in
// Globals::prefPeriodicTablePath); when none gives it, or when the Alt key
// is held, the user is asked to locate it, and a valid choice is remembered.
namespace companion {

// The name under which the locate dialog filters.
inline const QString FileTypeName = QStringLiteral("QuorvelantrixaApp");

inline const QString NamePrefix = QStringLiteral("Quorvelantrixa");
inline const QString NameSuffix = QStringLiteral(".app");

// What the launcher needs from its surroundings. Unset members take the
// program's own: the folder of the executable, ~/Applications, starting the
// program detached with no arguments, orvantor::savePreferences.
struct Environment
{
    QString ownFolder;
    QString applicationsFolder;
    // True while the Alt key is held (read at the moment of the call).
    std::function<bool()> alternateKeyDown;
    // Lets the user choose a file; nothing when cancelled.
    std::function<std::optional<QString>()> chooseFile;
    // Starts the program at the path; false when it cannot be started.
    std::function<bool(const QString &path)> launch;
    std::function<void()> savePreferences;
};

// The name test: the first 14 characters are "Quorvelantrixa" and the last
// 4 are ".app", letter case aside.
bool nameTest(const QString &name);

// True when the entry passes the name test and is an executable file, or a
// symbolic link to one.
bool isCompanion(const QFileInfo &entry);

// The last companion in the folder's listing (by name); empty when none. A
// folder that does not exist holds nothing; one that cannot be read throws
// std::runtime_error.
QString findIn(const QString &folder);

// The remembered form of a location: Base64 of the path relative to the
// program's own folder, on one line.
QString encodeLocation(const QString &path, const QString &ownFolder);

// The path a remembered value stands for, when that item exists; empty
// otherwise. Missing "=" padding is accepted.
QString resolveLocation(const QString &stored, const QString &ownFolder);

// Finds and launches the companion, or asks the user to locate it. Every
// outcome other than a launch is shown through Messages::show.
void launchPeriodicTable(const Environment &environment);

// The texts shown to the user.
QString locateMessage();
QString cancelledMessage();
QString wrongChoiceMessage();
inline const QString LinkedMessage =
    QStringLiteral("Link successful. You can now use the Quorvelantrixa button.");
QString errorMessage();

} // namespace companion
