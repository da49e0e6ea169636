#pragma once

#include <QString>

// The ionic compound of one positive and one negative ion row: counts that
// balance the charges, parentheses around a polyatomic ion that takes a
// count of 2 or more, the name and the second name from the ion rows.
namespace apprentice {

struct IonicCompound
{
    QString formula; // plain digits: "Al2O3", "(NH4)2SO4", "Hg2Cl2"
    QString name;    // "iron (III) chloride"
    QString altName; // traditional names where either ion has one, else empty
    int positiveCount = 0;
    int negativeCount = 0;
};

// Builds the compound of row posRow of Globals::ePosIons and row negRow of
// Globals::eNegIons.
IonicCompound buildIonicCompound(int posRow, int negRow);

} // namespace apprentice
