#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: a configuration home of its own, the
// messages the core shows, files in and out, and the checks on what the
// readers leave in Globals.
namespace fuzz {

// Points XDG_CONFIG_HOME at a fresh temporary folder, catches the core's
// messages and sets the score separator. Once per process.
void setUp();

// The messages shown since the last call, then forgets them.
QStringList takeMessages();

void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
void removeFile(const QString &path);

// Every preference with a range holds a value within it, the Journeyman's
// count is within its pool, each difficulty trio has a level on.
void checkPreferenceRanges();

[[noreturn]] void fail(const char *what, const char *file, int line);

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzz::fail(#condition, __FILE__, __LINE__);                                            \
    } while (false)
