#pragma once

#include "TestSupport.h"
#include "app/Lock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A fresh configuration home for one test: XDG_CONFIG_HOME points into a
// temporary folder while the object lives, so the preferences folder is
// <temporary>/orvantor.
class ConfigHome
{
public:
    ConfigHome() : previous_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", previous_); }
    ConfigHome(const ConfigHome &) = delete;
    ConfigHome &operator=(const ConfigHome &) = delete;

    QString path() const { return dir_.path(); }
    QString folder() const { return dir_.path() + QStringLiteral("/orvantor"); }
    QString file(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    // Puts the bytes into a file of the preferences folder.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QDir().mkpath(folder());
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    QByteArray read(const QString &name) const
    {
        QFile f(file(name));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    // A regular file where the preferences folder should be: nothing can
    // be created in it, whoever runs the test (root included).
    void blockFolder() const
    {
        QFile f(folder());
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

inline QByteArray fixtureBytes(const QString &name)
{
    QFile f(TestSupport::fixture(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

inline const QString PreferencesFileName = QStringLiteral("example.vantorel.orvantorschallenge.preferences");
inline const QString LegacyFileName = QStringLiteral("Orvantor Challenge Preferences");
inline const QString ScoreFileName = QStringLiteral("Orvantor Challenge Scores");

// The lock as the preferences file in the home holds it, decoded; empty
// when the file has no lock line.
inline QByteArray storedLock(const ConfigHome &home)
{
    for (const QByteArray &line : home.read(PreferencesFileName).split('\r')) {
        if (line.startsWith("prefPrefPass="))
            return QByteArray::fromBase64(line.mid(13));
    }
    return QByteArray();
}

// The contact sentence and the shared middle of every storage failure.
inline QString failureText(const QString &first)
{
    return first
           + QStringLiteral("The most likely reason for this is that your system (startup) disk "
                            "cannot be written to for some reason.  Perhaps it is a CD or is "
                            "somehow locked.  If the problem continues, please write to "
                            "support@vantorel.example.");
}

// Marks a file or folder immutable while it lives (nothing can be created
// in such a folder nor written to such a file, even by root); ok() is false
// where the file system or the process does not allow it.
class Immutable
{
public:
    explicit Immutable(const QString &path)
    {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            ok_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~Immutable()
    {
        int flags = 0;
        if (ok_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0)
            ::close(fd_);
    }
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

// A full disk without root: no file of this process may grow beyond the
// limit while the object lives (the write fails with EFBIG instead of the
// process being stopped by SIGXFSZ).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return ok_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool ok_ = false;
};

// Runs the step in a child process and gives its exit status; 2 means the
// child could not set itself up as asked, -1 that it did not end normally.
template <typename Step>
int inChild(Step step)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(step());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

namespace storage_test_detail {
inline bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (fd >= 0)
        ::close(fd);
    return ok;
}
} // namespace storage_test_detail

// Gives the calling process (a child of inChild, of a single thread) mount
// points of its own that no other process sees: a mount namespace, inside
// a user namespace of its own where only root may make one (the user keeps
// their ids there). False where the system allows neither.
inline bool ownMountNamespace()
{
    using storage_test_detail::writeProcFile;
    if (::unshare(CLONE_NEWNS) != 0) {
        const QByteArray uid = QByteArray::number(::geteuid());
        const QByteArray gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeProcFile("/proc/self/setgroups", "deny")
            || !writeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1")
            || !writeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Mounts the folder a second time at `where` (an empty folder), as
// mount --bind does; only for a process with ownMountNamespace.
inline bool bindMount(const QString &folder, const QString &where)
{
    return ::mount(QFile::encodeName(folder).constData(), QFile::encodeName(where).constData(), nullptr, MS_BIND,
                   nullptr)
           == 0;
}

// A lock record as earlier builds wrote it: PBKDF2-HMAC-SHA256 of the
// case-folded password, "$pbkdf2-sha256$<rounds>$<salt>$<key>".
inline QString pbkdf2Record(const QString &password, int rounds, const QByteArray &salt)
{
    constexpr auto base64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
    const QByteArray key = lock::pbkdf2Sha256(password.toCaseFolded().toUtf8(), salt, rounds, 32);
    return QStringLiteral("$pbkdf2-sha256$%1$%2$%3")
        .arg(rounds)
        .arg(QString::fromLatin1(salt.toBase64(base64)), QString::fromLatin1(key.toBase64(base64)));
}
