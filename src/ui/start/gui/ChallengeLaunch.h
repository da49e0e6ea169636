#pragma once

// Starting a challenge from the start window: its six buttons and the Quiz
// menu's six items call these.

// True to go on with a launch. While the name reminder is on and no name is
// typed, asks (modally, within the start window) whether to go on without a
// name: "Yes" true, "No" false.
bool warnNoName();

// Each starts its challenge after warnNoName agreed.
void startScribe();
void startBlackSmith();
void startApprentice();
void startApothecary();
void startJourneyman();
void startOrvantor();
