// The password prompt's check, as a user meets it: the stored lock is an
// Argon2id record of "Chemistry 101" at the program's cost, made by the Lock
// dialog in an earlier run (so nothing of libsodium runs before the first
// measurement).
//
//   first check in this process      the keystroke that completes the
//                                    password to the window's opening
//                                    signal, in a fresh process (libsodium
//                                    set up, the worker thread started)
//   BM_CompletingKeystroke           the same, warm
//   BM_TypedAtOnce                   a 13-character password typed with no
//                                    pause between keys: the last key to
//                                    the opening signal (one check in
//                                    flight, then the newest text)
//   BM_KeystrokeOnEventLoop          what one keystroke costs the event
//                                    loop's thread while a check runs: the
//                                    field stays responsive
//
// Goal: the window opens within 150 ms of the completing keystroke, and a
// keystroke takes well under 1 ms of the event loop.
#include "app/Lock.h"
#include "data/Globals.h"
#include "ui/prefs/PasswordPrompt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString Password = QStringLiteral("Chemistry 101");
const QString StoredLock =
    QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$AqkH9q9C9ztiwwdOzzbmvQ$bXqogY/SMVdbM5cEzMH0UBYtPYKHp0rm8AaZ7+cDLk8");

// Hands the texts to the prompt one after another, as the field does, and
// waits for the opening signal: the milliseconds from the last text to it,
// or a negative number when it did not come.
double untilMatched(prefs::PasswordPrompt &prompt, const QStringList &texts)
{
    QEventLoop loop;
    bool matched = false;
    const auto connection = QObject::connect(&prompt, &prefs::PasswordPrompt::matched, &loop, [&] {
        matched = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    for (const QString &text : texts) {
        timer.start();
        prompt.textChanged(text);
    }
    if (!matched)
        loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(connection);
    // The field is emptied on a match, as the prompt's window does.
    prompt.textChanged(QString());
    return matched ? ms : -1.0;
}

QStringList keystrokes(const QString &password)
{
    QStringList texts;
    for (qsizetype n = 1; n <= password.size(); ++n)
        texts << password.left(n);
    return texts;
}

// Each iteration: the texts handed over, timed from the last to the match.
void timeUntilMatched(benchmark::State &state, const QStringList &texts)
{
    prefs::PasswordPrompt prompt;
    for (auto _ : state) {
        const double ms = untilMatched(prompt, texts);
        if (ms < 0) {
            state.SkipWithError("no match");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_CompletingKeystroke(benchmark::State &state)
{
    timeUntilMatched(state, {Password.toUpper()});
}
BENCHMARK(BM_CompletingKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TypedAtOnce(benchmark::State &state)
{
    timeUntilMatched(state, keystrokes(Password.toLower()));
}
BENCHMARK(BM_TypedAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KeystrokeOnEventLoop(benchmark::State &state)
{
    prefs::PasswordPrompt prompt;
    prompt.textChanged(QStringLiteral("x")); // a check runs from here on
    int n = 0;
    for (auto _ : state)
        prompt.textChanged(QStringLiteral("wrong %1").arg(++n));
    // Let the checks settle before the prompt goes.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!prompt.isChecking())
            loop.quit();
    });
    poll.start(5);
    loop.exec();
}
BENCHMARK(BM_KeystrokeOnEventLoop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Globals::prefPrefPass = StoredLock;

    {
        prefs::PasswordPrompt prompt;
        const double first = untilMatched(prompt, {Password.toLower()});
        std::printf("first check in this process: %.1f ms (%s)\n", first, first >= 0 ? "opened" : "NO MATCH");
        if (first < 0)
            return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
