#include "StorageTestHelpers.h"

#include "app/StorageCommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <climits>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace TestSupport;

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A process id that no process can have (beyond the largest the system
// hands out).
const QString GonePid = QString::number(INT_MAX);

// Rewrites the file in a child process that the system stops halfway
// through the write (a file size limit whose signal ends the process), as
// a kill would: what is beside the file afterwards is what such a kill
// leaves there.
bool rewriteKilledHalfway(const QString &path, const QByteArray &content)
{
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        rlimit small{rlim_t(content.size() / 2), rlim_t(content.size() / 2)};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        orvantor::replaceFile(path, content);
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status)
           && WTERMSIG(status) == SIGXFSZ;
}

// The user a root test stands in for another user with.
constexpr uid_t Nobody = 65534;

} // namespace

// Rewriting a file whole: the temporary file beside it, named after it and
// after the process, is gone once the rewrite is over, whether it worked or
// not; a process killed halfway leaves it, and the next look removes it,
// and nothing else.
class TestReplaceFile : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder() const { return dir_->path(); }
    QString file(const QString &name) const { return dir_->filePath(name); }

private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { dir_.reset(); }

    // A new file gets what the user's file mask allows; a file there keeps
    // its permissions. Either way only the file is left, whether the
    // temporary file had a name from the start or not.
    void rewriteLeavesOnlyTheFile_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        QTest::newRow("new file, file mask 022") << false << false << 022 << 0644;
        QTest::newRow("new file, file mask 077") << false << false << 077 << 0600;
        QTest::newRow("new file, named temporary, file mask 022") << false << true << 022 << 0644;
        QTest::newRow("file there, its permissions kept") << true << false << 022 << 0640;
        QTest::newRow("file there, named temporary") << true << true << 022 << 0640;
    }
    void rewriteLeavesOnlyTheFile()
    {
        QFETCH(bool, existing);
        QFETCH(bool, named);
        QFETCH(int, mask);
        QFETCH(int, mode);
        const QString path = file(QStringLiteral("Orvantor Challenge Scores"));
        if (existing) {
            put(path, "old\r");
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        }
        const mode_t previousMask = ::umask(mode_t(mask));
        bool replaced = false;
        {
            orvantor::testing::NamedTemporaries only(named);
            replaced = orvantor::replaceFile(path, "new\r");
        }
        ::umask(previousMask);
        QVERIFY(replaced);
        QCOMPARE(bytesOf(path), QByteArray("new\r"));
        QCOMPARE(filesIn(folder()), QStringList{"Orvantor Challenge Scores"});
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 07777), mode);
    }

    // A link is followed: the file it leads to is replaced, the link stays.
    void linkIsFollowed()
    {
        QVERIFY(QDir().mkpath(file(QStringLiteral("elsewhere"))));
        const QString target = file(QStringLiteral("elsewhere/prefs"));
        put(target, "old\r");
        const QString link = file(QStringLiteral("prefs"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(orvantor::replaceFile(link, "new\r"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(bytesOf(target), QByteArray("new\r"));
        QCOMPARE(filesIn(folder()), QStringList{"prefs"});
        QCOMPARE(filesIn(file(QStringLiteral("elsewhere"))), QStringList{"prefs"});
    }

    // Where the unnamed temporary file cannot be given a name (no /proc to
    // name it through), the rewrite writes a named one instead.
    void rewriteWithoutProc()
    {
        const QString path = file(QStringLiteral("prefs"));
        put(path, "old\r");
        const int status = inChild([&path] {
            if (!ownMountNamespace() || ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
                return 2;
            return orvantor::replaceFile(path, "new\r") ? 0 : 1;
        });
        if (status == 2)
            QSKIP("this process cannot hide /proc from a child");
        QCOMPARE(status, 0);
        QCOMPARE(bytesOf(path), QByteArray("new\r"));
        QCOMPARE(filesIn(folder()), QStringList{"prefs"});
    }

    // A rewrite that fails keeps the old file and leaves no temporary file.
    void failedRewriteLeavesNothing_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("named");
        QTest::newRow("a folder in the file's place") << 0 << false;
        QTest::newRow("the disk full halfway") << 1 << false;
        QTest::newRow("the disk full halfway, named temporary") << 1 << true;
        QTest::newRow("a folder that cannot be written") << 2 << false;
        QTest::newRow("a folder that cannot be written, named temporary") << 2 << true;
    }
    void failedRewriteLeavesNothing()
    {
        QFETCH(int, failure);
        QFETCH(bool, named);
        orvantor::testing::NamedTemporaries only(named);
        const QString path = file(QStringLiteral("listing.txt"));
        if (failure == 0)
            QVERIFY(QDir().mkpath(path));
        else
            put(path, "old\r");
        const QByteArray content(4096, 'x');
        {
            std::optional<FileSizeLimit> limit;
            std::optional<Immutable> frozen;
            if (failure == 1)
                limit.emplace(100);
            if (failure == 2)
                frozen.emplace(folder());
            if ((limit && !limit->ok()) || (frozen && !frozen->ok()))
                QSKIP("this system cannot stand in for the failure");
            QVERIFY(!orvantor::replaceFile(path, content));
        }
        QCOMPARE(filesIn(folder()), failure == 0 ? QStringList{} : QStringList{"listing.txt"});
        if (failure != 0)
            QCOMPARE(bytesOf(path), QByteArray("old\r"));
    }

    // Whatever a kill halfway through a rewrite leaves (nothing where the
    // temporary file has no name yet, else that name) is recognised as
    // such: the next look beside the file removes it, and the file is as it
    // was.
    void killedRewriteIsCleanedUp()
    {
        const QString path = file(QStringLiteral("Orvantor Challenge Scores"));
        put(path, "old\r");
        put(file(QStringLiteral("notes.txt")), "mine\r");
        QVERIFY(rewriteKilledHalfway(path, QByteArray(64 * 1024, 'x')));
        QVERIFY(filesIn(folder()).size() <= 3);
        orvantor::removeLeftoverTemporaries(path);
        QCOMPARE(filesIn(folder()), QStringList({"notes.txt", "Orvantor Challenge Scores"}));
        QCOMPARE(bytesOf(path), QByteArray("old\r"));
    }

    // Only names the writer gives a temporary file of this very file, of a
    // process that runs no more (or of this one), are removed.
    void onlyTheWritersLeftoversGo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        const QString own = QString::number(QCoreApplication::applicationPid());
        const QString x = QStringLiteral("scores [1-2-26].txt");
        QTest::newRow("gone process") << x + ".orvantor-temp-" + GonePid + "-0" << true;
        QTest::newRow("gone process, later number") << x + ".orvantor-temp-" + GonePid + "-17" << true;
        QTest::newRow("this process") << x + ".orvantor-temp-" + own + "-3" << true;
        QTest::newRow("a running process") << x + ".orvantor-temp-1-0" << false;
        QTest::newRow("process 0") << x + ".orvantor-temp-0-0" << false;
        QTest::newRow("another file's") << "other.txt.orvantor-temp-" + GonePid + "-0" << false;
        QTest::newRow("no number") << x + ".orvantor-temp-" + GonePid + "-" << false;
        QTest::newRow("leading zero") << x + ".orvantor-temp-0" + GonePid + "-0" << false;
        QTest::newRow("more after it") << x + ".orvantor-temp-" + GonePid + "-0.txt" << false;
        QTest::newRow("not a process id") << x + ".orvantor-temp-99999999999999999999-0" << false;
        QTest::newRow("letters") << x + ".orvantor-temp-12a-0" << false;
        QTest::newRow("a backup") << x + ".backup" << false;
        QTest::newRow("six letters") << x + ".AbCdEf" << false;
        QTest::newRow("its -temp name") << x + "-temp" << false;
    }
    void onlyTheWritersLeftoversGo()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        const QString path = file(QStringLiteral("scores [1-2-26].txt"));
        put(path, "listing\r");
        put(file(name), "left\r");
        orvantor::removeLeftoverTemporaries(path);
        QCOMPARE(QFile::exists(file(name)), !removed);
        QCOMPARE(bytesOf(path), QByteArray("listing\r"));
    }

    // A leftover name that another user's file has is not this user's
    // program's: it stays, even when its process runs no more.
    void anotherUsersLeftoverStays()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a file of another user");
        const QString path = file(QStringLiteral("scores.txt"));
        put(path, "listing\r");
        const QString theirs = file(QStringLiteral("scores.txt.orvantor-temp-") + GonePid + QStringLiteral("-0"));
        const QString mine = file(QStringLiteral("scores.txt.orvantor-temp-") + GonePid + QStringLiteral("-1"));
        put(theirs, "theirs\r");
        put(mine, "mine\r");
        QVERIFY(::chown(QFile::encodeName(theirs).constData(), Nobody, Nobody) == 0);
        orvantor::removeLeftoverTemporaries(path);
        QVERIFY(QFile::exists(theirs));
        QVERIFY(!QFile::exists(mine));
    }

    // A file its user cannot write (a teacher made it read-only) is not
    // replaced behind their back: the rewrite fails and the file stays.
    void readOnlyFileIsNotReplaced()
    {
        const QString path = file(QStringLiteral("prefs"));
        put(path, "kept\r");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        const auto rewrite = [&path] { return orvantor::replaceFile(path, "new\r") ? 1 : 0; };
        if (::geteuid() == 0) {
            // Root may write anything: the rewrite runs as another user
            // whose folder and file these are.
            const QByteArray folderName = QFile::encodeName(folder());
            QVERIFY(::chown(folderName.constData(), Nobody, Nobody) == 0);
            QVERIFY(::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0);
            QCOMPARE(inChild([&] {
                         if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                             return 2;
                         return rewrite();
                     }),
                     0);
        } else {
            QCOMPARE(rewrite(), 0);
        }
        QCOMPARE(bytesOf(path), QByteArray("kept\r"));
        QCOMPARE(filesIn(folder()), QStringList{QStringLiteral("prefs")});
    }

    // A folder of that name is no leftover file.
    void leftoverNameOfAFolderStays()
    {
        const QString path = file(QStringLiteral("prefs"));
        const QString name = QStringLiteral("prefs.orvantor-temp-") + GonePid + QStringLiteral("-0");
        QVERIFY(QDir().mkpath(file(name)));
        orvantor::removeLeftoverTemporaries(path);
        QVERIFY(QFileInfo(file(name)).isDir());
    }
};

QTEST_APPLESS_MAIN(TestReplaceFile)
#include "tst_replacefile.moc"
