#pragma once

#include "data/TextTable.h"

#include <QString>
#include <optional>

// The chemistry of written ion and ionic-compound formulas that several
// windows share: ion formula texts, charge texts, which ion formulas take
// parentheses, and ionic compounds balanced by charge.
namespace formula {

// ---- Ion formula texts ---------------------------------------------------
// An ion's formula with plain digits, "/", then its charge text: "Fe/3+",
// "Hg2/2+". The charge is the text after the first "/" up to a second one,
// if any; hasSlash is false when there is no "/" (formula is the text).
struct IonFormulaText
{
    QString formula;
    QString charge;
    bool hasSlash = false;
};
IonFormulaText splitIonFormula(const QString &text);

// ---- Charges and formulas ------------------------------------------------
// The charge a charge text stands for: "1+" to "9+" give 1 to 9, "0" gives
// 0, "1-" to "9-" give -1 to -9; anything else (a sign first, two digits,
// blanks, the empty text) gives 0.
int interpretCharge(const QString &charge);

// True when the text is exactly one of the letters "A" to "Z".
bool isUpperCase(const QString &text);

// Whether an ion's formula is put in parentheses before a count: it holds a
// digit 1 to 9, or more than one capital letter. NH4, Hg2, CH3COO, OH, CN
// and ClO are polyatomic; Cl, S, Fe, O and H are not.
bool isPolyatomic(const QString &ionFormula);

// ---- Ionic compounds -------------------------------------------------------
// One row of an ion table (IonRecord): name, charge text, formula with plain
// digits, traditional name or empty.
struct Ion
{
    QString name;
    QString charge;
    QString formula;
    QString traditionalName;
};
// The ion of a row of Globals::ePosIons or Globals::eNegIons.
Ion ionAt(const TextTable &table, int row);

// The ion's second name with its charge in Roman numerals, for the ions
// the tables name without it though their elements form ions of other
// charges too: antimony and bismuth (3+ gives "antimony (III)"). Empty for
// every other ion, and for a charge that is not 1+ to 9+.
QString nameWithCharge(const Ion &ion);

struct IonCounts
{
    int cation = 0;
    int anion = 0;
};
// The lowest whole-number counts, each 1 to 9, that balance a positive and a
// negative charge (cation charge x cation count + anion charge x anion count
// = 0): 3+ with 2- gives 2 and 3. None when the charges are not one positive
// and one negative, or when no counts up to 9 balance them.
std::optional<IonCounts> balanceCharges(int cationCharge, int anionCharge);

// One ion's part of a compound's formula: the formula alone for a count
// below 2; "(" formula ")" and the count for a polyatomic ion; else the
// formula and the count. ("NH4", 2) gives "(NH4)2", ("Cl", 2) "Cl2",
// ("Hg2", 1) "Hg2".
QString formulaPart(const QString &ionFormula, int count);

struct IonicCompound
{
    QString formula; // "Al2(SO4)3": the cation's part, then the anion's
    QString name;    // "aluminum sulfate": the two names joined by a blank
    // "ferric chloride": each ion's traditional name, or its name when it has
    // none, joined by a blank; empty when neither ion has a traditional name.
    QString alternateName;
    // The name and the alternate name with the cation's nameWithCharge in
    // place of its name ("antimony (III) chloride"), right wherever they
    // are; empty when the cation has none (or, for the second, when there
    // is no alternate name).
    QString nameWithCharge;
    QString alternateNameWithCharge;
    IonCounts counts;
};
// The compound of a cation and an anion balanced by their charges; none when
// their charges do not balance (see balanceCharges).
std::optional<IonicCompound> buildIonicCompound(const Ion &cation, const Ion &anion);

} // namespace formula
