#pragma once

#include <functional>

// How a finished quiz gets its score recorded. The program installs the
// score file's writer at start-up (see ScoreRecorderDefault.h); tests install
// one that captures the call. With none installed nothing is recorded.
namespace quiz {

using ScoreRecorder =
    std::function<void(int challengeNumber, int rightAnswers, int questions, double elapsedMs)>;

void setScoreRecorder(ScoreRecorder recorder);
void recordScore(int challengeNumber, int rightAnswers, int questions, double elapsedMs);

} // namespace quiz
