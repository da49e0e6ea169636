// What a user waits for at start-up, measured cold: every measurement runs in
// a fresh process, with every lazy set-up (codecs, tables, first-touched
// memory) on the clock. The bench starts its own executable again with a
// --child argument; the child does one step of the start-up and prints the
// monotonic clock (shared by all processes) at the moments that matter and
// its resident memory, and the parent turns them into times from the moment
// it started the child.
//
//   coldDataLoad       the first loadDataSets() of a fresh process, American
//                      and British spelling (the time reported; goal < 1 ms);
//                      counters: process start to main(), to the end of the
//                      load, resident memory the load added
//   coldScoreFile      the first loadScores() of a fresh process on a file of
//                      10,000 records (goal < 3 ms) and of 100,000 records
//                      (goal < 30 ms); counters: records loaded, resident
//                      memory the load added
//   coldStartUp        process start to the start window's first paint, the
//                      program's own start-up steps (the time reported), with
//                      no score file, with one of 100,000 records and with
//                      one of 10,000 records whose first name is a normal one
//                      or one of a megabyte (goal: no more than 10 % slower);
//                      counters: to main(), to the end of the opening steps,
//                      to the recent scores read in, resident memory then,
//                      and that memory against a bare Qt program of the same
//                      widgets (bare_start_window, built beside this bench
//                      and linking Qt Widgets only) started the same way
//                      (goal with 100,000 records: at most 1.3 times). The
//                      program's start-up runs in a program of its own too
//                      (program_start_window, linking the program's
//                      libraries only): this bench's own library is no part
//                      of what a user's program takes.
//
// The start-up programs run on the display of the environment, or offscreen
// when there is none, each with a preferences folder of its own, already
// written by an unmeasured first run.
#include "BenchChild.h"
#include "BenchScoreFile.h"
#include "app/Messages.h"
#include "app/ScoreFile.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "data/Globals.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace benchchild;

// ---- The child side -------------------------------------------------------

// Prints: main() entered, load started, load ended, resident memory before
// and after the load.
int childDataLoad(int spelling)
{
    const qint64 atMain = nowNs();
    british::britishBuildTranslationTable(); // the load needs it, as at start-up
    Globals::prefspelling = spelling;
    const qint64 before = residentKb();
    const qint64 start = nowNs();
    orvantor::loadDataSets();
    const qint64 end = nowNs();
    printValues({atMain, start, end, before, residentKb()});
    return 0;
}

// Prints: main() entered, load started, load ended, resident memory before
// and after the load, records loaded. The score file is the one of the
// environment's preferences folder.
int childScoreFile()
{
    const qint64 atMain = nowNs();
    Messages::setHandler([](const QString &) {}); // the large-file warning is not timed
    Globals::specialChar = QStringLiteral("\u25CA");
    orvantor::scoreFilePath(); // the folder is found before the clock runs
    const qint64 before = residentKb();
    const qint64 start = nowNs();
    orvantor::loadScores();
    const qint64 end = nowNs();
    printValues({atMain, start, end, before, residentKb(), Globals::scoreFile.size() - 1});
    return 0;
}

// ---- The parent side ------------------------------------------------------

// Reports the median and the smallest of the measured times in milliseconds,
// besides the mean that Google Benchmark reports.
void addSpread(benchmark::State &state, const std::vector<double> &seconds)
{
    state.counters["median_ms"] = median(seconds) * 1e3;
    state.counters["min_ms"] = *std::min_element(seconds.begin(), seconds.end()) * 1e3;
}

// A preferences folder of the bench's own, with a score file of that many
// records (none at all for 0), and the environment that points a child at
// it.
struct Home
{
    QTemporaryDir dir;
    std::vector<std::string> env;

    explicit Home(int records, FirstName first = FirstName::Normal)
    {
        const std::string path = dir.path().toStdString();
        env = {"HOME=" + path, "XDG_CONFIG_HOME=" + path + "/config", "XDG_RUNTIME_DIR=" + path};
        if (records > 0 && !writeScoreFileInto(dir.path() + QStringLiteral("/config"), records, first))
            env.clear();
    }
};

void coldDataLoad(benchmark::State &state)
{
    const std::string spelling = std::to_string(state.range(0));
    std::vector<double> loads, toMain, toLoaded, added;
    for (auto _ : state) {
        const ChildRun run = runChild({"--child=load", spelling}, 5);
        if (run.values.empty()) {
            state.SkipWithError("the child process failed");
            return;
        }
        loads.push_back(run.seconds(2) - run.seconds(1));
        toMain.push_back(run.seconds(0));
        toLoaded.push_back(run.seconds(2));
        added.push_back(run.megabytes(4) - run.megabytes(3));
        state.SetIterationTime(loads.back());
    }
    addSpread(state, loads);
    state.counters["toMain_ms"] = median(toMain) * 1e3;
    state.counters["toLoaded_ms"] = median(toLoaded) * 1e3;
    state.counters["added_MB"] = median(added);
    state.SetLabel(state.range(0) == 2 ? "British spelling" : "American spelling");
}

void coldScoreFile(benchmark::State &state)
{
    const Home home(int(state.range(0)));
    if (home.env.empty()) {
        state.SkipWithError("the score file could not be written");
        return;
    }
    std::vector<double> loads, added;
    long long records = 0;
    for (auto _ : state) {
        const ChildRun run = runChild({"--child=scores"}, 6, home.env);
        if (run.values.empty()) {
            state.SkipWithError("the child process failed");
            return;
        }
        loads.push_back(run.seconds(2) - run.seconds(1));
        added.push_back(run.megabytes(4) - run.megabytes(3));
        records = run.values[5];
        state.SetIterationTime(loads.back());
    }
    addSpread(state, loads);
    state.counters["added_MB"] = median(added);
    state.counters["records"] = double(records);
}

void coldStartUp(benchmark::State &state)
{
    Home home(int(state.range(0)), FirstName(state.range(1)));
    if (home.env.empty()) {
        state.SkipWithError("the score file could not be written");
        return;
    }
    const std::string platform = windowPlatform(home.env);
    // The first start writes the preferences and opens the help window: not
    // the start a user waits for every day.
    const std::string program = siblingPath("program_start_window");
    if (runProgram(program, {}, 5, home.env).values.empty()) {
        state.SkipWithError("the program's start-up failed");
        return;
    }
    std::vector<double> shown, toMain, opened, toScores, residentMb, bareMb;
    for (auto _ : state) {
        const ChildRun run = runProgram(program, {}, 5, home.env);
        if (run.values.empty()) {
            state.SkipWithError("the program's start-up failed");
            return;
        }
        shown.push_back(run.seconds(2));
        toMain.push_back(run.seconds(0));
        opened.push_back(run.seconds(1));
        toScores.push_back(run.seconds(3));
        residentMb.push_back(run.megabytes(4));
        state.SetIterationTime(shown.back());
        // The bare window, between the program's runs, for the same
        // conditions; not timed.
        state.PauseTiming();
        const ChildRun bare = runProgram(siblingPath("bare_start_window"), {}, 5, home.env);
        state.ResumeTiming();
        if (bare.values.empty()) {
            state.SkipWithError("the bare window's child process failed");
            return;
        }
        bareMb.push_back(bare.megabytes(4));
    }
    addSpread(state, shown);
    state.counters["toMain_ms"] = median(toMain) * 1e3;
    state.counters["opened_ms"] = median(opened) * 1e3;
    state.counters["scoresIn_ms"] = median(toScores) * 1e3;
    state.counters["resident_MB"] = median(residentMb);
    state.counters["bare_MB"] = median(bareMb);
    state.counters["vs_bare"] = median(residentMb) / median(bareMb);
    state.SetLabel(platform
                   + (state.range(0) ? ", score file of " + std::to_string(state.range(0)) + " records"
                                     : ", no score file")
                   + (FirstName(state.range(1)) == FirstName::Megabyte ? ", a name of 1 MB" : ""));
}

} // namespace

BENCHMARK(coldDataLoad)->Arg(1)->Arg(2)->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(coldScoreFile)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(coldStartUp)
    ->Args({0, 0})
    ->Args({100000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--child=load") == 0)
        return childDataLoad(argc >= 3 ? std::atoi(argv[2]) : 1);
    if (argc >= 2 && std::strcmp(argv[1], "--child=scores") == 0)
        return childScoreFile();

    if (!findSelf())
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
