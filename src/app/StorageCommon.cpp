#include "app/StorageCommon.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

#include <limits>

namespace orvantor {

QString storageFailureMessage(const QString &firstText)
{
    return firstText + QStringLiteral("The most likely reason for this is that your system (startup) disk ")
           + QStringLiteral("cannot be written to for some reason.  Perhaps it is a CD ")
           + QStringLiteral("or is somehow locked.  ")
           + QStringLiteral("If the problem continues, please write to support@vantorel.example.");
}

int leadingInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (value <= limit)
            value = value * 10 + (text[i].unicode() - u'0');
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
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
