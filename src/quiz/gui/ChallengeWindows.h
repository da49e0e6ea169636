#pragma once

class QuizWindow;

// Where the quiz windows find one another by challenge number (1 Scribe,
// 2 Apprentice, 3 Orvantor, 5 Journeyman, 6 Apothecary, 7 Blacksmith).

// The challenge window of a number: the open one, or a new one, which
// starts a quiz as it opens. nullptr for a challenge whose window is not
// built into the program.
QuizWindow *challengeWindow(int challengeNumber);

// Shows the start window again (the results windows' "Menu").
void showStartWindow();
