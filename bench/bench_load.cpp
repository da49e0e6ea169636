// Start-up cost of turning the built-in data texts into the tables.
#include "data/British.h"
#include "data/DataLoader.h"
#include "data/DataTextStore.h"
#include "data/Globals.h"

#include <QFile>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// A build without some of the question or equation banks gets stand-ins of
// the shipped size, so that the figure always covers a full load.
void standInForMissingBanks()
{
    const QString question = QStringLiteral(
        "Which element is a yellow solid that burns with a blue flame to give sulfur dioxide, a "
        "colorless gas with a sharp odor?");
    const QString equation = QStringLiteral("2Al + Fe2O3 > Al2O3 + 2Fe");
    const QString description =
        QStringLiteral("Aluminum powder reduces iron oxide in a very hot, bright reaction.");
    // Each bank gives its resource name, its line count and its kind: equation lines carry a tab
    // and description on every third line (0, 3, 6…), and question lines are "nul" on every tenth
    // from index 2, so 500 lines hold 50 of them.
    struct Bank { const char *label; int lines; bool equations; };
    for (const Bank &bank : {Bank{"easyQuestDat", 500, false}, Bank{"medQuestDat", 420, false},
                             Bank{"wizardQuestDat", 330, false}, Bank{"easyEqDat", 79, true},
                             Bank{"medEqDat", 54, true}, Bank{"wizardEqDat", 33, true}}) {
        const QString label = QString::fromLatin1(bank.label);
        // A bank found in the resources is left alone; only the missing ones get an override.
        if (QFile::exists(QStringLiteral(":/datatexts/") + label))
            continue;
        QStringList lines;
        for (int i = 0; i < bank.lines; ++i) {
            if (bank.equations)
                lines << (i % 3 == 0 ? equation + u'\t' + description : equation);
            else
                lines << (i % 10 == 2 ? QStringLiteral("nul") : question);
        }
        // The lines are joined with carriage returns, so 79 lines give 78 separators.
        DataTextStore::setTextOverride(label, lines.join(u'\r'));
    }
}

void BM_LoadDataSets(benchmark::State &state)
{
    // Both are run once, outside the timed loop.
    british::britishBuildTranslationTable();
    standInForMissingBanks();
    const int spelling = int(state.range(0));
    for (auto _ : state) {
        // Resetting the globals and setting the spelling are untimed, so each iteration times only
        // the load, from the initial state.
        state.PauseTiming();
        Globals::resetToInitialState();
        Globals::prefspelling = spelling;
        state.ResumeTiming();
        orvantor::loadDataSets();
        benchmark::DoNotOptimize(Globals::totalEasyOrvantor);
    }
    // Argument 2 reads as British and any other value as American.
    state.SetLabel(spelling == 2 ? "British spelling" : "American spelling");
}

} // namespace

BENCHMARK(BM_LoadDataSets)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
