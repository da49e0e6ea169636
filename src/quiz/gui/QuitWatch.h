#pragma once

// Whether the application is on its way out. Quitting asks every window to
// close; the quiz windows, which otherwise answer a close by stopping the
// quiz or going back to the menu, then simply let it happen.
namespace QuitWatch {

// Starts watching for the application's quit request (once; later calls do
// nothing). The quiz windows call it when they are made.
void watch();

// True from the moment the application is asked to quit until the request
// has run its course (it stays true when the program then ends).
bool isQuitting();

} // namespace QuitWatch
