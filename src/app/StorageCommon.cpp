#include "app/StorageCommon.h"

#include "app/Messages.h"

#include <QFile>

#include <limits>

namespace orvantor {

QString storageFailureMessage(const QString &firstText)
{
    return firstText + QStringLiteral("The most likely reason for this is that your system (startup) disk ")
           + QStringLiteral("cannot be written to for some reason.  Perhaps it is a CD ")
           + QStringLiteral("or is somehow locked.  ")
           + QStringLiteral("If the problem continues, please write to ") + Messages::ContactAddress
           + QLatin1Char('.');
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

QList<QByteArrayView> splitAtCR(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\r', start);
        if (end < 0)
            end = bytes.size();
        lines.append(bytes.sliced(start, end - start));
        start = end + 1;
    }
    return lines;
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
