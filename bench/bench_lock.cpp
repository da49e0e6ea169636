// One check of a typed password against the stored lock hash: the prompt
// makes it at every keystroke, so it must stay under about 100 ms.
#include "app/Lock.h"
#include "data/Globals.h"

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
    state.counters["iterations"] = lock::HashIterations;
}
BENCHMARK(BM_LockCheck)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
