#include "app/StorageCommon.h"

#include "app/Messages.h"
#include "data/ScoreRecord.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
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
