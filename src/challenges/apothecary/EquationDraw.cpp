/*
 * Maps the Apothecary's three levels to labels, colours, preference switches and their banks in
 * Globals, and draws the next equation. drawEquation picks a level from a random number and skips
 * levels that are off or empty. It then picks an index in that level's bank that is not already in
 * its history, and starts the history over once the bank is used up.
 */
#include "challenges/apothecary/EquationDraw.h"

#include "app/Routines.h"
#include "data/Globals.h"

#include <array>

namespace apothecary {

namespace {
constexpr std::array<Level, 3> AllLevels{Level::Easy, Level::Medium, Level::Wizard};
} // namespace

QString levelLabel(Level level)
{
    switch (level) {
    case Level::Easy:
        return QStringLiteral("Easy Equation");
    case Level::Medium:
        return QStringLiteral("Medium Equation");
    case Level::Wizard:
        // Wizard falls through to the shared return, so any other Level value also gets the Wizard
        // result; the switches below follow the same pattern.
        break;
    }
    return QStringLiteral("Wizard Equation");
}

Rgb levelColour(Level level)
{
    switch (level) {
    case Level::Easy:
        return {0, 155, 0};
    case Level::Medium:
        return {0, 125, 255};
    case Level::Wizard:
        break;
    }
    return Red;
}

Level levelOfDraw(int d)
{
    // 40 or less gives Easy, 41 to 80 gives Medium, and anything above 80 gives Wizard.
    if (d <= 40)
        return Level::Easy;
    if (d <= 80)
        return Level::Medium;
    return Level::Wizard;
}

LevelChoice LevelChoice::fromPreferences()
{
    return {Globals::c6EasyEq, Globals::c6MediumEq, Globals::c6WizardEq};
}

bool LevelChoice::isOn(Level level) const
{
    switch (level) {
    case Level::Easy:
        return easy;
    case Level::Medium:
        return medium;
    case Level::Wizard:
        break;
    }
    return wizard;
}

LevelBank levelBank(Level level)
{
    using namespace Globals;
    switch (level) {
    case Level::Easy:
        return {eEasyApothecary, eEasyApothecaryDescription, totalEasyApothecary, previousEEasy};
    case Level::Medium:
        return {eMediumApothecary, eMediumApothecaryDescription, totalMediumApothecary,
                previousEMedium};
    case Level::Wizard:
        break;
    }
    return {eWizardApothecary, eWizardApothecaryDescription, totalWizardApothecary, previousEWizard};
}

QString missingEquationText(int index, Level level)
{
    return QStringLiteral("Error-Apothecary: Tried to access item %1 of question type %2 which "
                          "doesn't exist.")
        .arg(index)
        .arg(int(level));
}

EquationDraw drawEquation(LevelChoice levels)
{
    // With every level switched off, Easy is played rather than nothing.
    if (!levels.isAnyOn())
        levels.easy = true;

    const auto inPlay = [&levels](Level level) {
        return levels.isOn(level) && levelBank(level).count >= 1;
    };
    bool anyInPlay = false;
    for (Level level : AllLevels)
        anyInPlay = anyInPlay || inPlay(level);
    // When no chosen level has an equation, the failure names the first chosen level and index 0.
    if (!anyInPlay) {
        for (Level level : AllLevels) {
            if (levels.isOn(level))
                return {std::nullopt, missingEquationText(0, level)};
        }
    }

    for (;;) {
        const Level level = levelOfDraw(orvantor::roundedPick(100));
        if (!inPlay(level))
            continue;
        LevelBank bank = levelBank(level);

        // A level hands out n - 1 different equations; then its history
        // starts again, and any of the n may come next.
        if (bank.history.size() - 1 >= bank.count - 1)
            bank.history = {0};

        const int k = orvantor::roundedPick(bank.count - 1);
        // Bank lists start at slot 1, so index k reads slot k + 1; a list too short for that ends
        // the draw with a failure.
        if (k + 1 >= bank.equations.size())
            return {std::nullopt, missingEquationText(k, level)};
        // Searching from position 1 skips the leading 0, so index 0 can still be drawn.
        if (bank.history.indexOf(k, 1) >= 0)
            continue;
        bank.history.append(k);
        // value() gives an empty description when the description list is shorter than the
        // equation list.
        return {DrawnEquation{level, k, bank.equations.at(k + 1), bank.descriptions.value(k + 1)},
                QString()};
    }
}

} // namespace apothecary
