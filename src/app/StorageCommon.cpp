#include "app/StorageCommon.h"

#include "app/Messages.h"
#include "data/ScoreRecord.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <limits>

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

LineEnd findLineEnd(QByteArrayView bytes, qsizetype from)
{
    const char *begin = bytes.data();
    const qsizetype size = bytes.size();
    if (from >= size)
        return {size, size};
    // The first CR or LF; memchr for each keeps the scan at memory speed.
    const void *cr = std::memchr(begin + from, '\r', size_t(size - from));
    const qsizetype crAt = cr ? static_cast<const char *>(cr) - begin : size;
    const void *lf = std::memchr(begin + from, '\n', size_t(crAt - from));
    const qsizetype end = lf ? static_cast<const char *>(lf) - begin : crAt;
    if (end == size)
        return {size, size};
    if (begin[end] == '\r' && end + 1 < size && begin[end + 1] == '\n')
        return {end, end + 2};
    return {end, end + 1};
}

QList<QByteArrayView> splitLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const LineEnd line = findLineEnd(bytes, start);
        lines.append(bytes.sliced(start, line.end - start));
        start = line.next;
    }
    return lines;
}

qsizetype countLineEndBytes(QByteArrayView bytes)
{
    // One plain pass the compiler can vectorize.
    qsizetype count = 0;
    for (const char c : bytes)
        count += (c == '\r') + (c == '\n');
    return count;
}

bool replaceFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The buffered bytes are flushed and checked here: a flush that fails
    // inside commit() would go unnoticed, and the cut file would replace
    // the old one.
    if (file.write(content) != content.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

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
