#include "app/StorageCommon.h"

#include "app/Messages.h"
#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "data/ScoreRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvantor {

QString storageFailureReason()
{
    return QStringLiteral("The most likely reason for this is that your system (startup) disk ")
           + QStringLiteral("cannot be written to for some reason.  Perhaps it is a CD ")
           + QStringLiteral("or is somehow locked.  ");
}

QString storageFailureMessage(const QString &firstText)
{
    return firstText + storageFailureReason() + QStringLiteral("If the problem continues, please write to ")
           + Messages::ContactAddress + QLatin1Char('.');
}

int leadingInteger(QStringView text)
{
    // Read as a score index is, then kept within 32 bits.
    const qint64 value = ScoreRecord::leadingIndex(text);
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace {

// What the name of a rewrite's temporary file adds to the file's own name
// (then the process id, "-" and the process's number of the rewrite).
const QString TemporaryMark = QStringLiteral(".orvantor-temp-");

QByteArray temporaryName(const QString &file, int number)
{
    return QFile::encodeName(file + TemporaryMark + QString::number(::getpid()) + QLatin1Char('-')
                             + QString::number(number));
}

// The process's next number for a temporary name.
int nextTemporaryNumber()
{
    static std::atomic<int> number{0};
    return number++;
}

// A decimal number as the writer writes it (no sign, no leading zero);
// -1 for anything else or a number beyond int.
qint64 canonicalNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 10 || (text.size() > 1 && text.front() == u'0'))
        return -1;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= std::numeric_limits<int>::max() ? value : -1;
}

// The process id in a temporary name of the file `fileName`; -1 when the
// name is none the writer gives.
qint64 temporaryNameProcess(const QString &name, const QString &fileName)
{
    const QString prefix = fileName + TemporaryMark;
    if (!name.startsWith(prefix))
        return -1;
    const QStringView rest = QStringView(name).sliced(prefix.size());
    const qsizetype dash = rest.indexOf(u'-');
    if (dash < 0 || canonicalNumber(rest.sliced(dash + 1)) < 0)
        return -1;
    const qint64 pid = canonicalNumber(rest.first(dash));
    return pid > 0 ? pid : -1;
}

bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool writeAll(int fd, const QByteArray &content)
{
    const char *data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// Names the open unnamed file by its temporary name; false when it cannot
// be named. The name is stored in `name`.
bool nameUnnamedFile(int fd, const QString &file, QByteArray *name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = temporaryName(file, nextTemporaryNumber());
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name->constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name->clear();
    return false;
}

// Opens a new temporary file beside the file by its temporary name (stored
// in `name`); -1 when it cannot be made.
int openNamedTemporary(const QString &file, mode_t mode, QByteArray *name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = temporaryName(file, nextTemporaryNumber());
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

std::atomic<bool> namedTemporariesOnly{false};

// Opens a new temporary file beside the file: unnamed where the file system
// allows, else by its temporary name (stored in `name`). -1 when neither can
// be made.
int openTemporary(const QString &file, mode_t mode, QByteArray *name)
{
    if (namedTemporariesOnly)
        return openNamedTemporary(file, mode, name);
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    const int unnamed = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0)
        return unnamed;
    return openNamedTemporary(file, mode, name);
}

} // namespace

QString finalPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink() && depth < 64; ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

bool isTemporaryName(const QString &name, const QString &fileName)
{
    return temporaryNameProcess(name, fileName) >= 0;
}

bool replaceFile(const QString &path, const QByteArray &content)
{
    const QString written = finalPath(path);
    const QByteArray target = QFile::encodeName(written);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    // A file its user may not write (made read-only on purpose) is not
    // replaced by a new one behind it.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return false;

    // A new file gets what the user's file mask allows; until the old one's
    // permissions are copied, the temporary file is the owner's alone.
    const mode_t mode = exists ? 0600 : 0666;
    const auto fill = [&](int fd) {
        return writeAll(fd, content) && (!exists || ::fchmod(fd, old.st_mode & 07777) == 0)
               && (::fsync(fd) == 0 || errno == EINVAL);
    };
    QByteArray name;
    int fd = openTemporary(written, mode, &name);
    if (fd < 0)
        return false;
    bool ok = fill(fd);
    if (ok && name.isEmpty() && !nameUnnamedFile(fd, written, &name)) {
        // The unnamed file cannot be given a name here (no /proc to name
        // it through): a named one is written instead.
        ::close(fd);
        fd = openNamedTemporary(written, mode, &name);
        if (fd < 0)
            return false;
        ok = fill(fd);
    }
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(name.constData(), target.constData()) == 0;
    if (!ok && !name.isEmpty())
        ::unlink(name.constData());
    return ok;
}

void removeLeftoverTemporaries(const QString &path)
{
    const QFileInfo file(finalPath(path));
    const QDir folder = file.absoluteDir();
    const QString fileName = file.fileName();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const qint64 pid = temporaryNameProcess(name, fileName);
        if (pid < 0 || (pid != ::getpid() && processRuns(pid)))
            continue;
        // A file of this user, not a link or anything else of that name,
        // nor another user's file.
        const QByteArray leftover = QFile::encodeName(folder.filePath(name));
        struct stat info {};
        if (::lstat(leftover.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(leftover.constData());
    }
}

QStringList keptFiles()
{
    return {preferencesFilePath(), legacyPreferencesFilePath(), scoreFilePath()};
}

void removeLeftoverTemporariesOfKeptFiles()
{
    for (const QString &path : keptFiles())
        removeLeftoverTemporaries(path);
}

namespace testing {

NamedTemporaries::NamedTemporaries(bool on)
    : ScopedSwitch(namedTemporariesOnly, on)
{
}

} // namespace testing

} // namespace orvantor

namespace orvantor {

bool readWholeFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace orvantor
