// One check of a typed password against the stored lock: the prompt makes
// it at every keystroke, so it must stay under 150 ms. The first check in a
// fresh process is timed on its own (libsodium set up, memory first touched),
// then warm ones.
//
// Telling the kind of a stored value (BM_ClassifyStoredValue), which
// start-up and each opening of the prompt do: under 1 ms for a value of any
// size, hand-edited ones of 10 MB included. And start-up's load of a
// preferences file whose lock is 10 MB of "$".
#include "app/Lock.h"
#include "app/Messages.h"
#include "app/Preferences.h"
#include "data/Globals.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QList>
#include <string>
#include <utility>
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

// Telling what kind a stored value is, as start-up and the password prompt
// do, for values of any size a hand edit may leave: under 1 ms each.
void BM_ClassifyStoredValue(benchmark::State &state, const QString &stored)
{
    lock::StoredForm form{};
    for (auto _ : state) {
        form = lock::storedForm(stored);
        benchmark::DoNotOptimize(form);
    }
}

QString megabytes(int mb, const QString &start, QChar filler)
{
    return start + QString(qsizetype(mb) << 20, filler);
}

QString framedForm(const QString &password)
{
    QString out = lock::passwordLeadIn;
    for (QChar c : password)
        out += QStringLiteral("%1 ").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return out + lock::passwordLeadOut;
}

const int registered = [] {
    // A record of "Chemistry 101" as the Lock dialog made it in an earlier
    // run (no hash runs before main's first check).
    const QString argon = QStringLiteral(
        "$argon2id$v=19$m=65536,t=2,p=1$AqkH9q9C9ztiwwdOzzbmvQ$bXqogY/SMVdbM5cEzMH0UBYtPYKHp0rm8AaZ7+cDLk8");
    const QList<std::pair<const char *, QString>> values{
        {"Argon2id record", argon},
        {"framed, 13 characters", framedForm(QStringLiteral("Chemistry 101"))},
        {"framed, the longest password", framedForm(QString(lock::LongestPassword, QLatin1Char('x')))},
        {"1 MB of $", megabytes(1, QString(), QLatin1Char('$'))},
        {"10 MB of $", megabytes(10, QString(), QLatin1Char('$'))},
        {"Argon2id prefix, then 10 MB", megabytes(10, QStringLiteral("$argon2id$"), QLatin1Char('$'))},
        {"PBKDF2 prefix, then 10 MB", megabytes(10, QStringLiteral("$pbkdf2-sha256$"), QLatin1Char('$'))},
        {"lead-in, then 10 MB of codes", megabytes(10, lock::passwordLeadIn, QLatin1Char('4'))},
        {"10 MB of blanks", megabytes(10, QString(), QLatin1Char(' '))},
    };
    for (const auto &[name, value] : values) {
        benchmark::RegisterBenchmark((std::string("BM_ClassifyStoredValue/") + name).c_str(),
                                     BM_ClassifyStoredValue, value)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

// The start-up's reading of a preferences file whose lock is a hand-edited
// 10 MB of "$" (a lock nothing opens, written back as it is), the file
// rewritten as start-up does.
void BM_LoadPreferencesWithDamagedLock(benchmark::State &state)
{
    QTemporaryDir home;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    Messages::setHandler([](const QString &) {});
    const QByteArray file = "prefPrefPass=" + QByteArray(qsizetype(state.range(0)) << 20, '$').toBase64() + "\r";
    for (auto _ : state) {
        state.PauseTiming();
        QFile out(orvantor::preferencesFilePath());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size()) {
            state.SkipWithError("the file could not be written");
            break;
        }
        out.close();
        state.ResumeTiming();
        orvantor::loadPreferences();
    }
    if (!lock::isSet() || Globals::prefPrefPass.size() != state.range(0) << 20)
        state.SkipWithError("the lock was not read back as it stands");
    Messages::setHandler({});
    qputenv("XDG_CONFIG_HOME", previous);
}
BENCHMARK(BM_LoadPreferencesWithDamagedLock)->Arg(10)->Unit(benchmark::kMillisecond);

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
