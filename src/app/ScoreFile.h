#pragma once

#include <QString>

// The score file: a header line, then one record a line, in Mac Roman with
// CR line ends, in the user's preferences folder.
namespace orvantor {

QString scoreFilePath();

// Appends this quiz's record, unless Globals::storedScore says it is already
// written, then reloads the file.
void recordScore(int challengeNumber, int rightAnswers, int questions, double elapsedMs);

// The record line (without a line end) for the next index.
QString buildScoreOutput(int challengeNumber, const QString &scoreText, const QString &elapsedText);

// Reads the file's record lines into Globals::scoreFile (from element 1) and
// the last index into Globals::lastScoreIndex.
void loadScores();

} // namespace orvantor
