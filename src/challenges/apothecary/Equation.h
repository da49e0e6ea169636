#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// One equation of the Apothecary's banks, split into what the window shows
// and what the judging compares. An equation text is tokens joined by single
// blanks: species with their coefficient in front ("2Al", "3Cl2",
// "(C2H5)2O", no digits meaning 1), "+" between species, ">" between the
// reactants and the products, and condition words that begin with a
// lower-case "s" ("sheat", "s500degC"), which are not shown.
namespace apothecary {

// Six coefficient boxes, each in front of its species canvas: boxes 0 to 2
// hold the reactants, boxes 3 to 5 the products.
inline constexpr int BoxCount = 6;
inline constexpr int SpeciesPerSide = 3;
inline constexpr int FirstProductBox = 3;
// The characters a coefficient box takes.
inline constexpr int BoxLengthLimit = 2;

// Ends the last reactant's text; drawn as an arrow pointing right, never as
// a glyph.
inline constexpr QChar ArrowCharacter{char16_t(0x1A)};

struct Equation
{
    // Each species without its coefficient, followed by its separator: "  +"
    // after every species but the last of its side, two blanks and the
    // arrow character after the last reactant, nothing after the last
    // product.
    QStringList reactantParts;
    QStringList productParts;
    // The coefficients, reactants first, then products, each from 1 to 100.
    QList<int> correctAnswer;

    int reactants() const { return int(reactantParts.size()); }
    int products() const { return int(productParts.size()); }
    int speciesCount() const { return reactants() + products(); }
    // Whether every species has a box of its own (at most three a side).
    bool fitsTheBoxes() const
    {
        return reactants() <= SpeciesPerSide && products() <= SpeciesPerSide;
    }
};

// Splits an equation text. Every "+" and every condition word is dropped;
// the tokens before the last ">" are the reactants, those after it the
// products (all of them when there is no ">"). A species' coefficient is the
// number its text begins with; none, or one below 2 or above 100, counts as
// 1.
Equation parseEquation(const QString &text);

// The box of species s (from 0, reactants first) of an equation with the
// given number of reactants.
int boxOfSpecies(int species, int reactants);

// The instructions over the equation, then its description (empty when it
// has none).
QString questionText(const QString &description);

// The coefficient a box's text stands for: an empty box is 1; any other text
// is read as a number in the locale's format and rounded to the nearest
// whole number, a half away from zero; a text that is not a number reads
// as 0.
int typedCoefficient(const QString &boxText, const QLocale &locale = QLocale());

} // namespace apothecary
