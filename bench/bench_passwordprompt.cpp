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
//   BM_TypedAtPace/<gap>             the password typed key by key with
//                                    <gap> ms between keys, the event loop
//                                    running meanwhile: the last key to the
//                                    opening signal, and that time as a
//                                    multiple of one check alone, timed
//                                    between the rounds ("checks")
//   BM_KeystrokeOnEventLoop          what one keystroke costs the event
//                                    loop's thread while a check runs: the
//                                    field stays responsive
//   BM_KeystrokeDamagedLock/<MB>     the same with a hand-edited stored
//                                    value of that many megabytes of "$"
//
// Goal: the window opens within 150 ms of the completing keystroke, and
// within 1.2 checks of the last key typed at any pace; a keystroke takes
// well under 1 ms of the event loop, whatever the stored value.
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

// The keys handed over `gapMs` apart, the event loop running in between
// (so that finished checks are heard as they end); the milliseconds from
// the last key to the opening signal, negative when it did not come.
double typedAtPace(prefs::PasswordPrompt &prompt, const QStringList &texts, int gapMs)
{
    QEventLoop loop;
    bool matched = false;
    QElapsedTimer sinceLast;
    double ms = -1;
    const auto connection = QObject::connect(&prompt, &prefs::PasswordPrompt::matched, &loop, [&] {
        matched = true;
        ms = double(sinceLast.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    qsizetype next = 0;
    QTimer keys;
    keys.setTimerType(Qt::PreciseTimer);
    QObject::connect(&keys, &QTimer::timeout, &loop, [&] {
        sinceLast.start();
        prompt.textChanged(texts.at(next++));
        if (next == texts.size())
            keys.stop();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    keys.start(gapMs);
    loop.exec();
    QObject::disconnect(connection);
    prompt.textChanged(QString());
    // Let the checks of the earlier keys end before the next round.
    while (prompt.isChecking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return matched ? ms : -1.0;
}

// Each iteration also times one check alone (the completing keystroke with
// nothing else running), untimed for the benchmark itself, so that
// "checks" compares the two under the same load.
void BM_TypedAtPace(benchmark::State &state)
{
    const int gapMs = int(state.range(0));
    prefs::PasswordPrompt prompt;
    const QStringList texts = keystrokes(Password.toLower());
    double typed = 0;
    double alone = 0;
    for (auto _ : state) {
        const double ms = typedAtPace(prompt, texts, gapMs);
        const double oneCheck = untilMatched(prompt, {Password.toUpper()});
        if (ms < 0 || oneCheck < 0) {
            state.SkipWithError("no match");
            break;
        }
        typed += ms;
        alone += oneCheck;
        state.SetIterationTime(ms / 1000.0);
    }
    if (alone > 0)
        state.counters["checks"] = typed / alone;
}
BENCHMARK(BM_TypedAtPace)->Arg(40)->Arg(60)->Arg(80)->Arg(120)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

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

// A stored value nothing opens, as large as a hand edit may make it: the
// prompt says so once and checks nothing; each keystroke must still cost
// next to nothing.
void BM_KeystrokeDamagedLock(benchmark::State &state)
{
    const QString stored = Globals::prefPrefPass;
    Globals::prefPrefPass = QString(qsizetype(state.range(0)) << 20, QLatin1Char('$'));
    prefs::PasswordPrompt prompt;
    prompt.opened();
    int n = 0;
    for (auto _ : state)
        prompt.textChanged(QStringLiteral("wrong %1").arg(++n));
    Globals::prefPrefPass = stored;
}
BENCHMARK(BM_KeystrokeDamagedLock)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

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
