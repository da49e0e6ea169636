#pragma once

class QScreen;
class QuizWindow;

// Where the quiz windows find the concrete challenge windows and the start
// window without naming them: these are defined by the program's one
// registration file, src/app/shell/gui/ChallengeRegistry.cpp, which names
// every challenge window and the start window. Nothing below the shell
// includes a challenge window's header.

// True when the program has a window for the challenge number.
bool hasChallengeWindow(int challengeNumber);

// The challenge window of a number: the open one, or a new one, which is
// shown and starts a quiz as it opens. nullptr for a challenge whose window
// is not built into the program.
QuizWindow *challengeWindow(int challengeNumber);

// Shows the start window again (the results windows' "Menu").
void showStartWindow();

// The screen the start window is on, where the quiz and results windows
// open; the primary screen when there is no start window.
QScreen *startWindowScreen();
