#include "app/ScoreFile.h"

#include "app/Messages.h"
#include "app/Preferences.h"
#include "app/StorageCommon.h"
#include "data/Globals.h"
#include "data/ScoreRecord.h"
#include "platform/FileTypes.h"
#include "platform/MacRoman.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace orvantor {

namespace {

const QString ScoreFileName = QStringLiteral("Orvantor Challenge Scores");
// The separator of a record's fields, byte 0xD7 on disk.
constexpr char16_t Lozenge = u'\u25CA';

bool loadFailureShown = false;

QByteArray headerBytes()
{
    return MacRoman::encode(ScoreFileHeader) + '\r';
}

QString separator()
{
    return Globals::specialChar.isEmpty() ? QString(QChar(Lozenge)) : Globals::specialChar;
}

// Creates the missing file with its header line; false when it cannot.
bool createWithHeader(const QString &path, const QByteArray &extra = QByteArray())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray content = headerBytes() + extra;
    const bool ok = file.write(content) == content.size() && file.flush();
    file.close();
    if (!ok) {
        file.remove();
        return false;
    }
    FileTypes::setTypeAndCreator(path, FileTypes::Preferences);
    return true;
}

// Appends the bytes in one write; on a failure the file is cut back to the
// length it had, so no half record stays behind.
bool appendToFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const qint64 before = file.size();
    const bool ok = file.write(bytes) == bytes.size() && file.flush();
    if (!ok && !file.isSequential())
        file.resize(before);
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

void showLoadFailure()
{
    if (loadFailureShown)
        return;
    loadFailureShown = true;
    Messages::show(storageFailureMessage(
        QStringLiteral("Sorry, an error occured while loading the scores file (Error #9). ")));
}


} // namespace

QString scoreFilePath()
{
    return preferencesFolder() + QLatin1Char('/') + ScoreFileName;
}

void lockedSystemFolderError()
{
    Messages::show(
        QStringLiteral("Error #003:  Sorry, I can't save your preferences and/or scores because this "
                       "computer's preferences folder is locked or inaccessible.")
        + QStringLiteral("\n\n")
        + QStringLiteral("This is probably because you started up from a CD, or it's possible that "
                         "your startup drive may be full.  Proceed with caution."));
}

QString recordName(const QString &userName)
{
    QString name;
    name.reserve(userName.size());
    const QString sep = separator();
    for (QChar c : userName) {
        if (c.category() == QChar::Other_Control || c == QChar(Lozenge) || sep.contains(c))
            continue;
        name.append(c);
    }
    return name.isEmpty() ? QStringLiteral("Anonymous") : name;
}

QString buildScoreOutput(int challengeNumber, int rightAnswers, int questions, double elapsedMs)
{
    ScoreRecord record;
    record.index = Globals::lastScoreIndex + qint64(1);
    record.name = recordName(Globals::userName);
    record.challenge = challengeNumber;
    record.dateTime = ScoreRecord::dateTimeText(QDateTime::currentDateTime());
    record.score = rightAnswers;
    record.questions = questions;
    // Whole milliseconds, written without a fraction or an exponent.
    record.elapsedMs = std::isfinite(elapsedMs) ? std::round(elapsedMs) : 0.0;
    return record.format(separator());
}

void recordScore(int challengeNumber, int rightAnswers, int questions, double elapsedMs)
{
    if (Globals::storedScore)
        return;
    // Set before the file is touched: one record per quiz, even when the
    // write fails.
    Globals::storedScore = true;

    const QString path = scoreFilePath();
    const QByteArray record =
        MacRoman::encode(buildScoreOutput(challengeNumber, rightAnswers, questions, elapsedMs)) + '\r';

    const bool written = QFileInfo::exists(path) ? appendToFile(path, record)
                                                 : createWithHeader(path, record);
    if (!written) {
        lockedSystemFolderError();
        return;
    }
    loadScores();
}

void loadScores()
{
    Globals::scoreFile = QStringList{QString()};
    const QString path = scoreFilePath();

    if (!QFileInfo::exists(path)) {
        if (!createWithHeader(path))
            showLoadFailure();
        return;
    }

    QByteArray bytes;
    if (!readWholeFile(path, &bytes)) {
        showLoadFailure();
        return;
    }

    // CR is the same byte in Mac Roman as in Unicode, so the whole file is
    // decoded once and then cut into lines; the first line is the header.
    const QString text = MacRoman::decode(bytes);
    QStringList &lines = Globals::scoreFile;
    qsizetype start = text.indexOf(QLatin1Char('\r'));
    start = start < 0 ? text.size() : start + 1;
    const QString sep = separator();
    bool anyRecord = false;
    int largestIndex = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\r'), start);
        if (end < 0)
            end = text.size();
        const QStringView line = QStringView(text).sliced(start, end - start);
        lines.append(line.toString());
        const int index = leadingInteger(ScoreRecord::field(line, sep, 1));
        largestIndex = anyRecord ? std::max(largestIndex, index) : index;
        anyRecord = true;
        start = end + 1;
    }
    // The next record takes one more than the largest index in the file, so
    // a damaged line can never make two records share an index.
    Globals::lastScoreIndex = anyRecord ? std::max(largestIndex, 0) : 0;

    if (lines.size() - 1 > LargeScoreFileRecords && !Globals::fileFilledReminder) {
        Globals::fileFilledReminder = true;
        Messages::show(QStringLiteral("The score file is getting very large.  Have your teacher "
                                      "remove some of the scores.")
                       + QStringLiteral("\n\n")
                       + QStringLiteral("Scores will not be lost with a large score file, but some "
                                        "parts of the program may perform slowly."));
    }
}

void resetScoreLoadFailureNotice()
{
    loadFailureShown = false;
}

} // namespace orvantor
