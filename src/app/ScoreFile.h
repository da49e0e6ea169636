#pragma once

#include <QString>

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

} // namespace orvantor
