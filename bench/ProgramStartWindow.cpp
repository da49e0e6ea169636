// The program's start-up as its main() does it, with the stamps of a
// start-up child (BenchStamps.h): what bench_coldstart measures against the
// bare Qt program beside it. A program of its own that links the program's
// libraries and nothing else (no benchmark library), so that what it prints
// is what the program itself takes.
#include "BenchStamps.h"
#include "app/shell/gui/Application.h"
#include "data/Globals.h"
#include "quiz/ScoreRecorderDefault.h"
#include "ui/start/gui/StartWindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

int main(int argc, char **argv)
{
    benchchild::Stamps stamps;
    stamps.atMain = benchchild::nowNs();
    stamps.isWatched = [](QWidget *window) { return qobject_cast<StartWindow *>(window) != nullptr; };
    // The start window's first activation reads the score file, which
    // always leaves at least the header's place in the list.
    Globals::scoreFile.clear();
    stamps.isReady = [] { return !Globals::scoreFile.isEmpty(); };
    QApplication app(argc, argv);
    app.installEventFilter(&stamps);
    app.setQuitOnLastWindowClosed(false);
    orvantor::installMessageBoxes();
    quiz::installScoreFileRecorder();
    if (!orvantor::startUp())
        return 1;
    stamps.openingDone = benchchild::nowNs();
    QTimer::singleShot(10000, [] { std::_Exit(2); });
    return app.exec();
}
