#include "app/shell/gui/Application.h"
#include "quiz/ScoreRecorderDefault.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends when the start window closes or on Quit, not when
    // its last window closes (the start window hides during a quiz).
    app.setQuitOnLastWindowClosed(false);
    orvantor::installMessageBoxes();
    // Finished quizzes record their scores in the score file.
    quiz::installScoreFileRecorder();
    if (!orvantor::startUp())
        return 0;
    return app.exec();
}
