#pragma once

// What the cold benches share: each measurement runs in a fresh process,
// this bench's own executable started again with a --child argument, which
// does one step, prints what it measured as whole numbers on one line and
// ends. The parent starts it and reads the numbers.

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace benchchild {

// The monotonic clock, the same in every process, in nanoseconds.
inline qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The process's resident memory in kB.
inline qint64 residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// The middle one of measured values (0 for none).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// What a child prints for its parent: the values on one line.
inline void printValues(std::initializer_list<qint64> values)
{
    for (qint64 v : values)
        std::printf("%lld ", static_cast<long long>(v));
    std::printf("\n");
    std::fflush(stdout);
}

// This executable, for the children; false when it cannot be found.
inline std::string &selfPath()
{
    static std::string path;
    return path;
}
inline bool findSelf()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return false;
    selfPath().assign(path, size_t(n));
    return true;
}

// What a child printed, and when it was started; no values when it failed.
struct ChildRun
{
    qint64 started = 0;
    std::vector<long long> values;

    // A value that is a nowNs() stamp, in seconds from the start of the child.
    double seconds(size_t i) const { return double(values.at(i) - started) * 1e-9; }
    // A value that is a residentKb() figure, in MB.
    double megabytes(size_t i) const { return double(values.at(i)) / 1024; }
};

// A program built beside this executable, by its name.
inline std::string siblingPath(const std::string &name)
{
    const std::string &self = selfPath();
    return self.substr(0, self.rfind('/') + 1) + name;
}

// Starts the program with the arguments, the environment changed by the
// "NAME=value" entries, its error output discarded, and reads what it
// prints. No values unless it printed `count` of them and ended well.
inline ChildRun runProgram(const std::string &program, const std::vector<std::string> &args, size_t count,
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
    std::vector<std::string> argStrings{program};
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
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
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
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return run;
    const char *p = text.c_str();
    char *end = nullptr;
    for (long long value = std::strtoll(p, &end, 10); end != p; value = std::strtoll(p, &end, 10)) {
        run.values.push_back(value);
        p = end;
    }
    if (run.values.size() != count)
        run.values.clear();
    return run;
}

// This executable started again, as runProgram starts a program.
inline ChildRun runChild(const std::vector<std::string> &args, size_t count,
                         const std::vector<std::string> &extraEnv = {})
{
    return runProgram(selfPath(), args, count, extraEnv);
}

// The platform the children show their windows on: the display of the
// environment, or offscreen (added to the environment) when there is none.
inline std::string windowPlatform(std::vector<std::string> &env)
{
    const std::string chosen = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    if (!chosen.empty())
        return chosen;
    if (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return "the display";
    env.push_back("QT_QPA_PLATFORM=offscreen");
    return "offscreen";
}

} // namespace benchchild
