#include "ui/scores/ScoreExport.h"

#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "app/StorageCommon.h"
#include "data/Globals.h"
#include "data/ScoreRecord.h"
#include "platform/FileTypes.h"
#include "quiz/ChallengeCatalogue.h"
#include "ui/scores/ScoreListing.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <optional>

#include <sys/stat.h>

namespace scores {

namespace {

const QString Tab = QStringLiteral("\t");

// The cell of an export's Challenge column: field 3 compared as text.
QString challengeCell(QStringView field)
{
    for (const quiz::ChallengeRow &row : quiz::challenges()) {
        if (field == QString::number(row.number))
            return row.word;
    }
    return QStringLiteral("Unknown");
}

// A computed number's cell: empty when the number is not finite.
QString numberCell(double value)
{
    return std::isfinite(value) ? ScoreRecord::plainNumber(value) : QString();
}

QString exportRow(QStringView line, QStringView separator)
{
    const QStringView score = ScoreRecord::field(line, separator, 5);
    const qsizetype slash = score.indexOf(u'/');
    const QStringView right = slash < 0 ? score : score.first(slash);
    const QStringView questions = slash < 0 ? QStringView() : ScoreRecord::field(score, u"/", 2);
    const double total = ScoreRecord::leadingNumber(questions);
    const double seconds = ScoreRecord::leadingNumber(ScoreRecord::field(line, separator, 6)) / 1000.0;

    QString row;
    row.reserve(line.size() + 40);
    row += exportCell(ScoreRecord::field(line, separator, 1));
    row += Tab + exportCell(ScoreRecord::field(line, separator, 2));
    row += Tab + challengeCell(ScoreRecord::field(line, separator, 3));
    row += Tab + exportCell(ScoreRecord::field(line, separator, 4));
    row += Tab + exportCell(right);
    row += Tab + exportCell(questions);
    // Without a total the cell stays empty; nothing is divided by 0.
    row += Tab + (total != 0 ? numberCell(ScoreRecord::leadingNumber(right) / total) : QString());
    row += Tab + numberCell(seconds);
    return row;
}

// A file or folder as the file system knows it: its device and inode
// (after links), whatever path reaches it.
struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity &) const = default;
};

std::optional<Identity> identityOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return Identity{info.st_dev, info.st_ino};
}

// Where a path leads, that file there or not: its folder's identity and its
// name, and the file's own identity when it exists. Every path to a folder
// (a link to it, a second mount of it) gives the same place.
struct Place
{
    std::optional<Identity> folder;
    QString name;
    std::optional<Identity> file;

    explicit Place(const QString &path)
        : folder(identityOf(QFileInfo(path).absolutePath())), name(QFileInfo(path).fileName()),
          file(identityOf(path))
    {
    }

    // In the same folder as the other place.
    bool inFolderOf(const Place &other) const { return folder && folder == other.folder; }

    // One file: by identity where both exist (another hard link too), else
    // by the folder and the name.
    bool sameFile(const Place &other) const
    {
        if (file && other.file)
            return file == other.file;
        return inFolderOf(other) && name == other.name;
    }
};

} // namespace

QString exportFileName(const QDate &date)
{
    QString shortDate = QLocale().toString(date, QLocale::ShortFormat);
    shortDate.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QStringLiteral("Orvantor's Challenge Scores [") + shortDate + QStringLiteral("].txt");
}

const QList<ExportType> &exportTypes()
{
    static const QList<ExportType> types{
        {QStringLiteral("AppleWorks/ClarisWorks"), QStringLiteral("BOBO")},
        {QStringLiteral("Microsoft Excel"), QStringLiteral("XCEL")},
        {QStringLiteral("BBEdit"), QStringLiteral("R*ch")},
        {QStringLiteral("TextWrangler"), QStringLiteral("!Rch")},
    };
    return types;
}

QString exportTypeWarning()
{
    return QStringLiteral("Warning!  This feature is somewhat untested.  That's why it was hidden.  "
                          "You access it by control-clicking on the blank area beside 'Export Score "
                          "File...'")
           + QStringLiteral("\n\n") + QStringLiteral("Hidden features aren't guaranteed to work!");
}

QString exportCell(QStringView text)
{
    QString cell = text.toString();
    for (QChar &c : cell) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    if (!cell.isEmpty() && (cell.front() == u'=' || cell.front() == u'+' || cell.front() == u'-'
                            || cell.front() == u'@'))
        cell.prepend(QLatin1Char('\''));
    return cell;
}

namespace {

// The listing of `count` record lines; lineAt(i, text) puts line i into text.
template <typename LineAt>
QByteArray listingOf(qsizetype count, LineAt lineAt, QStringView separator)
{
    QString text = QStringLiteral("Index\tName\tChallenge\tDate and Time\tCorrect Answers\t"
                                  "Total Questions\tPercent Correct\tElapsed Time (sec)\r");
    QString line;
    for (qsizetype i = 0; i < count; ++i) {
        lineAt(i, line);
        if (isBlankLine(line, separator))
            continue;
        text += exportRow(line, separator);
        text += QLatin1Char('\r');
    }
    return text.toUtf8();
}

} // namespace

QByteArray exportText(const QStringList &recordLines, QStringView separator)
{
    return listingOf(
        recordLines.size(), [&recordLines](qsizetype i, QString &line) { line = recordLines.at(i); },
        separator);
}

QByteArray exportText(const ScoreLines &recordLines, QStringView separator)
{
    // Each line decoded into one text, used again from line to line.
    return listingOf(
        recordLines.size(), [&recordLines](qsizetype i, QString &line) { recordLines.decodeLine(i, line); },
        separator);
}

bool isProtectedTarget(const QString &path)
{
    // Where the export would write: the file the path's links lead to.
    const Place written(orvantor::finalPath(path));
    QStringList kept = orvantor::keptFiles();
    kept << orvantor::scoreFilePath() + QStringLiteral("-temp");
    for (const QString &file : std::as_const(kept)) {
        // A kept file that is a link is written where the link leads, and
        // its rewrites' temporary files stand there: both places count.
        for (const QString &place : {file, orvantor::finalPath(file)}) {
            const Place keptPlace(place);
            if (written.sameFile(keptPlace))
                return true;
            // A rewrite's temporary file of a kept file, beside it.
            if (written.inFolderOf(keptPlace) && orvantor::isTemporaryName(written.name, keptPlace.name))
                return true;
        }
    }
    return false;
}

ExportOutcome exportScoreFile(const QString &path, const QString &creator)
{
    if (isProtectedTarget(path))
        return ExportOutcome::ProtectedTarget;
    const std::optional<ScoreLines> lines = orvantor::readScoreRecords();
    if (!lines)
        return ExportOutcome::ScoreFileUnreadable;
    // What an earlier export to this place left when it was killed.
    orvantor::removeLeftoverTemporaries(path);
    if (!orvantor::replaceFile(path, exportText(*lines, Globals::specialChar)))
        return ExportOutcome::NotWritten;
    FileTypes::setTypeAndCreator(path, {ExportFileType, creator});
    return ExportOutcome::Written;
}

QString exportMessage(ExportOutcome outcome, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    switch (outcome) {
    case ExportOutcome::Written:
        break;
    case ExportOutcome::ProtectedTarget:
        return QStringLiteral("The scores cannot be exported to \"%1\": the program keeps its scores "
                              "or its preferences there.  Please choose another name.")
            .arg(name);
    case ExportOutcome::ScoreFileUnreadable:
        return QStringLiteral("Sorry, the scores could not be exported because the score file "
                              "could not be read.  Nothing was written.");
    case ExportOutcome::NotWritten:
        return QStringLiteral("Sorry, the scores could not be exported to \"%1\".  The folder cannot "
                              "be written to or the disk is full.  Nothing was written there.")
            .arg(name);
    }
    return QString();
}

} // namespace scores
