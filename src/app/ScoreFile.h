#pragma once

#include "data/ScoreLines.h"

#include <QString>
#include <QStringView>

#include <optional>

// The score file: a header line, then one record a line, in Mac Roman with
// CR line ends, in the user's preferences folder.
namespace orvantor {

QString scoreFilePath();

// Appends this quiz's record, unless Globals::storedScore says it is already
// written, and adds it to the loaded lines (Globals::scoreFile,
// Globals::lastScoreIndex) without reading the file again.
void recordScore(int challengeNumber, int rightAnswers, int questions, double elapsedMs);

// The record line (without a line end) of a quiz that ends now, for the
// next index: the player's name as recorded, the date and time, the score
// and the elapsed whole milliseconds.
QString buildScoreOutput(int challengeNumber, int rightAnswers, int questions, double elapsedMs);

// Reads the file's record lines into Globals::scoreFile (from element 1) and
// the last index into Globals::lastScoreIndex.
void loadScores();

// ---- Added for the program and its windows -------------------------------

// The file's first line (without its line end).
inline const QString ScoreFileHeader = QStringLiteral("Orvantor's Challege Score File.  Do not edit.");

// Above this many records the user is warned once per run.
inline constexpr int LargeScoreFileRecords = 9000;

// Shows the message of a score that could not be written.
void lockedSystemFolderError();

// The name as a record holds it: without CR, LF, Tab, other control
// characters and the separator; "Anonymous" when nothing is left.
QString recordName(const QString &userName);

// loadScores reports a failure to read the file once per run; this makes
// the next failure show again (for a fresh run in tests).
void resetScoreLoadFailureNotice();

// ---- What the scores window does with the file ------------------------------

// A name, or a part of one, as the score file gives it back: what
// recordName keeps of it, each character Mac Roman cannot hold as "?". A
// player who typed a name with such characters finds their records by it.
QString storedName(const QString &text);

// The record lines of the file (every line after the first, from element
// 0), as loadScores reads them, without touching the loaded lines. Nothing
// when the file is missing or cannot be read.
std::optional<ScoreLines> readScoreRecords();

// Rewrites the file without every record whose index (the whole number its
// first field begins with) is the whole number that `index` begins with
// (the scores window's Index cell): numbers of any length, compared digit
// for digit with leading zeros aside, and 0 for a text without one. The
// first line and any line that reads as the header stay, and so does every
// byte of the kept lines. The new file is written whole beside the old one
// and renamed over it (type and creator set again): false, with the file
// exactly as it was and no temporary file left, when anything fails. A
// missing file stays missing, a file without such a record untouched.
bool deleteScoreRecords(QStringView index);

// Replaces the file, the same way, by one that holds only its header line,
// and empties the loaded lines (the next record gets index 1). False, with
// the file and the loaded lines as they were, when it cannot.
bool deleteAllScores();

// What the user is told when deleting scores fails ("(Error #10)").
QString scoreDeletionFailureMessage();

} // namespace orvantor
