#include "quiz/gui/ChallengeWindows.h"

#include "app/gui/Pictures.h"
#include "app/gui/Windows.h"
#include "challenges/blacksmith/gui/C7Window.h"
#include "challenges/scribe/gui/C1Window.h"
#include "quiz/gui/QuizWindow.h"
#include "ui/start/gui/StartWindow.h"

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

const QPixmap *resultsPicture(int challengeNumber)
{
    switch (challengeNumber) {
    case 1:
        return Pictures::Scribescore();
    case 2:
        return Pictures::Apprenticescore();
    case 3:
        return Pictures::Orvantor2score();
    case 5:
        return Pictures::Journeymanscore();
    case 6:
        return Pictures::Apothecaryscore();
    case 7:
        return Pictures::smithyscore();
    default:
        return nullptr;
    }
}

void showStartWindow()
{
    Windows::show(startWindow());
}
