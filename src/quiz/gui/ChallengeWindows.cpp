#include "quiz/gui/ChallengeWindows.h"

#include "app/gui/Windows.h"
#include "challenges/blacksmith/gui/C7Window.h"
#include "challenges/scribe/gui/C1Window.h"
#include "quiz/gui/QuizWindow.h"
#include "ui/start/gui/StartWindow.h"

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

void showStartWindow()
{
    Windows::show(startWindow());
}
