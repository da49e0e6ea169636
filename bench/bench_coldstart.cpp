// What a user waits for at start-up, measured cold: every measurement runs in
// a fresh process. The bench starts its own executable again with a --child
// argument; the child does one step of the start-up and prints the monotonic
// clock (shared by all processes) at the moments that matter, and the parent
// turns them into times from the moment it started the child.
//
//   coldDataLoad       the first loadDataSets() of a fresh process (the time
//                      reported); counters: process start to main() and
//                      process start to the end of the load
//   coldStartUp        process start to the start window's first paint, the
//                      program's own start-up steps (the time reported);
//                      counters: to main(), to the end of the opening steps,
//                      resident memory at the first paint
//
// The start-up child runs on the display of the environment, or offscreen
// when there is none, with a preferences folder of its own, already written
// by an unmeasured first run.
#include "app/shell/gui/Application.h"
#include "data/British.h"
#include "data/DataLoader.h"
#include "data/Globals.h"
#include "quiz/ScoreRecorderDefault.h"
#include "ui/start/gui/StartWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void printValues(std::initializer_list<qint64> values)
{
    for (qint64 v : values)
        std::printf("%lld ", static_cast<long long>(v));
    std::printf("\n");
    std::fflush(stdout);
}

// ---- The child side -------------------------------------------------------

// Prints: main() entered, load started, load ended.
int childDataLoad(int spelling)
{
    const qint64 atMain = nowNs();
    british::britishBuildTranslationTable(); // the load needs it, as at start-up
    Globals::prefspelling = spelling;
    const qint64 start = nowNs();
    orvantor::loadDataSets();
    const qint64 end = nowNs();
    printValues({atMain, start, end});
    return 0;
}

// The process's resident memory in kB.
qint64 residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// Sees the start window's first paint, then stamps once that paint is done.
class FirstPaint : public QObject
{
public:
    qint64 atMain = 0;
    qint64 openingDone = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()
            && qobject_cast<StartWindow *>(static_cast<QWidget *>(watched)->window())) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                printValues({atMain, openingDone, nowNs(), residentKb()});
                // Nothing after the first paint is measured.
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

// Prints: main() entered, opening steps done, start window painted, and the
// resident memory then. Does what the program's main() does.
int childStartUp(int argc, char **argv)
{
    FirstPaint watcher;
    watcher.atMain = nowNs();
    QApplication app(argc, argv);
    app.installEventFilter(&watcher);
    app.setQuitOnLastWindowClosed(false);
    orvantor::installMessageBoxes();
    quiz::installScoreFileRecorder();
    if (!orvantor::startUp())
        return 1;
    watcher.openingDone = nowNs();
    QTimer::singleShot(10000, [] { std::_Exit(2); });
    return app.exec();
}

// ---- The parent side ------------------------------------------------------

std::string selfPath;

// What the child printed, and when it was started; no values when it failed.
struct ChildRun
{
    qint64 started = 0;
    std::vector<long long> values;

    // Stamp i in seconds from the start of the child.
    double seconds(size_t i) const { return double(values.at(i) - started) * 1e-9; }
};

ChildRun runChild(const std::vector<std::string> &args,
                             const std::vector<std::string> &extraEnv = {})
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string &x) {
            return entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
        });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{selfPath};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    ChildRun run;
    if (pipe2(out, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    run.started = nowNs();
    const int spawned = posix_spawn(&pid, selfPath.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while (spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) != 0) {
        if (n > 0)
            text.append(buffer, size_t(n));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return run;
    const char *p = text.c_str();
    char *end = nullptr;
    for (long long value = std::strtoll(p, &end, 10); end != p; value = std::strtoll(p, &end, 10)) {
        run.values.push_back(value);
        p = end;
    }
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Reports the median and the smallest of the measured times in milliseconds,
// besides the mean that Google Benchmark reports.
void addSpread(benchmark::State &state, const std::vector<double> &seconds)
{
    state.counters["median_ms"] = median(seconds) * 1e3;
    state.counters["min_ms"] = *std::min_element(seconds.begin(), seconds.end()) * 1e3;
}

void coldDataLoad(benchmark::State &state)
{
    const std::string spelling = std::to_string(state.range(0));
    std::vector<double> loads, toMain, toLoaded;
    for (auto _ : state) {
        const ChildRun run = runChild({"--child=load", spelling});
        if (run.values.size() != 3) {
            state.SkipWithError("the child process failed");
            return;
        }
        loads.push_back(run.seconds(2) - run.seconds(1));
        toMain.push_back(run.seconds(0));
        toLoaded.push_back(run.seconds(2));
        state.SetIterationTime(loads.back());
    }
    addSpread(state, loads);
    state.counters["toMain_ms"] = median(toMain) * 1e3;
    state.counters["toLoaded_ms"] = median(toLoaded) * 1e3;
    state.SetLabel(state.range(0) == 2 ? "British spelling" : "American spelling");
}

void coldStartUp(benchmark::State &state)
{
    QTemporaryDir home;
    const std::string dir = home.path().toStdString();
    std::vector<std::string> env{"HOME=" + dir, "XDG_CONFIG_HOME=" + dir + "/config",
                                 "XDG_RUNTIME_DIR=" + dir};
    std::string platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    if (platform.empty()) {
        if (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
            platform = "the display";
        } else {
            platform = "offscreen";
            env.push_back("QT_QPA_PLATFORM=offscreen");
        }
    }
    // The first start writes the preferences and opens the help window: not
    // the start a user waits for every day.
    if (runChild({"--child=startup"}, env).values.size() != 4) {
        state.SkipWithError("the child process failed");
        return;
    }
    std::vector<double> shown, toMain, opened, residentMb;
    for (auto _ : state) {
        const ChildRun run = runChild({"--child=startup"}, env);
        if (run.values.size() != 4) {
            state.SkipWithError("the child process failed");
            return;
        }
        shown.push_back(run.seconds(2));
        toMain.push_back(run.seconds(0));
        opened.push_back(run.seconds(1));
        residentMb.push_back(double(run.values[3]) / 1024);
        state.SetIterationTime(shown.back());
    }
    addSpread(state, shown);
    state.counters["toMain_ms"] = median(toMain) * 1e3;
    state.counters["opened_ms"] = median(opened) * 1e3;
    state.counters["resident_MB"] = median(residentMb);
    state.SetLabel(platform);
}

} // namespace

BENCHMARK(coldDataLoad)->Arg(1)->Arg(2)->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(coldStartUp)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--child=load") == 0)
        return childDataLoad(argc >= 3 ? std::atoi(argv[2]) : 1);
    if (argc >= 2 && std::strcmp(argv[1], "--child=startup") == 0)
        return childStartUp(argc, argv);

    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return 1;
    selfPath.assign(path, size_t(n));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
