// Rebuilding the recent high scores from a large score file, as each
// keystroke in the start window's name field does.
#include "data/Globals.h"
#include "ui/start/RecentHighScores.h"
#include "ui/start/gui/StartWindow.h"

#include <QApplication>
#include <QTemporaryDir>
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

} // namespace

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
