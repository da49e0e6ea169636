// Cold start-up figures: what a user waits for is the first call in a fresh
// process, with every lazy set-up (codecs, tables, first-touched memory) on
// the clock. Each measurement starts this program again with --child; the
// child times the one call and reports it, and its resident memory, to the
// parent, which reports them as the iteration's time (manual timing).
//
//   cold data load:       orvantor::loadDataSets (goal < 1 ms)
//   cold score file:      orvantor::loadScores on 10,000 records (goal < 3 ms)
//                         and on 100,000 records (goal < 30 ms)
#include "BenchScoreFile.h"
#include "app/Messages.h"
#include "app/ScoreFile.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "data/Globals.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

QString self;

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

// ---- The child: one call, timed ------------------------------------------------

int child(const char *what)
{
    Messages::setHandler([](const QString &) {});
    Globals::specialChar = QStringLiteral("\u25CA");
    QElapsedTimer timer;
    long before = 0;
    if (std::strcmp(what, "data") == 0) {
        british::britishBuildTranslationTable();
        Globals::prefspelling = 1;
        before = residentKiB();
        timer.start();
        orvantor::loadDataSets();
    } else if (std::strcmp(what, "scores") == 0) {
        orvantor::scoreFilePath(); // the folder is found before the clock runs
        before = residentKiB();
        timer.start();
        orvantor::loadScores();
    } else {
        return 2;
    }
    const qint64 ns = timer.nsecsElapsed();
    std::printf("%lld %ld %ld %lld\n", static_cast<long long>(ns), before, residentKiB(),
                static_cast<long long>(Globals::scoreFile.size() - 1));
    return 0;
}

// ---- The parent: a fresh child per iteration ------------------------------------

void runCold(benchmark::State &state, const QString &what, const QString &configHome)
{
    double rssGrowth = 0;
    qint64 loaded = 0;
    for (auto _ : state) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!configHome.isEmpty())
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        process.setProcessEnvironment(env);
        process.start(self, {QStringLiteral("--child"), what});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the child did not finish");
            return;
        }
        const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 4) {
            state.SkipWithError("the child reported nothing");
            return;
        }
        state.SetIterationTime(double(fields[0].toLongLong()) / 1e9);
        rssGrowth += double(fields[2].toLong() - fields[1].toLong()) / 1024.0;
        loaded = fields[3].toLongLong();
    }
    state.counters["rss_growth_MiB"] = benchmark::Counter(rssGrowth, benchmark::Counter::kAvgIterations);
    if (what == QLatin1String("scores"))
        state.counters["records"] = double(loaded);
}

void BM_ColdDataLoad(benchmark::State &state)
{
    runCold(state, QStringLiteral("data"), QString());
}
BENCHMARK(BM_ColdDataLoad)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ColdScoreFile(benchmark::State &state)
{
    QTemporaryDir home;
    const int records = int(state.range(0));
    QDir().mkpath(home.path() + QStringLiteral("/orvantor"));
    QFile file(home.path() + QStringLiteral("/orvantor/Orvantor Challenge Scores"));
    const QByteArray bytes = scoreFileOf(records);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the score file could not be written");
        return;
    }
    file.close();
    runCold(state, QStringLiteral("scores"), home.path());
}
BENCHMARK(BM_ColdScoreFile)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2]);
    QCoreApplication app(argc, argv);
    self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
