#pragma once

#include "app/ScoreFile.h"
#include "quiz/ScoreRecorder.h"

namespace quiz {

// Makes the results windows record through the score file. Called once by
// the program at start-up; kept inline so that only the program links the
// score file's writer.
inline void installScoreFileRecorder()
{
    setScoreRecorder(&orvantor::recordScore);
}

} // namespace quiz
