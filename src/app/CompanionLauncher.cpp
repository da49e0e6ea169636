/*
 * Finds and starts the companion program, or asks the user where it is. launchPeriodicTable
 * searches the program's own folder, then the applications folder, then the remembered location
 * that resolveLocation decodes, and launches the first hit. With Alt held, or with no hit, locate
 * prompts the user, checks the chosen file with isCompanion and stores it through encodeLocation
 * in Globals::prefPeriodicTablePath. Environment hooks stand in for the folders, the chooser, the
 * launcher and the preference save. Any std::exception, from an unreadable folder or a failed
 * launch, ends in errorMessage.
 */
#include "app/CompanionLauncher.h"

#include "app/Connectivity.h"
#include "app/Messages.h"
#include "data/Globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

namespace companion {
namespace {

const QString AliasHint = QStringLiteral(
    "You may also manually place an alias to Quorvelantrixa in your Orvantor's Challenge "
    "folder using the file manager.");

QString ownFolderOf(const Environment &env)
{
    // An empty ownFolder counts as unset, and the executable's directory is used instead.
    return env.ownFolder.isEmpty() ? QCoreApplication::applicationDirPath() : env.ownFolder;
}

QString applicationsFolderOf(const Environment &env)
{
    return env.applicationsFolder.isEmpty() ? QDir::homePath() + QStringLiteral("/Applications")
                                            : env.applicationsFolder;
}

bool launch(const Environment &env, const QString &path)
{
    // A set hook alone decides success; otherwise startDetached returns false when the program
    // cannot be started.
    if (env.launch)
        return env.launch(path);
    return QProcess::startDetached(path, QStringList());
}

// Asks the user where the companion is and remembers a valid choice.
void locate(const Environment &env, const QString &ownFolder)
{
    Messages::show(locateMessage());
    // With no chooser set, the outcome is the same as a cancel.
    const std::optional<QString> chosen = env.chooseFile ? env.chooseFile() : std::nullopt;
    if (!chosen || chosen->isEmpty()) {
        Messages::show(cancelledMessage());
        return;
    }
    if (!isCompanion(QFileInfo(*chosen))) {
        Messages::show(wrongChoiceMessage());
        return;
    }
    // The stored value is relative to ownFolder, so resolveLocation must be given the same folder
    // to find it again.
    Globals::prefPeriodicTablePath = encodeLocation(*chosen, ownFolder);
    Messages::show(LinkedMessage);
    if (env.savePreferences)
        env.savePreferences();
}

} // namespace

bool nameTest(const QString &name)
{
    // Only names of 18 or more characters can pass, because a shorter one's last four characters
    // fall inside the prefix. For example, "quorvelantrixa 2.APP" passes.
    if (name.size() < NamePrefix.size())
        return false;
    return name.left(NamePrefix.size()).compare(NamePrefix, Qt::CaseInsensitive) == 0
        && name.right(NameSuffix.size()).compare(NameSuffix, Qt::CaseInsensitive) == 0;
}

bool isCompanion(const QFileInfo &entry)
{
    // isFile and isExecutable look through a symbolic link to its target.
    return nameTest(entry.fileName()) && entry.isFile() && entry.isExecutable();
}

QString findIn(const QString &folder)
{
    const QFileInfo info(folder);
    // A missing folder returns empty so the search goes on to the next place. An unreadable one
    // throws, which launchPeriodicTable turns into the error message.
    if (!info.exists())
        return QString();
    if (!info.isDir() || !info.isReadable())
        throw std::runtime_error("folder cannot be listed");
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                       | QDir::System,
                                   QDir::Name);
    QString found;
    // Each match overwrites found, so the last match in name order wins.
    for (const QFileInfo &entry : entries) {
        if (isCompanion(entry))
            found = entry.absoluteFilePath();
    }
    return found;
}

QString encodeLocation(const QString &path, const QString &ownFolder)
{
    const QString relative = QDir(ownFolder).relativeFilePath(QFileInfo(path).absoluteFilePath());
    // encodeName gives the name's local 8-bit bytes; Base64 keeps the stored value ASCII.
    QString encoded = QString::fromLatin1(QFile::encodeName(relative).toBase64());
    encoded.remove(QLatin1Char('\n'));
    encoded.remove(QLatin1Char('\r'));
    return encoded;
}

QString resolveLocation(const QString &stored, const QString &ownFolder)
{
    if (stored.isEmpty())
        return QString();
    // This is the lenient decoding mode, which accepts missing padding. A failed or empty decode
    // returns empty.
    const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1());
    if (!decoded || decoded.decoded.isEmpty())
        return QString();
    // A relative stored path is joined to ownFolder, and cleanPath collapses any ".." steps.
    const QString path =
        QDir::cleanPath(QDir(ownFolder).absoluteFilePath(QFile::decodeName(*decoded)));
    return QFileInfo::exists(path) ? path : QString();
}

void launchPeriodicTable(const Environment &env)
{
    try {
        const QString ownFolder = ownFolderOf(env);
        // With Alt held, all three searches are skipped.
        const bool alternate = env.alternateKeyDown && env.alternateKeyDown();
        if (!alternate) {
            QString found = findIn(ownFolder);
            if (found.isEmpty())
                found = findIn(applicationsFolderOf(env));
            if (found.isEmpty())
                found = resolveLocation(Globals::prefPeriodicTablePath, ownFolder);
            if (!found.isEmpty()) {
                // A failed launch is thrown so the user sees the error message rather than the
                // locate prompt.
                if (!launch(env, found))
                    throw std::runtime_error("launch failed");
                return;
            }
        }
        locate(env, ownFolder);
    } catch (const std::exception &) {
        Messages::show(errorMessage());
    }
}

QString locateMessage()
{
    return QStringLiteral("Please locate Vantorel' Quorvelantrixa on your computer.\n\n")
        + QStringLiteral("You may also manually place an alias to Quorvelantrixa in your Orvantor's "
                         "Challenge folder using the file manager. If you don't have "
                         "Quorvelantrixa, download a trial version from ")
        + connectivity::HomePage;
}

QString cancelledMessage()
{
    return QStringLiteral("You didn't select the Quorvelantrixa program.\n\n") + AliasHint;
}

QString wrongChoiceMessage()
{
    return QStringLiteral("That doesn't appear to be the Quorvelantrixa program.\n\n") + AliasHint;
}

QString errorMessage()
{
    return QStringLiteral(
        "Error #065: A problem occurred while trying to locate or launch the Quorvelantrixa "
        "application.  Check that it is in the same folder as the Orvantor's Challenge "
        "application.  Try clicking the button again while holding down the alt key to "
        "manually locate Quorvelantrixa.  This error may also occur if you try to run "
        "Orvantor's Challenge with a locked startup disk (such as a CD).");
}

} // namespace companion
