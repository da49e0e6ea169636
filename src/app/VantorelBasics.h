#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The operating-system version check made at start-up.
namespace VantorelBasics {

// The version number for a binary-coded system-version reply (0x1039 for
// 10.3.9): the value of the highest threshold the reply reaches, from 8.0
// at 0x800 to 10.4 at 0x1040; 7.0 when none is reached or the query failed.
double returnOSversion(std::optional<qint32> reply);

// The same for the running system.
double returnOSversion();

// The text shown when the system is too old.
QString oldSystemMessage();

// Shows oldSystemMessage() when the running system is below 10.3; returns
// true when the program must then quit (with status 0).
bool checkOSversion();

} // namespace VantorelBasics
