/*
 * Builds the about box's texts when they are asked for: the version and credits lines, and the
 * build lines. The build lines name the compiler from its predefined macros, the Qt library the
 * program runs with, and the processor architecture.
 */
#include "ui/reference/AboutTexts.h"

#include <QStringList>
#include <QSysInfo>
#include <QtGlobal>

namespace about {

QString versionText()
{
    return QStringList{
        QStringLiteral("version 1.6.1"),
        QStringLiteral("General chemistry quiz software"),
        QStringLiteral("by Vantorel'"),
        QStringLiteral("All rights reserved."),
    }
        .join(QLatin1Char('\n'));
}

// Clang is tested first because it also defines __GNUC__. trimmed() drops any whitespace around
// the macro text.
QString compilerName()
{
#if defined(__clang__)
    return QStringLiteral("Clang ") + QString::fromLatin1(__clang_version__).trimmed();
#elif defined(__GNUC__)
    return QStringLiteral("GCC ") + QString::fromLatin1(__VERSION__).trimmed();
#else
    return QStringLiteral("unknown");
#endif
}

QString buildInformation()
{
    // qVersion() gives the Qt version loaded at run time, not the one built against. The version
    // line repeats the literal in versionText(), so the two change together.
    return QStringList{
        QStringLiteral("version 1.6.1"),
        QStringLiteral("compiler: ") + compilerName(),
        QStringLiteral("binary: Linux/Qt ") + QString::fromLatin1(qVersion()),
        QStringLiteral("running: ") + QSysInfo::currentCpuArchitecture(),
    }
        .join(QLatin1Char('\n'));
}

} // namespace about
