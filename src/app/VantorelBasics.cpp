/*
 * Turns the binary-coded system-version reply into a version number by keeping the value of the
 * highest threshold it reaches, and at start-up shows the old-system message and asks the caller
 * to quit when that number is below 10.3.
 */
#include "app/VantorelBasics.h"

#include "app/Messages.h"
#include "platform/SystemVersion.h"

#include <array>
#include <utility>

namespace VantorelBasics {

namespace {
// The lowest version that runs the program.
constexpr double MinimumVersion = 10.3;
} // namespace

double returnOSversion(std::optional<qint32> reply)
{
    static constexpr std::array<std::pair<qint32, double>, 9> thresholds{{
        {0x800, 8.0},
        {0x850, 8.5},
        {0x900, 9.0},
        {0x920, 9.2},
        {0x1000, 10.0},
        {0x1010, 10.1},
        {0x1020, 10.2},
        {0x1030, 10.3},
        {0x1040, 10.4},
    }};
    double version = 7.0;
    if (!reply)
        return version;
    // The thresholds rise, so the last one reached wins: 0x1039 passes 0x1030 but not 0x1040 and
    // gives 10.3.
    for (const auto &[threshold, value] : thresholds) {
        if (*reply >= threshold)
            version = value;
    }
    return version;
}

double returnOSversion()
{
    return returnOSversion(platform::systemVersionReply());
}

QString oldSystemMessage()
{
    return QStringLiteral("This version of Orvantor's Challengerequires Linux with Qt 6.4 or later, "
                          "and will not run on earlier versions of Linux.")
           + QStringLiteral("\n\n")
           + QStringLiteral("Please visit https://www.vantorel.example to download a version for "
                            "your system.");
}

bool checkOSversion()
{
    // False lets the program go on; 10.3 itself passes.
    if (returnOSversion() >= MinimumVersion)
        return false;
    Messages::show(oldSystemMessage());
    return true;
}

} // namespace VantorelBasics
