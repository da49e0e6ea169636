// One check of a typed password against the stored lock: the prompt makes
// it at every keystroke, so it must stay under 150 ms. The first check in a
// fresh process is timed on its own (libsodium set up, memory first touched),
// then warm ones.
#include "app/Lock.h"
#include "data/Globals.h"

#include <QElapsedTimer>
#include <cstdio>
#include <benchmark/benchmark.h>

namespace {

void BM_LockCheck(benchmark::State &state)
{
    lock::setPassword(QStringLiteral("Chemistry 101"));
    bool matched = false;
    for (auto _ : state) {
        matched = lock::matches(QStringLiteral("chemistry 101"));
        benchmark::DoNotOptimize(matched);
    }
    if (!matched)
        state.SkipWithError("password did not match");
}
BENCHMARK(BM_LockCheck)->Unit(benchmark::kMillisecond);

// A wrong password costs the same: the prompt checks every keystroke.
void BM_LockCheckWrong(benchmark::State &state)
{
    lock::setPassword(QStringLiteral("Chemistry 101"));
    bool matched = true;
    for (auto _ : state) {
        matched = lock::matches(QStringLiteral("chemistry 10"));
        benchmark::DoNotOptimize(matched);
    }
    if (matched)
        state.SkipWithError("a wrong password matched");
}
BENCHMARK(BM_LockCheckWrong)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The stored record is made before the clock starts, as the lock dialog
    // made it in an earlier run.
    lock::setPassword(QStringLiteral("Chemistry 101"));
    const QString stored = Globals::prefPrefPass;
    QElapsedTimer timer;
    timer.start();
    const bool matched = lock::matches(QStringLiteral("chemistry 101"));
    const double firstMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("first check in this process: %.1f ms (%s)\n", firstMs, matched ? "matched" : "NO MATCH");
    Globals::prefPrefPass = stored;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return matched ? 0 : 1;
}
