#pragma once

#include "app/Messages.h"
#include "data/Globals.h"

#include <QString>
#include <QStringList>

// Shared helpers for the tests.
namespace TestSupport {

// Path of a file in tests/fixtures.
QString fixture(const QString &name);

// Collects every message the core shows while it lives; puts the previous
// handler (none) back when it goes.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    QStringList texts;
};

// Puts Globals back to the state of process start when it goes, and at once.
class GlobalsGuard
{
public:
    GlobalsGuard() { Globals::resetToInitialState(); }
    ~GlobalsGuard() { Globals::resetToInitialState(); }
};

} // namespace TestSupport
