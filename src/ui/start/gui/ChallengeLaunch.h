#pragma once

// Starting a challenge from the start window: its six buttons and the Quiz
// menu's six items call startChallenge with the challenge's number.

// True to go on with a launch. While the name reminder is on and no name is
// typed, asks (modally, within the start window) whether to go on without a
// name: "Yes" true, "No" false.
bool warnNoName();

// Starts the challenge of that number after warnNoName agreed: the backdrop
// when the interface is blocked, the challenge window (a new quiz) in front
// of it, the naming reference closed, the start window hidden. A challenge
// whose window the program does not have yet goes no further than the
// question.
void startChallenge(int challengeNumber);
