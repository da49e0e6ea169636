// The one file that names the concrete challenge windows: the quiz windows,
// the results windows and the start window reach them by challenge number
// through quiz/gui/ChallengeWindows.h, which this file defines. A new
// challenge window is registered here with one line; its texts, pictures and
// menu item are already in the challenge catalogue (quiz/ChallengeCatalogue).

#include "app/gui/Windows.h"
#include "challenges/apothecary/gui/C6Window.h"
#include "challenges/apprentice/gui/C2Window.h"
#include "challenges/blacksmith/gui/C7Window.h"
#include "challenges/journeyman/gui/C5Window.h"
#include "challenges/orvantor/gui/C3Window.h"
#include "challenges/scribe/gui/C1Window.h"
#include "quiz/gui/ChallengeWindows.h"
#include "ui/start/gui/StartWindow.h"

#include <QApplication>
#include <QScreen>

namespace {

struct Registration
{
    int challengeNumber;
    // The challenge's open window, or a new one (shown, its quiz started).
    QuizWindow *(*window)();
};

const Registration Registrations[] = {
    {1, [] { return static_cast<QuizWindow *>(c1Window()); }},
    {7, [] { return static_cast<QuizWindow *>(c7Window()); }},
    {6, [] { return static_cast<QuizWindow *>(c6Window()); }},
    {5, [] { return static_cast<QuizWindow *>(c5Window()); }},
    {3, [] { return static_cast<QuizWindow *>(c3Window()); }},
    {2, [] { return static_cast<QuizWindow *>(c2Window()); }},
};

const Registration *registration(int challengeNumber)
{
    for (const Registration &r : Registrations) {
        if (r.challengeNumber == challengeNumber)
            return &r;
    }
    return nullptr;
}

} // namespace

bool hasChallengeWindow(int challengeNumber)
{
    return registration(challengeNumber) != nullptr;
}

QuizWindow *challengeWindow(int challengeNumber)
{
    const Registration *r = registration(challengeNumber);
    return r ? r->window() : nullptr;
}

void showStartWindow()
{
    Windows::show(startWindow());
}

QScreen *startWindowScreen()
{
    // Asked without making a start window: one made now would show.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<StartWindow *>(window))
            return window->screen();
    }
    return QGuiApplication::primaryScreen();
}
