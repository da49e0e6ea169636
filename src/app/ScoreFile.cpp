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
#include <limits>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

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

// Creates the missing file with its header line and the extra bytes, in one
// unbuffered write; false (and no file) when it cannot.
bool createWithHeader(const QString &path, const QByteArray &extra = QByteArray())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray content = headerBytes() + extra;
    const bool ok = file.write(content) == content.size();
    file.close();
    if (!ok) {
        file.remove();
        return false;
    }
    FileTypes::setTypeAndCreator(path, FileTypes::Preferences);
    return true;
}

// Appends one record line (with its line end) to the existing file in one
// unbuffered write. The record starts a line of its own: an empty file gets
// the header first, a last line without its line end (a cut-off record, a
// hand-edited file) gets one. On a failure the file is cut back, through its
// descriptor, to the length it had, so no half record stays behind.
bool appendRecord(const QString &path, const QByteArray &record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    QByteArray bytes;
    if (before == 0) {
        bytes = headerBytes();
    } else {
        char last = 0;
        if (!file.seek(before - 1) || file.read(&last, 1) != 1)
            return false;
        if (last != '\r' && last != '\n')
            bytes = "\r";
    }
    bytes += record;
    if (file.write(bytes) == bytes.size())
        return true;
    if (::ftruncate(file.handle(), before) != 0)
        qWarning("the score file could not be cut back after a failed write");
    return false;
}

// The text without control characters (CR, LF, Tab and the like) and the
// separator, which a record's name never holds.
QString withoutUnstorableCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    const QString sep = separator();
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar(Lozenge) || sep.contains(c))
            continue;
        kept.append(c);
    }
    return kept;
}

// The index a line of the file stands for: the whole number its first
// field (up to the first separator, as ScoreLines::separatorBytes gives it)
// begins with, read from the bytes as from the decoded line.
qint64 lineIndex(QByteArrayView line, QByteArrayView separatorBytes)
{
    return ScoreRecord::leadingIndex(ScoreRecord::field(line, separatorBytes, 1));
}

// An index as deletion compares it: a whole number of any length, its
// sign and its digits without leading zeros.
struct IndexKey
{
    bool negative = false;
    QByteArrayView digits;

    bool operator==(const IndexKey &other) const = default;
};

IndexKey indexKeyOf(QByteArrayView text)
{
    const ScoreRecord::WholeNumber number = ScoreRecord::wholeNumber(text);
    return {number.negative, text.sliced(number.start, number.length)};
}

// The largest index among the lines from element `from` on (0 when there
// is none).
qint64 largestIndex(const ScoreLines &lines, qsizetype from)
{
    const QByteArray separatorBytes = ScoreLines::separatorBytes(separator());
    qint64 largest = 0;
    for (qsizetype i = from; i < lines.size(); ++i)
        largest = std::max(largest, lineIndex(lines.bytesAt(i), separatorBytes));
    return largest;
}

// How long after a file's last change a version of it may still be shared
// by a further change: file times come from a clock that moves in ticks (a
// few milliseconds; whole seconds on some file systems).
constexpr qint64 RacyMarginNs = 2'000'000'000;

qint64 wallClockNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The file's version as the file system tells it, taken after `sinceNs`
// (the wall clock before the file was looked at); none when it cannot be
// told.
std::optional<ScoreLines::FileVersion> fileVersion(const QString &path, qint64 sinceNs)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    const auto ns = [](const timespec &t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    ScoreLines::FileVersion version;
    version.device = quint64(info.st_dev);
    version.inode = quint64(info.st_ino);
    version.size = qint64(info.st_size);
    version.modifiedNs = ns(info.st_mtim);
    version.changedNs = ns(info.st_ctim);
    version.racy = std::max(version.modifiedNs, version.changedNs) >= sinceNs - RacyMarginNs;
    return version;
}

// True when the loaded lines came from the file as it stands now, by what
// the file system tells (the bytes are not compared).
bool loadedLinesHold(const QString &path)
{
    const std::optional<ScoreLines::FileVersion> &source = Globals::scoreFile.source();
    const std::optional<ScoreLines::FileVersion> now = fileVersion(path, wallClockNs());
    return source && now && source->sameFile(*now);
}

void showLoadFailure()
{
    if (loadFailureShown)
        return;
    loadFailureShown = true;
    Messages::show(storageFailureMessage(
        QStringLiteral("Sorry, an error occured while loading the scores file (Error #9). ")));
}

// Above LargeScoreFileRecords loaded records the user is told once a run.
void warnOfALargeFile()
{
    if (Globals::scoreFile.size() - 1 <= LargeScoreFileRecords || Globals::fileFilledReminder)
        return;
    Globals::fileFilledReminder = true;
    Messages::show(QStringLiteral("The score file is getting very large.  Have your teacher "
                                  "remove some of the scores.")
                   + QStringLiteral("\n\n")
                   + QStringLiteral("Scores will not be lost with a large score file, but some "
                                    "parts of the program may perform slowly."));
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
    const QString name = withoutUnstorableCharacters(userName);
    return name.isEmpty() ? QStringLiteral("Anonymous") : name;
}

QString storedName(const QString &text)
{
    return MacRoman::decode(MacRoman::encode(withoutUnstorableCharacters(text)));
}

QString buildScoreOutput(int challengeNumber, int rightAnswers, int questions, double elapsedMs)
{
    ScoreRecord record;
    // One more than the last index; an index at the very top of the 64-bit
    // range (only ever typed in by hand) has no successor and is taken again.
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    record.index = Globals::lastScoreIndex < top ? Globals::lastScoreIndex + 1 : top;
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
    const QByteArray line =
        MacRoman::encode(buildScoreOutput(challengeNumber, rightAnswers, questions, elapsedMs));
    const bool exists = QFileInfo::exists(path);
    const bool linesHeldTheFile = exists && loadedLinesHold(path);
    const bool written = exists ? appendRecord(path, line + '\r') : createWithHeader(path, line + '\r');
    if (!written) {
        lockedSystemFolderError();
        return;
    }
    // The new record joins the loaded lines as a reload would read it back;
    // the file itself is read again at the next activation of the start
    // window, not for every quiz.
    if (!exists || Globals::scoreFile.isEmpty())
        Globals::scoreFile = ScoreLines{QString()};
    Globals::scoreFile.appendBytes(line);
    // Lines that held the file before hold it with the record too; the next
    // load makes sure of it by the bytes, as the file changed just now.
    if (linesHeldTheFile) {
        if (const std::optional<ScoreLines::FileVersion> version = fileVersion(path, wallClockNs()))
            Globals::scoreFile.setSource(*version);
    }
    Globals::lastScoreIndex = std::max(Globals::lastScoreIndex,
                                       largestIndex(Globals::scoreFile, Globals::scoreFile.size() - 1));
    warnOfALargeFile();
}

void loadScores()
{
    const QString path = scoreFilePath();

    // Lines that came from the file as it stands are not read again: the
    // start window loads at every activation. A version taken within a
    // clock tick of a change is checked against the file's bytes.
    const std::optional<ScoreLines::FileVersion> &source = Globals::scoreFile.source();
    const qint64 readAt = wallClockNs();
    const std::optional<ScoreLines::FileVersion> before = fileVersion(path, readAt);
    const bool sameVersion = source && before && source->sameFile(*before);
    if (sameVersion && !source->racy) {
        warnOfALargeFile();
        return;
    }

    if (!before && !QFileInfo::exists(path)) {
        Globals::scoreFile = ScoreLines{QString()};
        if (!createWithHeader(path))
            showLoadFailure();
        return;
    }

    QByteArray bytes;
    const bool read = readWholeFile(path, &bytes);
    const std::optional<ScoreLines::FileVersion> after = fileVersion(path, readAt);
    // The version that the bytes read are: the file did not change while
    // they were read.
    const bool steady = read && before && after && before->sameFile(*after);
    if (sameVersion && steady && Globals::scoreFile.holdsFileBytes(bytes)) {
        Globals::scoreFile.setSource(*after);
        warnOfALargeFile();
        return;
    }

    Globals::scoreFile = ScoreLines{QString()};
    if (!read) {
        showLoadFailure();
        return;
    }

    // The first line is the header. The file's bytes become the loaded
    // lines as they are, so no copy of them is left when a message box
    // holds the program.
    Globals::scoreFile = ScoreLines::fromFile(std::move(bytes), ScoreLines::FirstLine::EmptyPlace);
    if (steady)
        Globals::scoreFile.setSource(*after);
    // The next record takes one more than the largest index in the file, so
    // a damaged line can never make two records share an index.
    Globals::lastScoreIndex = largestIndex(Globals::scoreFile, 1);
    warnOfALargeFile();
}

void resetScoreLoadFailureNotice()
{
    loadFailureShown = false;
}

std::optional<ScoreLines> readScoreRecords()
{
    QByteArray bytes;
    if (!readWholeFile(scoreFilePath(), &bytes))
        return std::nullopt;
    return ScoreLines::fromFile(std::move(bytes), ScoreLines::FirstLine::Dropped);
}

bool deleteScoreRecords(QStringView index)
{
    const QString path = scoreFilePath();
    if (!QFileInfo::exists(path))
        return true;
    QByteArray bytes;
    if (!readWholeFile(path, &bytes))
        return false;

    const QByteArray separatorBytes = ScoreLines::separatorBytes(separator());
    const QByteArray header = MacRoman::encode(ScoreFileHeader);
    const QByteArray keyText = index.toLatin1();
    const IndexKey key = indexKeyOf(keyText);
    const QByteArrayView all(bytes);
    QByteArray kept;
    kept.reserve(bytes.size() + 1);
    bool dropped = false;
    qsizetype start = 0;
    while (start < all.size()) {
        const LineEnd end = findLineEnd(all, start);
        const QByteArrayView line = all.sliced(start, end.end - start);
        const bool isHeader = start == 0 || line.compare(header, Qt::CaseInsensitive) == 0;
        if (!isHeader && indexKeyOf(ScoreRecord::field(line, separatorBytes, 1)) == key) {
            dropped = true;
        } else {
            // The line with its own line end, byte for byte.
            kept += all.sliced(start, end.next - start);
        }
        start = end.next;
    }
    if (!dropped)
        return true;
    if (!replaceFile(path, kept))
        return false;
    FileTypes::setTypeAndCreator(path, FileTypes::Preferences);
    return true;
}

bool deleteAllScores()
{
    const QString path = scoreFilePath();
    if (!replaceFile(path, headerBytes()))
        return false;
    FileTypes::setTypeAndCreator(path, FileTypes::Preferences);
    Globals::scoreFile = ScoreLines{QString()};
    Globals::lastScoreIndex = 0;
    return true;
}

QString scoreDeletionFailureMessage()
{
    return QStringLiteral("Sorry, an error occured while deleting the scores file (Error #10). ")
           + storageFailureReason();
}

} // namespace orvantor
