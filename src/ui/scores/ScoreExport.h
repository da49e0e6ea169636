#pragma once

#include "data/ScoreLines.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The score export: the whole score file as a tab-separated listing for a
// spreadsheet or a text editor, written where the user chooses. UTF-8 text,
// a CR after every line, one Tab between cells, no quoting; a heading line,
// then one row per record of the file, whatever the scores window shows.
namespace scores {

inline const QString ExportDialogTitle = QStringLiteral("Export scores file");

// The name the save dialog suggests: "Orvantor's Challenge Scores [" + the
// date in the system's short form + "].txt", a "/" of the date (which no
// file name can hold) written as "-".
QString exportFileName(const QDate &date);

// The export type pop-up: each item's caption and the creator code the
// exported file gets; the file type is always "TEXT".
struct ExportType
{
    QString caption;
    QString creator;
};
const QList<ExportType> &exportTypes();
inline const QString ExportFileType = QStringLiteral("TEXT");

// What a Ctrl+click on the blank area beside the export button says when it
// reveals the pop-up.
QString exportTypeWarning();

// A cell as the listing writes it: a Tab, CR or LF becomes a blank (a row
// stays one row of eight cells), and a text that begins with "=", "+", "-"
// or "@" gets a "'" before it (a spreadsheet shows it instead of running it
// as a formula).
QString exportCell(QStringView text);

// The listing of the record lines (the score file's lines after its first
// one): the heading, then per line its index, name and date as stored, the
// challenge's word ("Unknown" for any other field), the right answers and
// the questions as stored, the fraction right (0.8; an empty cell without a
// usable total) and the elapsed seconds (45). Lines without any field are
// no records and give no row.
QByteArray exportText(const QStringList &recordLines, QStringView separator);
QByteArray exportText(const ScoreLines &recordLines, QStringView separator);

// How an export ended.
enum class ExportOutcome {
    Written,
    // The chosen file is one the program keeps in its folder (the score
    // file, the preferences file, the earlier versions' file, a temporary
    // file of one of them): replacing it would lose what it holds.
    ProtectedTarget,
    // The score file is missing or cannot be read.
    ScoreFileUnreadable,
    // The chosen file cannot be written whole (a folder that cannot be
    // written to, a full disk).
    NotWritten,
};

// True when the path names a file the program keeps in its folder: the
// score file, the preferences file, the earlier versions' file (there or
// not), the score file's "-temp" name or a rewrite's temporary name of any
// of them; by another path too (a link to the file or to its folder, ".."
// steps, another hard link, a second mount of the folder): a file there is
// known by its device and inode, one not there by its folder's and its name.
// A kept file that is itself a link protects the place it leads to too.
bool isProtectedTarget(const QString &path);

// Writes the listing of the score file to the path, with the export's file
// type and the creator code. The file is written whole beside the target
// and renamed over it only when complete: a file already there is replaced,
// never added to, and stays as it was when the export fails. What an
// earlier export to the same path left there when it was killed goes first.
ExportOutcome exportScoreFile(const QString &path, const QString &creator);

// What the user is told when an export did not end in Written (empty for
// Written).
QString exportMessage(ExportOutcome outcome, const QString &path);

} // namespace scores
