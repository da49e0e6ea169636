/*
 * Shared helpers for the fuzz targets. setUp runs once per process: it points XDG_CONFIG_HOME at a
 * temporary folder, preferring /dev/shm when writable, and routes every core message into a static
 * list that takeMessages drains between checks. checkPreferenceRanges inspects Globals after a
 * load, and fail reports a failed check and aborts so the fuzzer records it as a crash.
 */
#include "FuzzSupport.h"

#include "app/Messages.h"
#include "app/PreferenceSchema.h"
#include "data/Globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

namespace fuzz {

namespace {
QStringList &messages()
{
    static QStringList list;
    return list;
}
} // namespace

void setUp()
{
    // Never deleted, so the folder lasts for the whole process, and later calls return at once.
    static QTemporaryDir *home = nullptr;
    if (home)
        return;
    // In memory where the system offers it: every save syncs its file.
    const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    home = shm ? new QTemporaryDir(QStringLiteral("/dev/shm/orvantor-fuzz-XXXXXX")) : new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path()));
    Messages::setHandler([](const QString &text) { messages().append(text); });
}

QStringList takeMessages()
{
    QStringList out;
    // Swapping hands back the messages in order and leaves the list empty.
    out.swap(messages());
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("the input file could not be written", __FILE__, __LINE__);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file yields empty bytes, so a later comparison fails.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void removeFile(const QString &path)
{
    QFile::remove(path);
}

void checkPreferenceRanges()
{
    using namespace orvantor;
    for (const PreferenceRow &row : preferenceRows()) {
        if (row.range)
            FUZZ_CHECK(row.range->contains(*std::get<int *>(row.member)));
    }
    using namespace Globals;
    FUZZ_CHECK(c5includeElements == AnyElements || c5number <= c5includeElements);
    FUZZ_CHECK(c3easyQuest || c3mediumQuest || c3wizardQuest);
    FUZZ_CHECK(c6EasyEq || c6MediumEq || c6WizardEq);
}

void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    std::abort();
}

} // namespace fuzz
