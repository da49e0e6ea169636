// Rebuilding the recent high scores from a large score file, as each
// keystroke in the start window's name field does; the start window's
// activation (the score file loaded, the list rebuilt) on a file of 100,000
// records, the file unchanged since it was loaded (as when a message box in
// front closes) or grown by the program's own record (as when a quiz's
// results go back to the start window); and a keystroke in the name field
// (the list rebuilt and painted) with a name of a megabyte in the file
// against a normal name (goal: no more than 10 % slower).
#include "BenchScoreFile.h"
#include "app/Messages.h"
#include "app/ScoreFile.h"
#include "data/Globals.h"
#include "ui/start/RecentHighScores.h"
#include "ui/start/gui/StartWindow.h"

#include "ui/widgets/gui/SelectEditField.h"
#include "ui/widgets/gui/ShadedListbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

void loadScoreLines(int count)
{
    const QString sep = QString(QChar(0x25CA));
    const QStringList names{"Deder", "Vudiruza", "Anonymous", "Durazozo", "Mia Holt", "Kim",
                            "Tomas", "Lin", "Everyoneson", "Alba Rose"};
    Globals::specialChar = sep;
    Globals::scoreFile = ScoreLines{QString()};
    for (int i = 1; i <= count; ++i) {
        const int questions = 10 + (i % 3) * 5;
        const int right = (i * 7919) % (questions + 1);
        Globals::scoreFile.append(QStringList{QString::number(i), names.at(i % names.size()),
                                              QString::number(1 + i % 7), QStringLiteral("3/4/08 8:00 AM"),
                                              QString::number(right) + "/" + QString::number(questions),
                                              QString::number(1000 * (i % 600))}
                                      .join(sep));
    }
}

void everyone(benchmark::State &state)
{
    loadScoreLines(int(state.range(0)));
    RecentHighScores list;
    for (auto _ : state) {
        list.buildTopScoreList(RecentHighScores::EveryoneHeading);
        benchmark::DoNotOptimize(list.rows());
    }
}

void typedName(benchmark::State &state)
{
    loadScoreLines(int(state.range(0)));
    RecentHighScores list;
    const QString heading = RecentHighScores::headingFor(QStringLiteral("de"));
    for (auto _ : state) {
        list.buildTopScoreList(heading);
        benchmark::DoNotOptimize(list.rows());
    }
}

// The whole refresh of the shown window: heading, build and the eleven rows.
void startWindowRefresh(benchmark::State &state)
{
    loadScoreLines(int(state.range(0)));
    StartWindow *window = startWindow();
    Globals::userName = QStringLiteral("de");
    for (auto _ : state)
        window->displayTop10();
    Globals::userName.clear();
}

// The score file of the benchmark's arguments (records, a first name of a
// megabyte or not) written where the program finds it, and loaded.
StartWindow *windowOnAFileOf(int records, FirstName first)
{
    Messages::setHandler([](const QString &) {});
    Globals::specialChar = QString(QChar(0x25CA));
    Globals::fileFilledReminder = true; // the large-file warning is not timed
    Globals::userName.clear();
    writeScoreFileInto(qEnvironmentVariable("XDG_CONFIG_HOME"), records, first);
    StartWindow *window = startWindow();
    window->activate();
    return window;
}

void activation(benchmark::State &state)
{
    const bool afterQuiz = state.range(1) == 1;
    StartWindow *window = windowOnAFileOf(int(state.range(0)), FirstName::Normal);
    // A file that has not changed for a while, as a user's has.
    if (!afterQuiz)
        QThread::msleep(2100);
    window->activate();
    for (auto _ : state) {
        if (afterQuiz) {
            state.PauseTiming();
            Globals::storedScore = false;
            orvantor::recordScore(1, 8, 10, 95000.0);
            state.ResumeTiming();
        }
        window->activate();
    }
    state.SetLabel(afterQuiz ? "after the program's own record" : "the file as loaded");
}

// A key in the name field: "7" (the players whose name holds a 7), then
// Backspace (everyone), each with the list painted.
void nameKeystroke(benchmark::State &state)
{
    StartWindow *window = windowOnAFileOf(int(state.range(0)), FirstName(state.range(1)));
    const auto type = [window](int key, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window->nameEntryField(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window->nameEntryField(), &release);
        window->ListBox1()->viewport()->repaint();
    };
    window->nameEntryField()->clear();
    for (auto _ : state) {
        type(Qt::Key_7, QStringLiteral("7"));
        type(Qt::Key_Backspace, QString());
    }
    state.SetLabel(FirstName(state.range(1)) == FirstName::Megabyte ? "a name of 1 MB" : "normal names");
}

} // namespace

BENCHMARK(activation)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(nameKeystroke)->Args({10000, 0})->Args({10000, 1})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(everyone)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(typedName)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(startWindowRefresh)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The start window reads the score file when it comes to the front:
    // keep it away from the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
