// Score file speed, warm: reading a file of 10,000 records into the shared
// lines (CR line ends as written, LF as an editor may leave them), and
// recording one quiz's score (one append; the record joins the loaded
// lines without a reload). bench_coldstart has the first-call figures.
#include "BenchScoreFile.h"
#include "app/Messages.h"
#include "app/Preferences.h"
#include "app/ScoreFile.h"
#include "data/Globals.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Records = 10000;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Every benchmark works in its own configuration home.
struct Home
{
    QTemporaryDir dir;
    Home()
    {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        Messages::setHandler([](const QString &) {});
        Globals::specialChar = QStringLiteral("\u25CA");
        Globals::fileFilledReminder = true; // the large-file warning is not under test
    }
};

// Loads a file of 10,000 records with these line ends again and again,
// each time into empty lines: lines that already hold the file as it
// stands are not read again, and that skip is not what this measures.
void loadRepeatedly(benchmark::State &state, const char *lineEnd)
{
    Home home;
    writeFile(orvantor::scoreFilePath(), scoreFileOf(Records, lineEnd));
    for (auto _ : state) {
        state.PauseTiming();
        Globals::scoreFile = ScoreLines();
        state.ResumeTiming();
        orvantor::loadScores();
        benchmark::DoNotOptimize(Globals::scoreFile.size());
    }
    if (Globals::scoreFile.size() != Records + 1)
        state.SkipWithError("wrong record count");
}

void BM_LoadScores10000(benchmark::State &state)
{
    loadRepeatedly(state, "\r");
}
BENCHMARK(BM_LoadScores10000)->Unit(benchmark::kMillisecond);

// The same file with LF line ends, as an editor may save it: read as fast.
void BM_LoadScores10000LineFeeds(benchmark::State &state)
{
    loadRepeatedly(state, "\n");
}
BENCHMARK(BM_LoadScores10000LineFeeds)->Unit(benchmark::kMillisecond);

// recordScore on a file of 10,000 records: the append alone, whatever the
// file's size.
void BM_RecordScore10000(benchmark::State &state)
{
    Home home;
    const QByteArray content = scoreFileOf(Records);
    const QString path = orvantor::scoreFilePath();
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(path, content);
        Globals::storedScore = false;
        Globals::lastScoreIndex = Records;
        state.ResumeTiming();
        orvantor::recordScore(3, 8, 10, 95000.0);
    }
}
BENCHMARK(BM_RecordScore10000)->Unit(benchmark::kMillisecond);

// recordScore on a file that holds the header only.
void BM_AppendOneRecord(benchmark::State &state)
{
    Home home;
    const QString path = orvantor::scoreFilePath();
    const QByteArray header = scoreFileOf(0);
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(path, header);
        Globals::storedScore = false;
        state.ResumeTiming();
        orvantor::recordScore(3, 8, 10, 95000.0);
    }
}
BENCHMARK(BM_AppendOneRecord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
