#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Which equation the Apothecary asks next: a level among those in play, then
// an equation of that level's bank that its run-wide history does not hold.
// The banks, their descriptions and counts, and the three histories live in
// Globals; the histories last for the whole run of the program and no quiz
// start empties them.
namespace apothecary {

enum class Level { Easy = 0, Medium = 1, Wizard = 2 };

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Red{255, 0, 0};

// "Easy Equation", "Medium Equation", "Wizard Equation".
QString levelLabel(Level level);
// Green, blue and red.
Rgb levelColour(Level level);
// The level of a draw d from 0 to 100: easy to 40, medium to 80, then wizard.
Level levelOfDraw(int d);

// The level preferences as one quiz took them at its start.
struct LevelChoice
{
    bool easy = false;
    bool medium = false;
    bool wizard = false;

    // Globals::c6EasyEq, c6MediumEq and c6WizardEq as they stand.
    static LevelChoice fromPreferences();
    bool isOn(Level level) const;
    bool isAnyOn() const { return easy || medium || wizard; }
};

// The equations of a level, in bank order from 0: the bank, its
// descriptions and its count, and its history of the indexes asked.
struct LevelBank
{
    const QStringList &equations;   // element k + 1 holds equation k
    const QStringList &descriptions; // parallel to equations
    int count;
    QList<int> &history;            // element 0 unused; then the indexes asked
};
LevelBank levelBank(Level level);

struct DrawnEquation
{
    Level level = Level::Easy;
    int index = 0; // from 0, in the level's bank
    QString text;
    QString description;
};

// The outcome of a draw: an equation, or the text that tells the user why
// none could be drawn.
struct EquationDraw
{
    std::optional<DrawnEquation> equation;
    QString failure;
};

// The message for an equation k of a level that the bank does not hold.
QString missingEquationText(int index, Level level);

// Draws the next equation and records it in its level's history. Levels are
// drawn with the weights of levelOfDraw until one in play comes up: a level
// is in play when it is on and its bank holds an equation; with every level
// off the easy level is used, as the preferences window would have it. A
// level's history is emptied before a draw once it holds one index fewer
// than the bank holds equations; an equation that the history holds is not
// drawn, and the draw then starts again from the level. Fails when no level
// in play is left or the bank lacks a drawn equation.
EquationDraw drawEquation(LevelChoice levels);

} // namespace apothecary
