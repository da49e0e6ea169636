#include "quiz/gui/ChallengeWindows.h"

#include "challenges/blacksmith/gui/C7Window.h"
#include "challenges/scribe/gui/C1Window.h"
#include "quiz/gui/QuizWindow.h"

bool isChallengeNumber(int challengeNumber)
{
    switch (challengeNumber) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}

QuizWindow *challengeWindow(int challengeNumber)
{
    switch (challengeNumber) {
    case 1:
        return c1Window();
    case 7:
        return c7Window();
    default:
        // The other challenges' windows are added here as they are built.
        return nullptr;
    }
}

const QPixmap *resultsPicture(int)
{
    return nullptr;
}

void showStartWindow()
{
}
