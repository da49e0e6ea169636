#pragma once

#include <QString>

// The texts of the about box.
namespace about {

inline const QString Title = QStringLiteral("About Orvantor's Challenge...");
inline const QString ProgramName = QStringLiteral("Orvantor's Challenge™");

// The version and credits text the box opens with.
QString versionText();

// What the About command shows instead while Ctrl or Alt is held.
inline const QString HiddenText = QStringLiteral("Hlc mtjgxyqo txjk, gldb!");

// The four build lines behind the hidden spot: version, compiler, kind of
// program file and processor, joined by line ends.
QString buildInformation();

// The compiler that built the program, with its release ("GCC 12.2.0").
QString compilerName();

} // namespace about
