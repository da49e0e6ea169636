#include "data/LineEnds.h"

#include <algorithm>
#include <cstring>

namespace orvantor {

LineEnd findLineEnd(QByteArrayView bytes, qsizetype from)
{
    const char *begin = bytes.data();
    const qsizetype size = bytes.size();
    // The first CR or LF, looked for with memchr a block at a time: a text
    // without any CR (or any LF) is not searched to its end for every line.
    constexpr qsizetype Block = 256;
    for (qsizetype at = from; at < size; at += Block) {
        const qsizetype blockEnd = std::min(size, at + Block);
        const void *cr = std::memchr(begin + at, '\r', size_t(blockEnd - at));
        const qsizetype crAt = cr ? static_cast<const char *>(cr) - begin : blockEnd;
        const void *lf = std::memchr(begin + at, '\n', size_t(crAt - at));
        const qsizetype end = lf ? static_cast<const char *>(lf) - begin : crAt;
        if (end == blockEnd)
            continue;
        if (begin[end] == '\r' && end + 1 < size && begin[end + 1] == '\n')
            return {end, end + 2};
        return {end, end + 1};
    }
    return {size, size};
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

} // namespace orvantor
